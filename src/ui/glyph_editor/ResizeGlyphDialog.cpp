/*
 * Builds a modal-style form with two number boxes and a 3 × 3 block of arrow buttons, and hands
 * back what was chosen. The caller fills in the current size with setGlyphSize, runs the dialog,
 * and on acceptance reads the size and anchor through the getters. The widgets themselves hold the
 * state, so nothing is copied on OK and Cancel restores nothing.
 */
#include "ui/glyph_editor/ResizeGlyphDialog.h"

#include "fonts/font_set.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace glyvern {

namespace {

// The range keeps both sides within 0 to MaxGlyphSide: a value set from code is clamped to it just
// as typed input is limited.
QSpinBox* sideEdit(QWidget* parent, const char* name) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(0, MaxGlyphSide);
    return edit;
}

} // namespace

TfrmResizeGlyph::TfrmResizeGlyph(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ResizeGlyphDialog"));
    setWindowTitle(tr("Resize Glyph"));
    auto* form = new QFormLayout;
    WidthEdit = sideEdit(this, "WidthEdit");
    HeightEdit = sideEdit(this, "HeightEdit");
    form->addRow(tr("&Width:"), WidthEdit);
    form->addRow(tr("&Height:"), HeightEdit);

    static const char* const arrows[] = {"\u2196", "\u2191", "\u2197", "\u2190", "\u2022",
                                         "\u2192", "\u2199", "\u2193", "\u2198"};
    // Kept in the same order as arrows, since one index picks from both. QT_TR_NOOP only marks the
    // texts for translation; tr in the loop looks them up.
    static const char* const tips[] = {
        QT_TR_NOOP("Keep the contents at the top left"),
        QT_TR_NOOP("Keep the contents at the top"),
        QT_TR_NOOP("Keep the contents at the top right"),
        QT_TR_NOOP("Keep the contents at the left"),
        QT_TR_NOOP("Keep the contents in the middle"),
        QT_TR_NOOP("Keep the contents at the right"),
        QT_TR_NOOP("Keep the contents at the bottom left"),
        QT_TR_NOOP("Keep the contents at the bottom"),
        QT_TR_NOOP("Keep the contents at the bottom right"),
    };
    auto* anchors = new QGridLayout;
    // Exclusive by default, so checking one button unchecks the one before, and a click cannot
    // uncheck the current one.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Anchor%1").arg(i));
        button->setText(QString::fromUtf8(arrows[i]));
        button->setToolTip(tr(tips[i]));
        button->setCheckable(true);
        button->setFixedSize(28, 28);
        group->addButton(button, i);
        // Row by row: button 5 goes to row 1, column 2, the right arrow. The same index serves as
        // the ResizeAnchor value in anchor and setAnchor.
        anchors->addWidget(button, i / 3, i % 3);
        AnchorButtons[static_cast<size_t>(i)] = button;
    }
    form->addRow(tr("Anchor:"), anchors);
    // Has to follow the loop, as setAnchor dereferences a pointer stored there.
    setAnchor(ResizeAnchor::TopLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TfrmResizeGlyph::setGlyphSize(int width, int height) {
    WidthEdit->setValue(width);
    HeightEdit->setValue(height);
    // Selected and focused, so that typing replaces the old width at once. The anchor is left as
    // it was.
    WidthEdit->selectAll();
    WidthEdit->setFocus();
}

int TfrmResizeGlyph::glyphWidth() const {
    return WidthEdit->value();
}

int TfrmResizeGlyph::glyphHeight() const {
    return HeightEdit->value();
}

ResizeAnchor TfrmResizeGlyph::anchor() const {
    for (size_t i = 0; i < AnchorButtons.size(); ++i) {
        if (AnchorButtons[i]->isChecked())
            return static_cast<ResizeAnchor>(i);
    }
    // Reached only if no button is checked, which the constructor's setAnchor and the exclusive
    // group prevent.
    return ResizeAnchor::TopLeft;
}

void TfrmResizeGlyph::setAnchor(ResizeAnchor anchor) {
    AnchorButtons[static_cast<size_t>(anchor)]->setChecked(true);
}

} // namespace glyvern
