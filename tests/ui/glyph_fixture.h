#pragma once

// A main window with generated fonts loaded through File > Load..., for the tests of the glyph
// grid and the glyph commands.

#include "form_fixture.h"
#include "qt_printers.h"

#include "ui/main_window/DrawGrid.h"

#include <QImage>
#include <QMenu>
#include <QTest>

#include <functional>

namespace glyvern::test {

inline const QColor Silver(0xC0, 0xC0, 0xC0);

// The colour a 5-5-5 word shows in, with each channel widened to 8 bits.
inline QColor colourOf(uint16_t word) {
    const auto widen = [](int v) { return (v << 3) | (v >> 2); };
    return QColor(widen((word >> 10) & 31), widen((word >> 5) & 31), widen(word & 31));
}

// Sets whose glyphs are all 0 × 0 unless shape fills them.
using Shape = std::function<void(int set, int index, TCharacter& glyph)>;

inline TFontSets makeSets(const Shape& shape) {
    TFontSets sets;
    for (int s = 0; s < SetCount; ++s) {
        sets[s] = std::make_unique<TCharacterSet>();
        for (int i = 0; i < CharacterCount; ++i)
            shape(s, i, sets[s]->Characters[i]);
    }
    return sets;
}

inline void setGlyph(TCharacter& glyph, int width, int height,
                     const std::vector<uint16_t>& pixels) {
    glyph.Width = static_cast<uint8_t>(width);
    glyph.Height = static_cast<uint8_t>(height);
    glyph.Pixels.assign(pixels.begin(), pixels.end());
}

class GlyphGridTest : public MainFormTest {
protected:
    DrawGrid& grid() { return *form.ui->FontGrid; }

    void loadSets(const TFontSets& sets) {
        const std::string path = dir.file("Fonts.mul");
        writeBytes(path, FontFileBytes(sets));
        load(QString::fromStdString(path));
        ASSERT_TRUE(form.Loaded);
    }

    // The grid's client area as it paints it now.
    QImage clientImage() {
        QImage image(grid().size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        grid().render(&image);
        return image.copy(grid().clientRect());
    }

    QColor window() { return grid().palette().color(QPalette::Base); }

    // A press of button at client point (x, y) of the grid, as a person makes it.
    void press(Qt::MouseButton button, int x, int y) {
        QTest::mousePress(&grid(), button, {}, QPoint(x, y) + grid().clientRect().topLeft());
        QTest::mouseRelease(&grid(), button, {}, QPoint(x, y) + grid().clientRect().topLeft());
    }

    // The path of a file in the test's folder.
    QString path(const std::string& name) const { return QString::fromStdString(dir.file(name)); }

    void TearDown() override {
        if (form.PopupMenu->isVisible())
            form.PopupMenu->close();
    }
};

} // namespace glyvern::test
