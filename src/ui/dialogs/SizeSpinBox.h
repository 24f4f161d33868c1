#pragma once

#include <QSpinBox>

#include <vector>

namespace glyvern {

// The pixel size box of "Render set from font...": every size from MinPixelSize to
// MaxPixelSize for an outline font, or only a bitmap font's own sizes, which the arrows step
// through and typing accepts.
class SizeSpinBox : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    // Offers only sizes (ascending), or the whole outline range when sizes is empty; the value
    // moves to the offered size nearest to it.
    void offer(const std::vector<int>& sizes);
    const std::vector<int>& offered() const { return sizes_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    int nearest(int value) const;

    std::vector<int> sizes_;
};

} // namespace glyvern
