/*
 * Holds a spin box to a list of sizes, or to a plain range when the list is empty. offer() sets
 * the list, nearest() brings a value to a listed size for offer(), the arrows and fixup(), and
 * validate() judges text while it is being typed.
 */
#include "ui/dialogs/SizeSpinBox.h"

#include "render/render_options.h"

#include <algorithm>
#include <cstdlib>

namespace glyvern {

void SizeSpinBox::offer(const std::vector<int>& sizes) {
    sizes_ = sizes;
    const int was = value();
    if (sizes_.empty())
        setRange(render::MinPixelSize, render::MaxPixelSize);
    else
        setRange(sizes_.front(), sizes_.back());
    setValue(nearest(was));
}

int SizeSpinBox::nearest(int value) const {
    if (sizes_.empty())
        return std::clamp(value, minimum(), maximum());
    // A tie goes to the smaller size, since min_element returns the first of equals: 10 between 8
    // and 12 gives 8.
    return *std::min_element(sizes_.begin(), sizes_.end(), [value](int a, int b) {
        return std::abs(a - value) < std::abs(b - value);
    });
}

void SizeSpinBox::stepBy(int steps) {
    if (sizes_.empty()) {
        QSpinBox::stepBy(steps);
        return;
    }
    const auto at = std::find(sizes_.begin(), sizes_.end(), nearest(value()));
    // Steps past an end stop there: with 8, 12 and 16, five steps down from 12 give index -4, held
    // to 0.
    const auto index = std::clamp<ptrdiff_t>(at - sizes_.begin() + steps, 0,
                                             static_cast<ptrdiff_t>(sizes_.size()) - 1);
    setValue(sizes_[static_cast<size_t>(index)]);
}

QValidator::State SizeSpinBox::validate(QString& text, int& pos) const {
    const QValidator::State plain = QSpinBox::validate(text, pos);
    if (sizes_.empty() || plain == QValidator::Invalid)
        return plain;
    const QString typed = text.trimmed();
    const auto is = [&](int size) { return QString::number(size) == typed; };
    const auto begins = [&](int size) { return QString::number(size).startsWith(typed); };
    if (std::any_of(sizes_.begin(), sizes_.end(), is))
        return QValidator::Acceptable;
    // Empty text begins any size, so the box can be cleared.
    if (std::any_of(sizes_.begin(), sizes_.end(), begins))
        return QValidator::Intermediate; // on the way to one
    return QValidator::Invalid;
}

void SizeSpinBox::fixup(QString& text) const {
    bool number = false;
    const int typed = text.trimmed().toInt(&number);
    if (number && !sizes_.empty())
        text = QString::number(nearest(typed));
}

} // namespace glyvern
