#pragma once

// What the forms' descriptions ask of a window that a Designer file cannot hold.

class QWidget;

namespace glyvern {

// The pixel height of the forms' font, "MS Sans Serif" at 8 points on the screens it was made
// for.
constexpr int FormFontPixelHeight = 11;

// Gives form the face its form description asks for at FormFontPixelHeight pixels, whatever the
// screen's resolution; where the face is missing, the desktop's sans face stands in. Designer
// files can only store a point size, hence this step after setupUi.
void useFormFont(QWidget& form);

// Places window in the middle of its screen's available area, its top-left corner on it; where
// the window manager has yet to frame it, the window is moved onto that area once it has.
void centreOnScreen(QWidget& window);

} // namespace glyvern
