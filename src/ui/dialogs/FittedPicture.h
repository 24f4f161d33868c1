#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>

namespace glyvern {

// A picture of glyph pixels in the room its layout gives it, so that a dialog holding it can
// shrink onto a small screen: it asks for room whatever the picture's size, takes less down to
// its minimum size, and shows the picture anew whenever its room changes, as wholePixelImage
// fits it there (whole device pixels a pixel, or every n-th pixel where that would not fit).
class FittedPicture : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QSize room READ room WRITE setRoom)

public:
    explicit FittedPicture(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

    // The room it asks for, inside its frame.
    QSize room() const { return room_; }
    void setRoom(QSize room);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QImage image_;
    QSize room_{480, 160};
};

} // namespace glyvern
