/*
 * Keeps the full text in QLabel and shortens it at each paint, so a resize needs no stored elided
 * copy.
 */
#include "ui/shared/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace glyvern {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // Ignored lets a layout squeeze or stretch the width freely, whatever the hint says.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text) {
    QLabel::setText(text);
    // QLabel::setText is not virtual, so a call through a QLabel pointer leaves the tooltip as it
    // was.
    setToolTip(text);
}

QSize ElidedLabel::sizeHint() const {
    return {0, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace glyvern
