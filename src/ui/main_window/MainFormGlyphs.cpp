// The main window's Glyphs menu: transforms of every selected glyph, each one undo step, with
// the values (and a preview) asked for in the transform dialog where an operation takes any.
#include "ui/main_window/MainForm.h"

#include "drawing/glyph_operations.h"
#include "platform/errors.h"
#include "ui/dialogs/Transform.h"
#include "ui/preview/Preview.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/GlyphCellPainter.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace glyvern {

namespace {

using Kind = GlyphOperation::Kind;

struct GlyphCommand {
    const char* name;
    const char* text;
    Kind kind;
    bool asks; // opens the transform dialog for its values
};

// In the menu's order; nullptr names a separator.
const GlyphCommand Commands[] = {
    {"miShiftGlyphs", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "&Shift..."), Kind::Shift, true},
    {"miFlipH", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "Flip &horizontally"), Kind::FlipH, false},
    {"miFlipV", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "Flip &vertically"), Kind::FlipV, false},
    {"miCropGlyphs", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "&Crop to ink"), Kind::Crop, false},
    {"miPadGlyphs", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "&Pad..."), Kind::Pad, true},
    {"miSameHeight", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "Same h&eight..."), Kind::SameHeight,
     true},
    {nullptr, nullptr, Kind::Crop, false},
    {"miOutline", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "&Outline..."), Kind::Outline, true},
    {"miShadow", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "Sha&dow..."), Kind::Shadow, true},
    {"miBold", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "&Bold"), Kind::Bold, false},
    {"miItalic", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "&Italic..."), Kind::Italic, true},
    {nullptr, nullptr, Kind::Crop, false},
    {"miScaleGlyphs", QT_TRANSLATE_NOOP("glyvern::TfrmMain", "Sc&ale..."), Kind::Scale, true},
};

} // namespace

void TfrmMain::buildGlyphsMenu() {
    GlyphsMenu = new QMenu(this);
    GlyphsMenu->setObjectName(QStringLiteral("miGlyphs"));
    codeTexts_.add([this] { GlyphsMenu->setTitle(tr("&Glyphs")); });
    ui->MainMenu1->insertMenu(ViewMenu->menuAction(), GlyphsMenu);
    for (const GlyphCommand& command : Commands) {
        if (!command.name) {
            GlyphsMenu->addSeparator();
            continue;
        }
        QAction* item = GlyphsMenu->addAction(QString());
        codeTexts_.add([item, text = command.text] { item->setText(tr(text)); });
        item->setObjectName(QLatin1String(command.name));
        item->setEnabled(false);
        const Kind kind = command.kind;
        const bool asks = command.asks;
        connect(item, &QAction::triggered, this,
                [this, kind, asks] { runHandler([&] { transformClick(kind, asks); }); });
        glyphActions_.push_back(item);
    }
    GlyphsMenu->addSeparator();
    QAction* scaleSet = GlyphsMenu->addAction(QString());
    codeTexts_.add([scaleSet] { scaleSet->setText(tr("Scale se&t...")); });
    scaleSet->setObjectName(QStringLiteral("miScaleSet"));
    scaleSet->setEnabled(false);
    connectHandler(scaleSet, &QAction::triggered, this, &TfrmMain::miScaleSetClick);
    glyphActions_.push_back(scaleSet);
    // The glyph menu offers them too, above Edit..., which stays last.
    QAction* beforeEdit = PopupMenu->actions().value(PopupMenu->actions().indexOf(EditGlyph) - 1);
    PopupMenu->insertMenu(beforeEdit, GlyphsMenu);
    PopupMenu->insertSeparator(GlyphsMenu->menuAction());
}

void TfrmMain::updateGlyphActions() {
    const bool any = Loaded && !SelectedCharacters().empty();
    for (QAction* action : glyphActions_)
        action->setEnabled(any);
}

// The zoom the preview shows at, or its first zoom while it has not been opened.
int TfrmMain::transformZoom() const {
    return frmPreview ? frmPreview->zoom() : 2;
}

void TfrmMain::transformClick(GlyphOperation::Kind kind, bool asks) {
    const std::vector<int> indexes = SelectedCharacters();
    if (!Loaded || indexes.empty())
        return;
    GlyphOperation operation;
    operation.kind = kind;
    if (asks) {
        std::vector<int> codes;
        for (const int index : indexes)
            codes.push_back(index + FirstCharCode);
        TfrmTransform dialog(glyphsAt(indexes), codes, kind, transformZoom(), background_, this);
        if (const auto kept = lastOperations_.find(static_cast<int>(kind));
            kept != lastOperations_.end())
            dialog.setOperation(kept->second);
        if (execModal(dialog) != QDialog::Accepted)
            return;
        operation = dialog.operation();
        lastOperations_[static_cast<int>(kind)] = operation;
    }
    applyOperation(indexes, operation);
}

// All the glyphs or none: a result that would not fit is refused before anything changes.
void TfrmMain::applyOperation(const std::vector<int>& indexes, const GlyphOperation& operation) {
    std::vector<int> codes;
    for (const int index : indexes)
        codes.push_back(index + FirstCharCode);
    std::vector<TCharacter> results = TransformGlyphs(glyphsAt(indexes), codes, {operation});
    GlyphChange change;
    for (size_t i = 0; i < indexes.size(); ++i)
        change.replace(CurrentSet, indexes[i], std::move(results[i]));
    Document.change(std::move(change),
                    tr("%1 on %2").arg(operationName(operation.kind), selectionTitle(indexes)));
}

void TfrmMain::miScaleSetClick() {
    if (!Loaded)
        return;
    ui->FontGrid->selectAll();
    transformClick(GlyphOperation::Kind::Scale, true);
}

} // namespace glyvern
