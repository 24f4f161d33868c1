#include "ui/dialogs/FittedPicture.h"

#include "ui/shared/DevicePixels.h"

#include <QPixmap>
#include <QResizeEvent>

namespace glyvern {

FittedPicture::FittedPicture(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FittedPicture::setImage(const QImage& image) {
    image_ = image;
    fit();
}

void FittedPicture::setRoom(QSize room) {
    room_ = room;
    updateGeometry();
    fit();
}

// Its room and its frame, never the picture's size: a picture it shows fitted to less room
// would otherwise ask for only that much, and the room would never grow back.
QSize FittedPicture::sizeHint() const {
    const int frame = 2 * frameWidth();
    return room_ + QSize(frame, frame);
}

void FittedPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

// The room it has once shown; before that, the room it asks for, which it opens with.
void FittedPicture::fit() {
    const QSize shown = isVisible() ? contentsRect().size() : room_;
    setPixmap(QPixmap::fromImage(wholePixelImage(image_, devicePixelRatioF(), shown)));
}

} // namespace glyvern
