#pragma once

// Where the tool windows open: beside the main window on a first opening, and always wholly on
// the available area of a screen, the window manager's frame included.

#include <QRect>
#include <QSize>

class QWidget;

namespace glyvern {

// The rectangles below are frames (a window with the window manager's frame around it) in
// global coordinates; available is a screen's available area and is never empty.

// frame shrunk where it is wider or taller than available, then moved the least distance that
// puts it wholly inside available. An empty frame is taken as 1 × 1.
QRect fittedFrame(const QRect& frame, const QRect& available);

// Where a window with a frame of size (and at least minimum) opens first: at the right of
// mainFrame, tops level, where it fits available there, else at its left where it fits there,
// else narrowed into the wider of the two sides where it can be that narrow, else against the
// edge of available where it covers the least of mainFrame; always fitted into available.
QRect frameBeside(QSize size, QSize minimum, const QRect& mainFrame, const QRect& available);

// Moves, and where it must shrinks, window so that its frame lies wholly on the available area
// of the screen it is most on (the primary screen when it is on none). A window not yet shown
// has no frame to report; the frame of mainWindow, already on screen, stands in for its own.
void keepOnScreen(QWidget& window, const QWidget& mainWindow);

// How far mainFrame moves across (negative: left) so that a window that wants a frame of size
// wanted, and needs at least minimum, has the room beside it: towards the side with less room,
// as far as the window wants or as that side allows, so that the grid stays in sight and the
// window is narrowed as little as the screen allows. 0 when it fits already, or when the screen
// cannot hold the main window and even the minimum side by side.
int mainShift(QSize wanted, QSize minimum, const QRect& mainFrame, const QRect& available);

// Whether the window manager has framed window yet (never, where there is none).
bool frameKnown(const QWidget& window);

// Places window for a first opening beside mainWindow (see frameBeside) on mainWindow's screen,
// moving mainWindow first where that gives the room (see mainShift).
void placeBeside(QWidget& window, QWidget& mainWindow);

} // namespace glyvern
