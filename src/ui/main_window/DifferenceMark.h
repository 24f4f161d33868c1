#pragma once

class QPainter;
class QRect;

namespace glyvern {

// The mark of a cell whose glyph differs from the compared font's: a triangle in the cell's
// top-right corner, orange inside a white and then a black edge, so that it stands out on every
// background, light, dark or checkered. Drawn in whole device pixels at any scale.
void drawDifferenceMark(QPainter& painter, const QRect& cell);

} // namespace glyvern
