// The main window's glyph grid: painting its cells, the clicks and keys on it, the glyph
// commands on the selected cell, and dragging glyphs and pictures onto it.
#include "ui/MainForm.h"

#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "ui/DifferenceMark.h"
#include "ui/EditorSettings.h"
#include "ui/ErrorHandling.h"
#include "ui/FontWindows.h"
#include "ui/GlyphClipboard.h"
#include "ui/GlyphEditor.h"
#include "ui/Modal.h"
#include "ui_MainForm.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace glyvern {

namespace {

// Travels beside the glyph itself in a drag from the grid. Its payload is the text that cellToken
// writes and draggedCell reads back, so the two must keep the same field order and separator.
constexpr char CellMimeType[] = "application/x-glyvern-cell";

} // namespace

namespace {

// Links that are not local files are left out, so a drag of web addresses gives an empty list and
// acceptsDrop refuses it. The order is kept, because dropFiles fills the cells in that order.
QStringList localFiles(const QMimeData* mime) {
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

// Cells count from 0, row by row: column 3 of row 2 is 2 * GridColumns + 3. This is an index into
// the set, not a character code; FirstCharCode is added where a code or a title is wanted.
int TfrmMain::SelectedCharacter() const {
    return ui->FontGrid->row() * GridColumns + ui->FontGrid->column();
}

void TfrmMain::FontGridDrawCell(int column, int row, const QRect& rect, DrawGrid::DrawState) {
    // A slot in Sets can be null, and the draw call below dereferences it, so such a set leaves
    // its cells unpainted.
    if (!Loaded || !Sets[CurrentSet])
        return;
    DrawGrid& grid = *ui->FontGrid;
    // White is the grid as it has always been: the window's own base colour.
    const Background shown = background_.kind() == Background::Kind::White
                                 ? Background::custom(grid.palette().color(QPalette::Base))
                                 : background_;
    const int index = row * GridColumns + column;
    glyphCells_.draw(*grid.canvas(), rect, grid.font(), shown, *Sets[CurrentSet], CurrentSet,
                     index);
    // The mark comes after the glyph so that it lies on top of it; without a comparison the test
    // stops at the null pointer.
    if (comparison_ && comparison_->glyphDiffers(CurrentSet, index))
        drawDifferenceMark(*grid.canvas(), rect);
}

void TfrmMain::FontGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Division toward zero; a press outside the client area (the grid holds the mouse while a
    // button is down) lands on the nearest cell.
    const int column = std::clamp(x / CellPitch, 0, GridColumns - 1);
    const int row = std::clamp(y / CellPitch, 0, GridRows - 1);
    // The selection moves for whichever button was pressed, and before the menu opens, so the
    // menu's commands act on the cell under the pointer and not on the one selected earlier.
    ui->FontGrid->setSelection(column, row);
    if (button == Qt::RightButton && Loaded) {
        // x and y count from the client area while mapToGlobal counts from the widget's corner, so
        // the client area's offset is added first. The extra 2 pixels put the menu's corner just
        // beside the pointer.
        const QPoint client = ui->FontGrid->clientRect().topLeft() + QPoint(x + 2, y + 2);
        PopupMenu->popup(ui->FontGrid->mapToGlobal(client));
    }
}

void TfrmMain::SaveBMPClick() {
    // Both dialogs are shared: the filter set here stays until another command sets its own.
    setDialogFilter(SaveDialog(), QString::fromLatin1(BmpFileFilter));
    proposePicture(SaveDialog(),
                   QString::fromStdString(GlyphPictureName(SelectedCharacter() + FirstCharCode)));
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty() || !Sets[CurrentSet])
        return;
    // The extension is settled first, so that the check against the open font file, the remembered
    // name and the write all see the same final path. The check stands before the write because
    // afterwards it would be too late.
    const QString target = withBmpExtension(name);
    refuseOpenFontFile(target);
    rememberPicture(target);
    Bitmap bitmap;
    CharacterToBitmap(*Sets[CurrentSet], static_cast<uint8_t>(SelectedCharacter()), bitmap);
    bitmap.saveToFile(localPath(target));
}

void TfrmMain::LoadBMPClick() {
    setDialogFilter(OpenDialog(), QString::fromLatin1(PictureFileFilter));
    proposePicture(OpenDialog(), EditorSettings::lastPicture());
    if (execModal(OpenDialog()) == QDialog::Accepted) {
        const QString name = chosenFile(OpenDialog());
        if (!name.isEmpty() && Sets[CurrentSet]) {
            rememberPicture(name);
            Bitmap bitmap;
            // Reading can throw, and replaceGlyph comes after it, so a picture that cannot be read
            // leaves the glyph as it was. The name has already been remembered by then.
            LoadGlyphPicture(localPath(name), bitmap);
            const int index = SelectedCharacter();
            replaceGlyph(index, GlyphFromBitmap(selectedGlyph(), bitmap),
                         tr("Load BMP into %1").arg(glyphTitle(index + FirstCharCode)));
        }
    }
    // A cancelled dialog repaints too.
    ui->FontGrid->update();
}

// The keyboard's way to the menu: with no pointer position to go by, it opens at the middle of the
// selected cell. While the menu is showing, a further press does nothing.
void TfrmMain::FontGridMenuKey() {
    if (!Loaded || PopupMenu->isVisible())
        return;
    const DrawGrid& grid = *ui->FontGrid;
    const QRect cell = grid.cellRect(grid.column(), grid.row());
    PopupMenu->popup(grid.mapToGlobal(grid.clientRect().topLeft() + cell.center()));
}

void TfrmMain::updateEditActions() {
    for (QAction* action : {ui->miCut, ui->miCopy, ui->miDelete})
        action->setEnabled(Loaded);
    // This reflects the clipboard at the moment of the call, so it has to be run again when the
    // clipboard changes; miPasteClick tests the contents once more for itself.
    ui->miPaste->setEnabled(Loaded && canPasteGlyph(QGuiApplication::clipboard()->mimeData()));
    updateSetActions();
    if (EditGlyph)
        EditGlyph->setEnabled(Loaded);
}

void TfrmMain::announceSelection() {
    updateCompareActions(); // Take from compared file follows the cell
    emit glyphSelected(CurrentSet, SelectedCharacter());
}

void TfrmMain::EditGlyphClick() {
    // The editor is made on first use and kept in frmGlyphEditor. The connections belong inside
    // that branch: made on each call, they would pile up and every signal would arrive several
    // times.
    if (!Loaded)
        return;
    if (!frmGlyphEditor) {
        frmGlyphEditor = new TfrmGlyphEditor(Document, this);
        EditorSettings::rememberPlace(*frmGlyphEditor, QStringLiteral("glyphEditor"), *this);
        // backgroundChanged reports later changes alone, so a new editor has to be given the
        // present background here.
        showBackdropInEditor();
        connect(this, &TfrmMain::backgroundChanged, frmGlyphEditor,
                [this] { showBackdropInEditor(); });
        connect(this, &TfrmMain::glyphSelected, frmGlyphEditor, &TfrmGlyphEditor::showGlyph);
        connect(frmGlyphEditor, &TfrmGlyphEditor::selectRequested, this, [this](int index) {
            ui->FontGrid->setSelection(index % GridColumns, index / GridColumns);
        });
    }
    // Called directly because a glyphSelected sent before the editor was connected did not reach
    // it, and opening the editor does not itself change the selection.
    frmGlyphEditor->showGlyph(CurrentSet, SelectedCharacter());
    frmGlyphEditor->show();
    frmGlyphEditor->raise();
    frmGlyphEditor->activateWindow();
}

// Gives a reference got from Document. The callers here use or copy it before they call
// replaceGlyph, and new code should do the same, since the change replaces that very glyph.
const TCharacter& TfrmMain::selectedGlyph() const {
    return Document.glyph(CurrentSet, SelectedCharacter());
}

// The common way to change one cell of the current set as one named step. dropGlyph and dropFiles
// build their own GlyphChange instead, because they may change several cells in a step.
void TfrmMain::replaceGlyph(int index, TCharacter glyph, const QString& text) {
    GlyphChange change;
    change.replace(CurrentSet, index, std::move(glyph));
    Document.change(std::move(change), text);
}

void TfrmMain::miCopyClick() {
    if (!Loaded)
        return;
    QGuiApplication::clipboard()->setMimeData(glyphMimeData(selectedGlyph()));
}

void TfrmMain::miCutClick() {
    if (!Loaded)
        return;
    const int index = SelectedCharacter();
    // The clipboard is filled before the glyph is replaced; the other way round it would receive
    // the blank one. setMimeData takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(glyphMimeData(selectedGlyph()));
    // The glyph is replaced by a default one that keeps the old Extra, so a cut or a delete clears
    // the rest of the glyph but leaves that field alone.
    TCharacter empty;
    empty.Extra = selectedGlyph().Extra;
    replaceGlyph(index, std::move(empty), tr("Cut %1").arg(glyphTitle(index + FirstCharCode)));
}

void TfrmMain::miPasteClick() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Checked here as well as in updateEditActions, since the clipboard may have changed since the
    // action was enabled.
    if (!Loaded || !canPasteGlyph(mime))
        return;
    const int index = SelectedCharacter();
    replaceGlyph(index, pastedGlyph(*mime, selectedGlyph()),
                 tr("Paste into %1").arg(glyphTitle(index + FirstCharCode)));
}

void TfrmMain::miDeleteClick() {
    if (!Loaded)
        return;
    const int index = SelectedCharacter();
    TCharacter empty;
    empty.Extra = selectedGlyph().Extra;
    replaceGlyph(index, std::move(empty), tr("Delete %1").arg(glyphTitle(index + FirstCharCode)));
}

// Names this run, the font (its document's serial), the set and the cell, so that a drop can
// tell a drag from a grid of this run, and find it.
QByteArray TfrmMain::cellToken(int index) const {
    // Process 4711, document serial 3, set 0 and cell 33 give "4711:3:0:33". The parts are plain
    // numbers, so the colon cannot occur inside one and Latin-1 loses nothing.
    return QStringLiteral("%1:%2:%3:%4")
        .arg(QCoreApplication::applicationPid())
        .arg(Document.serial())
        .arg(CurrentSet)
        .arg(index)
        .toLatin1();
}

// Carries the glyph in two forms: the ordinary glyph format, which another running copy can paste,
// and the token, which lets a grid of this run find the source cell. The caller owns the result
// until it hands it on.
QMimeData* TfrmMain::glyphDragData(int index) const {
    QMimeData* mime = glyphMimeData(Document.glyph(CurrentSet, index));
    mime->setData(QLatin1String(CellMimeType), cellToken(index));
    return mime;
}

// The cell of this run's grids a drag started from; nothing for a drag from anywhere else
// (another program, another running copy). window is null when the grid's window has closed
// or loaded another font since.
std::optional<TfrmMain::DraggedCell> TfrmMain::draggedCell(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(QLatin1String(CellMimeType)))
        return std::nullopt;
    const QList<QByteArray> parts = mime->data(QLatin1String(CellMimeType)).split(':');
    bool ok[4] = {};
    // The count is tested before the parts are indexed, since the data comes from the drag and
    // need not have four fields.
    if (parts.size() != 4)
        return std::nullopt;
    const qint64 pid = parts[0].toLongLong(&ok[0]);
    const quint64 serial = parts[1].toULongLong(&ok[1]);
    const int set = parts[2].toInt(&ok[2]);
    const int index = parts[3].toInt(&ok[3]);
    // Serials are told apart within one process, so a token from another running copy could carry
    // a serial that also exists here; the process id rules that out. The ranges are checked
    // because set and index go on to look up a glyph.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || pid != QCoreApplication::applicationPid() ||
        set < 0 || set >= SetCount || index < 0 || index >= CharacterCount)
        return std::nullopt;
    DraggedCell cell{nullptr, set, index};
    // An empty result and a null window mean different things to FontGridDrop: with the first it
    // goes on to the glyph the drag carries, with the second it reports that the source is gone.
    // The own serial is compared first, so a window without Windows still knows its own drags.
    if (Document.serial() == serial)
        cell.window = const_cast<TfrmMain*>(this);
    else if (Windows)
        cell.window = Windows->windowWithDocument(serial);
    else
        return std::nullopt; // a window on its own cannot know the others: the glyph it carries
    return cell;
}

void TfrmMain::startGlyphDrag(int column, int row) {
    if (!Loaded)
        return;
    auto* drag = new QDrag(ui->FontGrid);
    drag->setMimeData(glyphDragData(row * GridColumns + column));
    // exec returns when the drag is over, and its result is not needed: the receiving grid makes
    // the whole change, and the source is not cleared after a move. Move is offered because
    // eventFilter uses it to stand for a swap.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool TfrmMain::acceptsDrop(const QDropEvent* event) const {
    const QMimeData* mime = event->mimeData();
    // A drop that passes here without the glyph format must have at least one local file, which is
    // what FontGridDrop relies on in its last branch.
    return Loaded && mime &&
           (mime->hasFormat(QLatin1String(GlyphMimeType)) || !localFiles(mime).isEmpty());
}

int TfrmMain::dropCell(const QDropEvent* event) const {
    const DrawGrid& grid = *ui->FontGrid;
    // The event counts from the widget's corner and cellAt from the client area, so the offset is
    // taken off, the reverse of what the popup menu does.
    const QPoint cell = grid.cellAt(event->position().toPoint() - grid.clientRect().topLeft());
    return cell.y() * GridColumns + cell.x();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->FontGrid)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag-enter event is also a drag-move event in Qt, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!acceptsDrop(drag)) {
            drag->ignore();
            ui->FontGrid->setDropTarget(QPoint(-1, -1));
            return true;
        }
        const int index = dropCell(drag);
        ui->FontGrid->setDropTarget(QPoint(index % GridColumns, index / GridColumns));
        const auto from = draggedCell(drag->mimeData());
        // Shift swaps two cells of this window; for a drag from anywhere else it is ignored and
        // the action stays a copy. The action set here decides the cursor the user sees.
        const bool swap = from && from->window == this && (drag->modifiers() & Qt::ShiftModifier);
        drag->setDropAction(swap ? Qt::MoveAction : Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        ui->FontGrid->setDropTarget(QPoint(-1, -1));
        return true;
    case QEvent::Drop: {
        // Qt sends no leave event after a drop, so the target mark has to be removed here, also
        // when the drop is refused.
        ui->FontGrid->setDropTarget(QPoint(-1, -1));
        auto* drop = static_cast<QDropEvent*>(event);
        if (!acceptsDrop(drop)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // FontGridDrop reports trouble by throwing, and an exception must not pass through Qt's
        // event delivery, so it runs inside runHandler.
        runHandler([&] { FontGridDrop(drop); });
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TfrmMain::FontGridDrop(QDropEvent* event) {
    const int index = dropCell(event);
    const QMimeData* mime = event->mimeData();
    // The token is looked for first because a drag from a grid carries the glyph format as well;
    // tested the other way round, such a drag would lose its swap and the name of its source.
    if (const auto from = draggedCell(mime)) {
        if (!from->window)
            throw Error("The window the glyph was dragged from has closed or holds another font "
                        "file now; nothing was dropped");
        if (from->window == this && from->set == CurrentSet)
            dropGlyph(from->index, index, event->modifiers() & Qt::ShiftModifier);
        else
            dropGlyphFrom(*from, index);
    } else if (mime->hasFormat(QLatin1String(GlyphMimeType))) {
        replaceGlyph(index, pastedGlyph(*mime, Document.glyph(CurrentSet, index)),
                     tr("Drop into %1").arg(glyphTitle(index + FirstCharCode)));
    } else {
        dropFiles(localFiles(mime), index);
    }
}

void TfrmMain::dropGlyph(int from, int to, bool swap) {
    // A glyph let go on its own cell would otherwise leave a step that changes nothing.
    if (from == to)
        return;
    const QString source = glyphTitle(from + FirstCharCode);
    const QString target = glyphTitle(to + FirstCharCode);
    GlyphChange change;
    // Document stays as it is until change is called below, so both reads see the old glyphs and a
    // swap needs no temporary: from 5 to 9, cell 9 gets the old 5 and cell 5 the old 9, in a
    // single step.
    change.replace(CurrentSet, to, Document.glyph(CurrentSet, from));
    if (swap)
        change.replace(CurrentSet, from, Document.glyph(CurrentSet, to));
    Document.change(std::move(change), swap ? tr("Swap %1 and %2").arg(source, target)
                                            : tr("Copy %1 to %2").arg(source, target));
}

// A glyph dragged from another window (or another set of this one) is copied, never swapped:
// the other font is another document, with its own history.
void TfrmMain::dropGlyphFrom(const DraggedCell& from, int to) {
    // from.window must not be null; FontGridDrop has dealt with that case before calling. The
    // glyph is read from the source's own set and goes into this window's current one.
    const QString source = glyphTitle(from.index + FirstCharCode);
    const QString target = glyphTitle(to + FirstCharCode);
    const QString file = QFileInfo(from.window->FileName).fileName();
    replaceGlyph(to, from.window->Document.glyph(from.set, from.index),
                 tr("Copy %1 of %2 to %3").arg(source, file, target));
}

// Each picture into the next cell, stopping at the last one; one that cannot be read stops the
// drop before anything changes, naming it.
void TfrmMain::dropFiles(const QStringList& files, int index) {
    GlyphChange change;
    // The next cell to fill, so after the loop it is one past the last filled: three pictures
    // dropped on cell 10 fill 10, 11 and 12 and leave 13, and 13 - 10 gives the count for the
    // text.
    int last = index;
    for (const QString& file : files) {
        if (last >= CharacterCount)
            break;
        Bitmap bitmap;
        // Handlers are tried in order, so the two errors that already name their file must stand
        // before the general one, which puts the path in front of the message.
        try {
            LoadGlyphPicture(localPath(file), bitmap);
        } catch (const FileOpenError&) {
            throw; // names the file already
        } catch (const FileReadError&) {
            throw;
        } catch (const Error& e) {
            throw Error(localPath(file) + ": " + e.what());
        }
        change.replace(CurrentSet, last, GlyphFromBitmap(Document.glyph(CurrentSet, last), bitmap));
        ++last;
    }
    if (change.empty())
        return;
    const QString first = glyphTitle(index + FirstCharCode);
    // With one picture filled, files.first() is that picture, even if more were dropped on the
    // last cell. Passing both strings to one arg call keeps a "%2" inside a file name from being
    // taken for a placeholder.
    const QString text = last - index == 1
                             ? tr("Drop %1 into %2").arg(QFileInfo(files.first()).fileName(), first)
                             : tr("Drop %1 pictures into %2 to %3")
                                   .arg(last - index)
                                   .arg(first, glyphTitle(last - 1 + FirstCharCode));
    Document.change(std::move(change), text);
}

} // namespace glyvern
