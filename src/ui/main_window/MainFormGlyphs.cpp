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

namespace glyvern {

namespace {

// The undo step of an operation on glyphs, a whole phrase each so that translators can place and
// inflect the glyphs' name as their language needs.
QString operationStep(GlyphOperation::Kind kind, const QString& glyphs) {
    using Kind = GlyphOperation::Kind;
    switch (kind) {
    case Kind::Shift:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Shift on %1").arg(glyphs);
    case Kind::FlipH:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Flip horizontally on %1").arg(glyphs);
    case Kind::FlipV:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Flip vertically on %1").arg(glyphs);
    case Kind::Crop:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Crop to ink on %1").arg(glyphs);
    case Kind::Pad:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Pad on %1").arg(glyphs);
    case Kind::SameHeight:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Same height on %1").arg(glyphs);
    case Kind::Outline:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Outline on %1").arg(glyphs);
    case Kind::Shadow:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Shadow on %1").arg(glyphs);
    case Kind::Bold:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Bold on %1").arg(glyphs);
    case Kind::Italic:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Italic on %1").arg(glyphs);
    case Kind::Scale:
    case Kind::Scale2x:
    case Kind::Scale3x:
        //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
        //: ("3 glyphs from 'A'")
        return TfrmMain::tr("Scale on %1").arg(glyphs);
    case Kind::Recolour:
        break;
    }
    return glyphs;
}

} // namespace

void TfrmMain::buildGlyphsMenu() {
    GlyphsMenu = ui->miGlyphs;
    using Kind = GlyphOperation::Kind;
    struct GlyphCommand {
        QAction* action;
        Kind kind;
        bool asks; // opens the transform dialog for its values
    };
    const GlyphCommand commands[] = {
        {ui->miShiftGlyphs, Kind::Shift, true}, {ui->miFlipH, Kind::FlipH, false},
        {ui->miFlipV, Kind::FlipV, false},      {ui->miCropGlyphs, Kind::Crop, false},
        {ui->miPadGlyphs, Kind::Pad, true},     {ui->miSameHeight, Kind::SameHeight, true},
        {ui->miOutline, Kind::Outline, true},   {ui->miShadow, Kind::Shadow, true},
        {ui->miBold, Kind::Bold, false},        {ui->miItalic, Kind::Italic, true},
        {ui->miScaleGlyphs, Kind::Scale, true},
    };
    for (const GlyphCommand& command : commands) {
        connect(command.action, &QAction::triggered, this,
                [this, kind = command.kind, asks = command.asks] {
                    runHandler([&] { transformClick(kind, asks); });
                });
        glyphActions_.push_back(command.action);
    }
    connectHandler(ui->miScaleSet, &QAction::triggered, this, &TfrmMain::miScaleSetClick);
    glyphActions_.push_back(ui->miScaleSet);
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
    Document.change(std::move(change), operationStep(operation.kind, selectionTitle(indexes)));
}

void TfrmMain::miScaleSetClick() {
    if (!Loaded)
        return;
    ui->FontGrid->selectAll();
    transformClick(GlyphOperation::Kind::Scale, true);
}

} // namespace glyvern
