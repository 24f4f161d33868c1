#include "ui/shared/FormSettings.h"

#include "ui/shared/WindowPlacement.h"

#include <QEvent>
#include <QFont>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace glyvern {

void useFormFont(QWidget& form) {
    QFont font = form.font();
    font.setPixelSize(FormFontPixelHeight);
    font.setStyleHint(QFont::SansSerif);
    form.setFont(font);
}

namespace {

// Moves a window the least distance that puts its frame on the screen once the window manager
// has framed it: until then its frame could only be taken as none, and a window centred
// without one would have its title bar above a screen it only just fits.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = static_cast<QWidget&>(*watched);
        if (framedBy(event->type()) && frameKnown(window)) {
            window.removeEventFilter(this);
            deleteLater();
            keepOnScreen(window, window);
        }
        return false;
    }

private:
    // Once on screen: the moves and resizes before can report passing states.
    static bool framedBy(QEvent::Type type) {
        return type == QEvent::WindowActivate || type == QEvent::Paint;
    }
};

bool watched(const QWidget& window) {
    const QObjectList& children = window.children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* child) { return dynamic_cast<const FrameWatch*>(child); });
}

} // namespace

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Centred on the area panels leave free; a window larger than that keeps its title bar on
    // screen, where it can still be taken and moved.
    const QRect available = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    frame.moveTopLeft(
        {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())});
    window.move(frame.topLeft());
    if (!frameKnown(window) && !watched(window))
        new FrameWatch(window);
}

} // namespace glyvern
