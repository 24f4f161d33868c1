#include "ui/shared/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace glyvern {

namespace {

// A span from start, length long, shortened to the room and moved into it. 64-bit, so that a
// remembered place of any coordinates cannot overflow.
std::pair<int, int> fittedSpan(int64_t start, int64_t length, int roomStart, int roomLength) {
    const int64_t room = std::max(roomLength, 1);
    length = std::clamp<int64_t>(length, 1, room);
    start = std::clamp<int64_t>(start, roomStart, roomStart + room - length);
    return {static_cast<int>(start), static_cast<int>(length)};
}

bool fitsAcross(const QRect& frame, const QRect& available) {
    return frame.left() >= available.left() && frame.right() <= available.right();
}

QMargins marginsOf(const QWidget& window) {
    // The window system's own account where the window has one: the widget's copy is only
    // brought up to date when the window next moves or changes size, which a window the
    // window manager framed where it was put never does.
    if (const QWindow* handle = window.windowHandle(); handle && window.isVisible())
        return handle->frameMargins();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The window manager's frame around window; before the window is first mapped it has none to
// report, and the main window's stands in.
QMargins frameMargins(const QWidget& window, const QWidget& mainWindow) {
    const QMargins own = marginsOf(window);
    return own.isNull() ? marginsOf(mainWindow) : own;
}

// window's frame as it stands, from the client rectangle (a window not yet mapped reports no
// frame around it), its corner kept within a range whose sums cannot overflow (a remembered
// place may hold any coordinates).
QRect frameOf(const QWidget& window, const QMargins& margins) {
    constexpr int Far = 1 << 24;
    const QPoint corner = window.geometry().topLeft();
    return QRect(QPoint(std::clamp(corner.x(), -Far, Far), std::clamp(corner.y(), -Far, Far)),
                 window.size())
        .marginsAdded(margins);
}

// The screen frame overlaps most, or the primary screen where it overlaps none.
const QScreen* screenUnder(const QRect& frame) {
    const QScreen* best = QGuiApplication::primaryScreen();
    int64_t bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const int64_t area = int64_t{common.width()} * common.height();
        if (!common.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// Gives window the frame rectangle nearest to frame that lies on available and that its
// minimum and maximum sizes allow.
void setFrame(QWidget& window, const QRect& frame, const QMargins& margins,
              const QRect& available) {
    const QSize client = frame.marginsRemoved(margins)
                             .size()
                             .expandedTo(window.minimumSize())
                             .boundedTo(window.maximumSize());
    const QRect fitted = fittedFrame(QRect(frame.topLeft(), client.grownBy(margins)), available);
    // The client rectangle, as the frame's own position means different things to different
    // window managers before the window is mapped.
    window.setGeometry(fitted.marginsRemoved(margins));
}

} // namespace

QRect fittedFrame(const QRect& frame, const QRect& available) {
    const auto [x, width] = fittedSpan(frame.left(), int64_t{frame.right()} - frame.left() + 1,
                                       available.left(), available.width());
    const auto [y, height] = fittedSpan(frame.top(), int64_t{frame.bottom()} - frame.top() + 1,
                                        available.top(), available.height());
    return {x, y, width, height};
}

namespace {

int64_t overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : int64_t{both.width()} * both.height();
}

// frame, fitted into available, against each edge of available: the one that covers the least
// of mainFrame, the right edge first among equals.
QRect leastCovering(const QRect& frame, const QRect& mainFrame, const QRect& available) {
    const QRect fitted = fittedFrame(frame, available);
    const QSize size = fitted.size();
    const QRect candidates[] = {
        fittedFrame({QPoint(available.right() + 1 - size.width(), mainFrame.top()), size},
                    available),
        fittedFrame({QPoint(available.left(), mainFrame.top()), size}, available),
        fittedFrame({QPoint(mainFrame.left(), available.bottom() + 1 - size.height()), size},
                    available),
        fittedFrame({QPoint(mainFrame.left(), available.top()), size}, available),
    };
    const QRect* best = &candidates[0];
    for (const QRect& c : candidates)
        if (overlap(c, mainFrame) < overlap(*best, mainFrame))
            best = &c;
    return *best;
}

} // namespace

QRect frameBeside(QSize size, QSize minimum, const QRect& mainFrame, const QRect& available) {
    const QRect right(QPoint(mainFrame.right() + 1, mainFrame.top()), size);
    const QRect left(QPoint(mainFrame.left() - size.width(), mainFrame.top()), size);
    if (fitsAcross(right, available))
        return fittedFrame(right, available);
    if (fitsAcross(left, available))
        return fittedFrame(left, available);
    // Narrowed into the wider side's room, where the window can be that narrow.
    const int roomRight = available.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - available.left();
    const int room = std::max(roomRight, roomLeft);
    if (room >= minimum.width() && room > 0) {
        const int x = roomRight >= roomLeft ? mainFrame.right() + 1 : available.left();
        return fittedFrame({x, mainFrame.top(), room, size.height()}, available);
    }
    return leastCovering({mainFrame.topLeft(), size}, mainFrame, available);
}

int mainShift(QSize wanted, QSize minimum, const QRect& mainFrame, const QRect& available) {
    const int roomRight = available.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - available.left();
    if (std::max(roomRight, roomLeft) >= wanted.width() ||
        mainFrame.width() + minimum.width() > available.width())
        return 0;
    // Towards the side with less room, as far as the window wants or that side allows.
    if (roomRight >= roomLeft)
        return -std::min(wanted.width() - roomRight, roomLeft);
    return std::min(wanted.width() - roomLeft, roomRight);
}

bool frameKnown(const QWidget& window) {
    return !marginsOf(window).isNull();
}

void keepOnScreen(QWidget& window, const QWidget& mainWindow) {
    if (window.isMaximized() || window.isFullScreen())
        return; // the window manager keeps those to the screen
    const QMargins margins = frameMargins(window, mainWindow);
    const QRect frame = frameOf(window, margins);
    if (const QScreen* screen = screenUnder(frame))
        setFrame(window, frame, margins, screen->availableGeometry());
}

void placeBeside(QWidget& window, QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (!screen)
        return;
    const QMargins margins = frameMargins(window, mainWindow);
    const QRect available = screen->availableGeometry();
    const QSize smallest =
        window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(margins);
    QRect mainFrame = mainWindow.frameGeometry();
    // The grid stays in sight: the main window makes room where the screen has it.
    const QSize wanted = window.size().grownBy(margins);
    if (const int shift = mainShift(wanted, smallest, mainFrame, available)) {
        mainWindow.move(mainWindow.pos() + QPoint(shift, 0));
        mainFrame.translate(shift, 0);
    }
    setFrame(window, frameBeside(wanted, smallest, mainFrame, available), margins, available);
}

} // namespace glyvern
