/*
 * Gives forms a common sans-serif font, sized in pixels rather than points, and centres windows on
 * their screen by the outer frame, title bar included.
 */
#include "ui/FormSettings.h"

#include <QFont>
#include <QScreen>
#include <QWidget>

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
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->geometry().center());
    window.move(frame.topLeft());
}

} // namespace glyvern
