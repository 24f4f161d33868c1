#pragma once

#include <QLabel>

namespace glyvern {

// A one-line status label that never widens its window: it asks for no width of its own, shows
// as much of its text as fits with an ellipsis, and gives the whole text as its tooltip.
// text() is the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace glyvern
