#include "ui/shared/FormSettings.h"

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
}

} // namespace glyvern
