// The main window's glyph grid: painting its cells, the clicks and keys on it, the glyph
// commands on the selected cell, and dragging glyphs and pictures onto it.
#include "ui/main_window/MainForm.h"

#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/main_window/DifferenceMark.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/GlyphClipboard.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/Modal.h"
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
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace glyvern {

namespace {

constexpr char CellMimeType[] = "application/x-glyvern-cell";

} // namespace

namespace {

QStringList localFiles(const QMimeData* mime) {
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

int TfrmMain::SelectedCharacter() const {
    return ui->FontGrid->row() * GridColumns + ui->FontGrid->column();
}

void TfrmMain::FontGridDrawCell(int column, int row, const QRect& rect, DrawGrid::DrawState state) {
    if (!Loaded || !Sets[CurrentSet])
        return;
    DrawGrid& grid = *ui->FontGrid;
    // White is the grid as it has always been: the window's own base colour.
    const Background shown = background_.kind() == Background::Kind::White
                                 ? Background::custom(grid.palette().color(QPalette::Base))
                                 : background_;
    const int index = row * GridColumns + column;
    // Under the glyph: a frame over its pixels would hide the very glyphs being worked on.
    const auto selection = [&] { drawSelection(*grid.canvas(), rect); };
    glyphCells_.draw(*grid.canvas(), rect, grid.font(), shown, *Sets[CurrentSet], CurrentSet, index,
                     (state & DrawGrid::InSelection) ? std::function<void()>(selection)
                                                     : std::function<void()>());
    if (comparison_ && comparison_->glyphDiffers(CurrentSet, index))
        drawDifferenceMark(*grid.canvas(), rect);
}

// A selected cell: framed in the highlight colour inside a white line, so that it shows on light
// and dark backgrounds alike and apart from the focus cell's dots. No tint: the glyph's own
// colours are what the user is looking at, and the frame lies under the glyph's pixels.
void TfrmMain::drawSelection(QPainter& painter, const QRect& rect) const {
    if (ui->FontGrid->selectedCount() < 2)
        return; // one selected cell is the focus cell, which its dots show
    const QColor highlight = ui->FontGrid->palette().color(QPalette::Highlight);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(highlight, 2));
    painter.drawRect(QRectF(rect).adjusted(2, 2, -2, -2));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRectF(rect).adjusted(3.5, 3.5, -3.5, -3.5));
    painter.restore();
}

void TfrmMain::FontGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                 int y) {
    // Division toward zero; a press outside the client area (the grid holds the mouse while a
    // button is down) lands on the nearest cell.
    const int column = std::clamp(x / CellPitch, 0, GridColumns - 1);
    const int row = std::clamp(y / CellPitch, 0, GridRows - 1);
    // Shift and Ctrl with the left button make runs and toggles, which the grid has taken
    // itself; a press on one of several selected cells keeps them (for a drag, or their menu);
    // any other press selects the cell alone.
    DrawGrid& grid = *ui->FontGrid;
    const bool ofSeveral = grid.isSelected(row * GridColumns + column) && grid.selectedCount() > 1;
    if (button == Qt::LeftButton && (shift & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    if (ofSeveral)
        grid.moveFocusTo(column, row);
    else
        grid.setSelection(column, row);
    if (button == Qt::RightButton && Loaded) {
        const QPoint client = ui->FontGrid->clientRect().topLeft() + QPoint(x + 2, y + 2);
        PopupMenu->popup(ui->FontGrid->mapToGlobal(client));
    }
}

void TfrmMain::SaveBMPClick() {
    if (SelectedCharacters().size() > 1) {
        savePictures(PictureFormat::Bmp);
        return;
    }
    // Both dialogs are shared: the filter set here stays until another command sets its own.
    setDialogFilter(SaveDialog(), bmpFileFilter());
    proposePicture(SaveDialog(),
                   QString::fromStdString(GlyphPictureName(SelectedCharacter() + FirstCharCode)));
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty() || !Sets[CurrentSet])
        return;
    const QString target = withBmpExtension(name);
    refuseOpenFontFile(target);
    rememberPicture(target);
    Bitmap bitmap;
    CharacterToBitmap(*Sets[CurrentSet], static_cast<uint8_t>(SelectedCharacter()), bitmap);
    bitmap.saveToFile(localPath(target));
}

void TfrmMain::LoadBMPClick() {
    setDialogFilter(OpenDialog(), pictureFileFilter());
    proposePicture(OpenDialog(), EditorSettings::lastPicture());
    if (execModal(OpenDialog()) == QDialog::Accepted) {
        const QString name = chosenFile(OpenDialog());
        if (!name.isEmpty() && Sets[CurrentSet]) {
            rememberPicture(name);
            Bitmap bitmap;
            LoadGlyphPicture(localPath(name), bitmap);
            const int index = SelectedCharacter();
            //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
            replaceGlyph(
                index, GlyphFromBitmap(selectedGlyph(), bitmap),
                tr("Load BMP into %1").arg(glyphTitle(index + FirstCharCode, Document.codePage())));
        }
    }
    // A cancelled dialog repaints too.
    ui->FontGrid->update();
}

void TfrmMain::FontGridMenuKey() {
    if (!Loaded || PopupMenu->isVisible())
        return;
    const DrawGrid& grid = *ui->FontGrid;
    const QRect cell = grid.cellRect(grid.column(), grid.row());
    PopupMenu->popup(grid.mapToGlobal(grid.clientRect().topLeft() + cell.center()));
}

void TfrmMain::updateEditActions() {
    const bool any = Loaded && !SelectedCharacters().empty();
    for (QAction* action : {ui->miCut, ui->miCopy, ui->miDelete})
        action->setEnabled(any);
    ui->miPaste->setEnabled(any && canPasteGlyph(QGuiApplication::clipboard()->mimeData()));
    ui->miSelectAll->setEnabled(Loaded);
    updateRecolourTexts();
    updateSetActions();
    if (EditGlyph)
        EditGlyph->setEnabled(Loaded);
}

// Color Edit recolours the selected glyphs when there are several: the commands say so.
void TfrmMain::updateRecolourTexts() {
    const bool several = Loaded && ui->FontGrid->selectedCount() > 1;
    ui->btnPAint->setToolTip(several ? tr("Recolour selection...") : tr("Recolour set..."));
    ui->miRecolour->setText(several ? tr("R&ecolour selection...") : tr("R&ecolour set..."));
}

void TfrmMain::announceSelection() {
    updateCompareActions(); // Take from compared file follows the cell
    emit glyphSelected(CurrentSet, SelectedCharacter());
}

void TfrmMain::EditGlyphClick() {
    if (!Loaded)
        return;
    if (!frmGlyphEditor) {
        frmGlyphEditor = new TfrmGlyphEditor(Document, this);
        EditorSettings::rememberPlace(*frmGlyphEditor, QStringLiteral("glyphEditor"), *this);
        showBackdropInEditor();
        connect(this, &TfrmMain::backgroundChanged, frmGlyphEditor,
                [this] { showBackdropInEditor(); });
        connect(this, &TfrmMain::glyphSelected, frmGlyphEditor, &TfrmGlyphEditor::showGlyph);
        frmGlyphEditor->setComparison(comparison());
        connect(this, &TfrmMain::comparisonChanged, frmGlyphEditor,
                [this] { frmGlyphEditor->setComparison(comparison()); });
        connect(frmGlyphEditor, &TfrmGlyphEditor::selectRequested, this, [this](int index) {
            ui->FontGrid->setSelection(index % GridColumns, index / GridColumns);
        });
    }
    frmGlyphEditor->showGlyph(CurrentSet, SelectedCharacter());
    frmGlyphEditor->show();
    frmGlyphEditor->raise();
    frmGlyphEditor->activateWindow();
}

const TCharacter& TfrmMain::selectedGlyph() const {
    return Document.glyph(CurrentSet, SelectedCharacter());
}

void TfrmMain::replaceGlyph(int index, TCharacter glyph, const QString& text) {
    GlyphChange change;
    change.replace(CurrentSet, index, std::move(glyph));
    Document.change(std::move(change), text);
}

std::vector<int> TfrmMain::SelectedCharacters() const {
    return ui->FontGrid->selectedCells();
}

// "'A'" for one glyph, "3 glyphs from 'A'" for several: how the undo steps name a selection.
QString TfrmMain::selectionTitle(const std::vector<int>& indexes) const {
    const QString first = glyphTitle(indexes.front() + FirstCharCode, Document.codePage());
    if (indexes.size() == 1)
        return first;
    //: The glyphs an undo step works on, from the first selected one, which %1 names in quotes
    //: ('A'); the undo steps' texts put this where they have the glyphs
    return tr("%n glyphs from %1", nullptr, static_cast<int>(indexes.size())).arg(first);
}

std::vector<TCharacter> TfrmMain::glyphsAt(const std::vector<int>& indexes) const {
    std::vector<TCharacter> glyphs;
    for (const int index : indexes)
        glyphs.push_back(Document.glyph(CurrentSet, index));
    return glyphs;
}

// One glyph goes to the clipboard as it always has; several as a run.
QMimeData* TfrmMain::selectionMimeData(const std::vector<int>& indexes) const {
    if (indexes.size() == 1)
        return glyphMimeData(Document.glyph(CurrentSet, indexes.front()));
    return glyphRunMimeData(glyphsAt(indexes));
}

void TfrmMain::miCopyClick() {
    const std::vector<int> indexes = SelectedCharacters();
    if (!Loaded || indexes.empty())
        return;
    QGuiApplication::clipboard()->setMimeData(selectionMimeData(indexes));
}

void TfrmMain::miCutClick() {
    const std::vector<int> indexes = SelectedCharacters();
    if (!Loaded || indexes.empty())
        return;
    QGuiApplication::clipboard()->setMimeData(selectionMimeData(indexes));
    //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
    //: ("3 glyphs from 'A'")
    deleteGlyphs(indexes, tr("Cut %1").arg(selectionTitle(indexes)));
}

void TfrmMain::deleteGlyphs(const std::vector<int>& indexes, const QString& text) {
    GlyphChange change;
    for (const int index : indexes) {
        TCharacter empty;
        empty.Extra = Document.glyph(CurrentSet, index).Extra;
        change.replace(CurrentSet, index, std::move(empty));
    }
    Document.change(std::move(change), text);
}

// A run pastes from the first selected cell on, up to the last cell; one glyph into every
// selected cell.
void TfrmMain::miPasteClick() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const std::vector<int> indexes = SelectedCharacters();
    if (!Loaded || !canPasteGlyph(mime) || indexes.empty())
        return;
    const std::vector<TCharacter> glyphs =
        pastedGlyphs(*mime, Document.glyph(CurrentSet, indexes.front()));
    GlyphChange change;
    std::vector<int> targets;
    if (glyphs.size() == 1) {
        for (const int index : indexes) {
            change.replace(CurrentSet, index,
                           indexes.size() == 1
                               ? glyphs.front()
                               : pastedGlyph(*mime, Document.glyph(CurrentSet, index)));
            targets.push_back(index);
        }
    } else {
        for (size_t i = 0;
             i < glyphs.size() && indexes.front() + static_cast<int>(i) < CharacterCount; ++i) {
            change.replace(CurrentSet, indexes.front() + static_cast<int>(i), glyphs[i]);
            targets.push_back(indexes.front() + static_cast<int>(i));
        }
    }
    //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
    //: ("3 glyphs from 'A'")
    Document.change(std::move(change), tr("Paste into %1").arg(selectionTitle(targets)));
}

void TfrmMain::miDeleteClick() {
    const std::vector<int> indexes = SelectedCharacters();
    if (!Loaded || indexes.empty())
        return;
    //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
    //: ("3 glyphs from 'A'")
    deleteGlyphs(indexes, tr("Delete %1").arg(selectionTitle(indexes)));
}

// Names this run, the font (its document's serial), the set and the cells, so that a drop can
// tell a drag from a grid of this run, and find it.
QByteArray TfrmMain::cellToken(const std::vector<int>& indexes) const {
    QStringList cells;
    for (const int index : indexes)
        cells << QString::number(index);
    return QStringLiteral("%1:%2:%3:%4")
        .arg(QCoreApplication::applicationPid())
        .arg(Document.serial())
        .arg(CurrentSet)
        .arg(cells.join(u','))
        .toLatin1();
}

QMimeData* TfrmMain::glyphDragData(int index) const {
    // A drag from a selected cell carries the whole selection, in order.
    std::vector<int> indexes = SelectedCharacters();
    if (std::find(indexes.begin(), indexes.end(), index) == indexes.end())
        indexes = {index};
    QMimeData* mime = selectionMimeData(indexes);
    mime->setData(QLatin1String(CellMimeType), cellToken(indexes));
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
    if (parts.size() != 4)
        return std::nullopt;
    const qint64 pid = parts[0].toLongLong(&ok[0]);
    const quint64 serial = parts[1].toULongLong(&ok[1]);
    const int set = parts[2].toInt(&ok[2]);
    std::vector<int> indexes;
    ok[3] = true;
    for (const QByteArray& part : parts[3].split(',')) {
        bool number = false;
        const int index = part.toInt(&number);
        ok[3] = ok[3] && number && index >= 0 && index < CharacterCount;
        indexes.push_back(index);
    }
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || pid != QCoreApplication::applicationPid() ||
        set < 0 || set >= SetCount || indexes.empty())
        return std::nullopt;
    DraggedCell cell{nullptr, set, std::move(indexes)};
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
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool TfrmMain::acceptsDrop(const QDropEvent* event) const {
    const QMimeData* mime = event->mimeData();
    return Loaded && mime &&
           (mime->hasFormat(QLatin1String(GlyphMimeType)) ||
            mime->hasFormat(QLatin1String(GlyphRunMimeType)) || !localFiles(mime).isEmpty());
}

int TfrmMain::dropCell(const QDropEvent* event) const {
    const DrawGrid& grid = *ui->FontGrid;
    const QPoint cell = grid.cellAt(event->position().toPoint() - grid.clientRect().topLeft());
    return cell.y() * GridColumns + cell.x();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->FontGrid)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!acceptsDrop(drag)) {
            drag->ignore();
            ui->FontGrid->setDropTarget(QPoint(-1, -1));
            return true;
        }
        const int index = dropCell(drag);
        ui->FontGrid->setDropTarget(QPoint(index % GridColumns, index / GridColumns));
        const auto from = draggedCell(drag->mimeData());
        const bool swap = from && from->window == this && (drag->modifiers() & Qt::ShiftModifier);
        drag->setDropAction(swap ? Qt::MoveAction : Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        ui->FontGrid->setDropTarget(QPoint(-1, -1));
        return true;
    case QEvent::Drop: {
        ui->FontGrid->setDropTarget(QPoint(-1, -1));
        auto* drop = static_cast<QDropEvent*>(event);
        if (!acceptsDrop(drop)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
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
    if (const auto from = draggedCell(mime)) {
        if (!from->window)
            throw Error(tr("The window the glyph was dragged from has closed or holds another "
                           "font file now; nothing was dropped")
                            .toStdString());
        if (from->window == this && from->set == CurrentSet && from->indexes.size() == 1)
            dropGlyph(from->indexes.front(), index, event->modifiers() & Qt::ShiftModifier);
        else
            dropGlyphFrom(*from, index);
    } else if (mime->hasFormat(QLatin1String(GlyphRunMimeType))) {
        //: %1 is the glyph of the cell they are dropped on, in quotes ('A')
        dropRun(pastedGlyphs(*mime, TCharacter()), index, QT_TR_N_NOOP("Drop %n glyphs into %1"));
    } else if (mime->hasFormat(QLatin1String(GlyphMimeType))) {
        //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
        replaceGlyph(
            index, pastedGlyph(*mime, Document.glyph(CurrentSet, index)),
            tr("Drop into %1").arg(glyphTitle(index + FirstCharCode, Document.codePage())));
    } else {
        dropFiles(localFiles(mime), index);
    }
}

void TfrmMain::dropGlyph(int from, int to, bool swap) {
    if (from == to)
        return;
    const QString source = glyphTitle(from + FirstCharCode, Document.codePage());
    const QString target = glyphTitle(to + FirstCharCode, Document.codePage());
    GlyphChange change;
    change.replace(CurrentSet, to, Document.glyph(CurrentSet, from));
    if (swap)
        change.replace(CurrentSet, from, Document.glyph(CurrentSet, to));
    //: The glyphs dragged from and dropped on, in quotes ('A')
    const QString swapped = tr("Swap %1 and %2").arg(source, target);
    //: The glyph dragged and the one it is dropped on, in quotes ('A')
    const QString copied = tr("Copy %1 to %2").arg(source, target);
    Document.change(std::move(change), swap ? swapped : copied);
}

// A glyph dragged from another window (or another set of this one) is copied, never swapped:
// the other font is another document, with its own history.
// Several glyphs go to the drop's cell and those after it, in their order.
void TfrmMain::dropGlyphFrom(const DraggedCell& from, int to) {
    const QString file = QFileInfo(from.window->FileName).fileName();
    if (from.indexes.size() == 1) {
        const QString source =
            glyphTitle(from.indexes.front() + FirstCharCode, Document.codePage());
        const QString target = glyphTitle(to + FirstCharCode, Document.codePage());
        //: The glyph dragged and the one it is dropped on, in quotes ('A')
        const QString copied = tr("Copy %1 to %2").arg(source, target);
        //: The glyph dragged, in quotes ('A'), the file of the window it came from, and the glyph
        //: it is dropped on
        const QString copiedFrom = tr("Copy %1 of %2 to %3").arg(source, file, target);
        replaceGlyph(to, from.window->Document.glyph(from.set, from.indexes.front()),
                     from.window == this ? copied : copiedFrom);
        return;
    }
    std::vector<TCharacter> glyphs;
    for (const int index : from.indexes)
        glyphs.push_back(from.window->Document.glyph(from.set, index));
    //: %1 is the glyph of the cell they are dropped on, in quotes ('A')
    dropRun(std::move(glyphs), to, QT_TR_N_NOOP("Copy %n glyphs to %1"));
}

// The run into cell to and those after it, one step; a run that would pass the last cell is
// refused before anything changes, naming the first code that does not fit.
void TfrmMain::dropRun(std::vector<TCharacter> glyphs, int to, const char* text) {
    const int count = static_cast<int>(glyphs.size());
    const int last = to + count - 1;
    if (last >= CharacterCount)
        throw Error(tr("%n glyphs dropped at code %1 would run to code %2: code %3 does not fit "
                       "(codes run to 255); nothing was dropped",
                       nullptr, count)
                        .arg(to + FirstCharCode)
                        .arg(last + FirstCharCode)
                        .arg(CharacterCount + FirstCharCode)
                        .toStdString());
    GlyphChange change;
    for (size_t i = 0; i < glyphs.size(); ++i)
        change.replace(CurrentSet, to + static_cast<int>(i), std::move(glyphs[i]));
    Document.change(
        std::move(change),
        tr(text, nullptr, count).arg(glyphTitle(to + FirstCharCode, Document.codePage())));
}

// Each picture into the next cell, stopping at the last one; one that cannot be read stops the
// drop before anything changes, naming it.
void TfrmMain::dropFiles(const QStringList& files, int index) {
    GlyphChange change;
    int last = index;
    for (const QString& file : files) {
        if (last >= CharacterCount)
            break;
        Bitmap bitmap;
        try {
            LoadGlyphPicture(localPath(file), bitmap);
        } catch (const FileOpenError&) {
            throw; // names the file already
        } catch (const FileReadError&) {
            throw;
        } catch (const Error& e) {
            throw Error(Message(QT_TRANSLATE_NOOP("Messages", "%1: %2"))
                            .arg(localPath(file))
                            .arg(e.message()));
        }
        change.replace(CurrentSet, last, GlyphFromBitmap(Document.glyph(CurrentSet, last), bitmap));
        ++last;
    }
    if (change.empty())
        return;
    const QString first = glyphTitle(index + FirstCharCode, Document.codePage());
    const int count = last - index;
    //: The picture's file name, then the glyph it went into, in quotes ('A')
    const QString one = tr("Drop %1 into %2").arg(QFileInfo(files.first()).fileName(), first);
    //: The first and the last glyph the pictures went into, in quotes ('A')
    const QString several =
        tr("Drop %n pictures into %1 to %2", nullptr, count)
            .arg(first, glyphTitle(last - 1 + FirstCharCode, Document.codePage()));
    Document.change(std::move(change), count == 1 ? one : several);
}

} // namespace glyvern
