#pragma once

#include "drawing/glyph_transform.h"

#include <QDialog>

#include <array>

class QSpinBox;
class QToolButton;

namespace glyvern {

// "Resize Glyph": the new width and height (0 to 255; nothing else can be entered) and the
// anchor, one of nine buttons, that the old contents keep to. Kept by the editor, so it opens
// with the last anchor chosen.
class TfrmResizeGlyph : public QDialog {
    Q_OBJECT
public:
    explicit TfrmResizeGlyph(QWidget* parent = nullptr);

    void setGlyphSize(int width, int height);
    int glyphWidth() const;
    int glyphHeight() const;
    ResizeAnchor anchor() const;
    void setAnchor(ResizeAnchor anchor);

    QSpinBox* WidthEdit = nullptr;
    QSpinBox* HeightEdit = nullptr;
    // In reading order: top left first, bottom right last (the order of ResizeAnchor).
    std::array<QToolButton*, 9> AnchorButtons{};
};

} // namespace glyvern
