#pragma once

#include "drawing/glyph_operations.h"
#include "fonts/font_set.h"
#include "ui/shared/Background.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class TfrmTransform;
}

namespace glyvern {

// Glyphs side by side, tops level, each at the left of its column, the columns Gap pixels apart
// and Margin from the edges. Each glyph pixel is a square of wholeScale(zoom × ratio) device
// pixels, and each glyph lies on the background (checkerboard squares of whole glyph pixels), so
// its size shows. The widget takes the size that holds them at ratio 1, which holds them at any.
class GlyphStrip : public QWidget {
public:
    static constexpr int Margin = 4;
    static constexpr int Gap = 6;

    explicit GlyphStrip(QWidget* parent = nullptr);

    // Columns as wide as the glyphs.
    void setGlyphs(std::vector<TCharacter> glyphs, int zoom, const Background& background);
    // The width of each glyph's column in glyph pixels, so that two strips line up; a column is
    // never narrower than its glyph, and glyphs without a width given keep their own.
    void setColumns(std::vector<int> widths);
    const std::vector<TCharacter>& glyphs() const { return glyphs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int column(size_t index) const;
    void fitSize();

    std::vector<TCharacter> glyphs_;
    std::vector<int> columns_;
    int zoom_ = 1;
    Background background_;
};

// The transform's name in the language of the moment ("Outline"), as its undo step names it.
QString operationName(GlyphOperation::Kind kind);

// A transform of the Glyphs menu: the values the kind takes, with a preview of the glyphs before
// and after. A result that would not fit (or values the operation refuses) shows in Problem and
// keeps OK disabled. The caller applies operation() once the dialog is accepted.
class TfrmTransform : public QDialog {
    Q_OBJECT

public:
    // glyphs are the selection, codes[i] the character code of glyphs[i] (for the message of a
    // glyph that would not fit). Scale, Scale2x and Scale3x all open the scaling dialog, with
    // that method chosen; Recolour is not a transform of this dialog (std::invalid_argument).
    // The preview draws at zoom on background.
    TfrmTransform(std::vector<TCharacter> glyphs, std::vector<int> codes, GlyphOperation::Kind kind,
                  int zoom, const Background& background, QWidget* parent = nullptr);
    ~TfrmTransform() override;

    // The operation the fields give now (Scale2x or Scale3x when that method is chosen).
    GlyphOperation operation() const;
    // Fills the fields from operation's values (those this dialog's kind takes; for the scaling
    // dialog its kind chooses the method), e.g. to open with the values used last.
    void setOperation(const GlyphOperation& operation);

    std::unique_ptr<Ui::TfrmTransform> ui;

private:
    void showFields();
    void refresh();
    void fitPreviewHeight();
    void chooseColour();
    void showColour();

    std::vector<TCharacter> glyphs_;
    std::vector<int> codes_;
    GlyphOperation::Kind kind_;
    int zoom_;
    Background background_;
    uint16_t colour_ = 0x0421; // near black: word 0 would be transparent
};

} // namespace glyvern
