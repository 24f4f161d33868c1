#pragma once

#include "preview/text_render.h"

#include <QColor>

class QPainter;
class QRect;

namespace glyvern {

// What shows where a glyph leaves word 0: behind the grid's cells, the glyph editor's canvas
// and the preview. White is the grid as it has always looked.
class Background {
public:
    enum class Kind { White, Black, Grey, Checkerboard, Custom };

    static constexpr int CheckerSquare = 4; // pixels on a side of one checkerboard square
    static inline const QColor CheckerLight{0xFF, 0xFF, 0xFF};
    static inline const QColor CheckerDark{0xCC, 0xCC, 0xCC};
    // The grid's labels: silver, or this where silver would vanish.
    static inline const QColor DarkLabel{0x50, 0x50, 0x50};

    Background() = default;
    static Background custom(const QColor& colour);
    explicit Background(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    // The one colour of a solid background; the light square's for the checkerboard.
    QColor colour() const;

    // Fills rect, the checkerboard's squares counted from rect's top-left corner.
    void paint(QPainter& painter, const QRect& rect) const;
    // Silver, unless a colour the background holds is too close to silver for it to be read.
    QColor labelColour() const;
    // The same for the Qt-free preview picture.
    PreviewFill previewFill(int square = CheckerSquare) const;

    friend bool operator==(const Background& a, const Background& b) {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::Custom || a.custom_ == b.custom_);
    }

private:
    Kind kind_ = Kind::White;
    QColor custom_{0xFF, 0xFF, 0xFF};
};

} // namespace glyvern
