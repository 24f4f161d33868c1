// The transform dialog of the Glyphs menu: its fields give the operation, and its After row
// shows exactly what that operation makes of the selection, each glyph pixel a whole square of
// device pixels; a result that would not fit says so and cannot be accepted.
#include "qt_printers.h"

#include "drawing/glyph_operations.h"
#include "platform/rgb555.h"
#include "support/modal_script.h"
#include "ui/dialogs/Transform.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace glyvern {
namespace {

using Kind = GlyphOperation::Kind;

// Words hold five bits a channel, red from bit 10, green from bit 5 and blue from bit 0. Ink has
// 16 in each channel, a middle grey.
constexpr uint16_t Red = 0x7C00;
constexpr uint16_t Blue = 0x001F;
constexpr uint16_t Ink = 0x4210;
// What word 0 shows on: no colour of the glyphs, nor the window's.
const QColor Backdrop(0x10, 0x60, 0x30);

// Width and height are stored in eight bits, so neither may pass 255. The pixels go row by row and
// must number width times height, as expected() indexes them that way.
TCharacter glyph(int width, int height, std::vector<uint16_t> pixels) {
    TCharacter g;
    g.Width = static_cast<uint8_t>(width);
    g.Height = static_cast<uint8_t>(height);
    g.Extra = 7;
    g.Pixels.assign(pixels.begin(), pixels.end());
    return g;
}

// Three glyphs of different sizes, with transparent pixels inside and on their edges.
std::vector<TCharacter> selection() {
    // The last glyph has ink only in the two middle pixels of its middle row. Its empty border
    // still belongs to it, so a strip that trimmed it would show the wrong size.
    return {glyph(3, 4, {0, Red, 0, Red, 0, Red, Red, Red, Red, Red, 0, Red}),
            glyph(2, 2, {Blue, 0, 0, Blue}), glyph(4, 3, {0, 0, 0, 0, 0, Ink, Ink, 0, 0, 0, 0, 0})};
}

// One code for each glyph of selection(), in the same order.
const std::vector<int> Codes = {'A', 'o', '-'};

// widget rendered into an image of device pixel ratio ratio, at an odd logical offset so that
// at fractional ratios it starts between device pixels; outside it the window's colour.
QImage shot(QWidget& widget, qreal ratio) {
    // At ratio 1.25 the offset of 13 becomes 16.25 device pixels and at 1.5 it becomes 19.5. A
    // strip that rounded only its own coordinates would then draw uneven squares.
    const QPoint offset(13, 13);
    QImage image(static_cast<int>(std::ceil((widget.width() + offset.x()) * ratio)),
                 static_cast<int>(std::ceil((widget.height() + offset.y()) * ratio)),
                 QImage::Format_RGB32);
    // The ratio must be set before rendering, since it scales what the painter draws.
    image.setDevicePixelRatio(ratio);
    // Filled with the window's colour, the margin left by the offset counts as empty when
    // glyphPictures() looks for glyphs.
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image, offset);
    return image;
}

// A glyph as a strip shows it: its picture and where that lies, in device pixels.
struct Picture {
    QImage image;
    QPoint at;
};

// The glyphs in shot, left to right: each run of columns holding anything but the window's
// colour, cut to the rows that do.
std::vector<Picture> glyphPictures(const QImage& shot, QRgb window) {
    // True when the rectangle from (x0, y0) up to but not including (x1, y1) holds nothing but the
    // window's colour. One column or one row is asked for as a rectangle one pixel thick.
    const auto plain = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (shot.pixel(x, y) != window)
                    return false;
        return true;
    };
    std::vector<Picture> pictures;
    // The loop has no step of its own: a pass either skips one empty column or consumes a whole
    // run.
    for (int x = 0; x < shot.width();) {
        if (plain(x, x + 1, 0, shot.height())) {
            ++x;
            continue;
        }
        // A run ends at the first column of window colour, so neighbouring glyphs need at least
        // one such column between them or they would count as one. Transparent glyph pixels stay
        // in the run because they show the backdrop, which differs from the window.
        const int left = x;
        while (x < shot.width() && !plain(x, x + 1, 0, shot.height()))
            ++x;
        // The run is non-empty in some row, so the two searches stop on its first and last such
        // rows. The bounds still keep them from crossing.
        int top = 0, bottom = shot.height();
        while (top < bottom && plain(left, x, top, top + 1))
            ++top;
        while (bottom > top && plain(left, x, bottom - 1, bottom))
            --bottom;
        QImage image = shot.copy(left, top, x - left, bottom - top);
        // The cut is compared in device pixels from here on, so it gives up the ratio it took over
        // from the shot.
        image.setDevicePixelRatio(1);
        pictures.push_back({image, QPoint(left, top)});
    }
    return pictures;
}

// The window's colour comes from the same palette that shot() fills the image with, so the
// background matches exactly.
std::vector<Picture> glyphPictures(QWidget& strip, qreal ratio) {
    return glyphPictures(shot(strip, ratio), strip.palette().color(QPalette::Window).rgb());
}

// glyph as it must show: each pixel a side × side square, word 0 (and 0x8000, black as the grid
// leaves it out) in the backdrop's colour.
QImage expected(const TCharacter& g, int side) {
    // The format is that of shot(), since QImage counts images of different formats as unequal.
    QImage image(g.Width * side, g.Height * side, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Integer division leads each device pixel back to its glyph pixel. With side 3 in a
            // glyph 4 wide, (7, 4) is column 2 of row 1, which is word 6.
            const uint16_t word = g.Pixels[static_cast<size_t>(y / side) * g.Width + x / side];
            image.setPixel(x, y,
                           (word & 0x7FFF) != 0 ? 0xFF000000u | rgbFrom555(word) : Backdrop.rgb());
        }
    return image;
}

// Empty when strip, drawn at ratio, shows exactly glyphs side by side, each pixel side device
// pixels square; else what differs.
std::string shows(QWidget& strip, qreal ratio, const std::vector<TCharacter>& glyphs, int side) {
    const std::vector<Picture> pictures = glyphPictures(strip, ratio);
    // The early return keeps the loop below from reading past the pictures found.
    if (pictures.size() != glyphs.size())
        return std::to_string(pictures.size()) + " glyphs shown instead of " +
               std::to_string(glyphs.size());
    std::string wrong;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const QImage want = expected(glyphs[i], side);
        const QImage& shown = pictures[i].image;
        // The comparison is exact, so one blended or shifted pixel is enough. When the sizes
        // agree, the message would name the same size twice, and the added "pixels" tells that the
        // content is what differs.
        if (shown != want)
            wrong += "glyph " + std::to_string(i) + " shows " + std::to_string(shown.width()) +
                     " x " + std::to_string(shown.height()) + " device pixels, not its " +
                     std::to_string(want.width()) + " x " + std::to_string(want.height()) +
                     (shown.size() == want.size() ? " pixels" : "") + "; ";
    }
    return wrong;
}

// Both the name and the type must match. A widget not found is recorded as a failure with its
// name, but the test goes on and null comes back.
template <class T> T* field(QDialog& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Asking for a plain QWidget finds the row whatever its own class is.
QWidget* strip(QDialog& dialog, const char* name) {
    return field<QWidget>(dialog, name);
}

// QSpinBox holds the value within its range, which the Shadow case uses: -20 is set and -8 comes
// back.
void setSpin(QDialog& dialog, const char* name, int value) {
    field<QSpinBox>(dialog, name)->setValue(value);
}

// The colour dialog answered with colour.
void chooseColour(QDialog& dialog, const QColor& colour) {
    // The answer must be ready before the click, which returns only once the colour dialog has
    // closed. The script has to live until then too.
    test::ModalScript script;
    script.answer([&](QDialog& d) {
        // The cast is unchecked, so this answer fits only a click that opens a QColorDialog.
        static_cast<QColorDialog&>(d).setCurrentColor(colour);
        return int(QDialog::Accepted);
    });
    field<QPushButton>(dialog, "Colour")->click();
}

QPushButton* okButton(QDialog& dialog) {
    return field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Starts from the defaults of GlyphOperation, and values changes just what a case names, so a
// field missing from the case is expected at its default. Calling an empty std::function would
// throw, hence the test for it.
GlyphOperation op(Kind kind, std::function<void(GlyphOperation&)> values = {}) {
    GlyphOperation o;
    o.kind = kind;
    if (values)
        values(o);
    return o;
}

// One row of the table: a dialog of the given kind is opened, set is run on it, and its title,
// visible fields and operation are compared with the rest of the row.
struct KindCase {
    const char* name;
    // The operation may have another kind: a dialog opened for Scale gives Scale2x once that
    // method is chosen.
    Kind kind; // the dialog's
    QString title;
    QStringList fields; // those shown
    // Runs on the finished dialog. An empty function checks the values the dialog opens with.
    std::function<void(QDialog&)> set;
    GlyphOperation operation; // what the fields then give
};

// The fields of all kinds together, so that the test can also check that those of the other kinds
// are hidden.
const QStringList AllFields = {"Dx",     "Dy",     "Left",   "Top",         "Right",   "Bottom",
                               "Amount", "Colour", "Method", "AlignBottom", "AlignTop"};

// In the Scale rows the entry at index 1 of Method stands for blocks of 3, while Scale2x is chosen
// by its text and needs no amount.
std::vector<KindCase> kindCases() {
    return {
        {"Shift",
         Kind::Shift,
         "Shift",
         {"Dx", "Dy"},
         [](QDialog& d) {
             setSpin(d, "Dx", 2);
             setSpin(d, "Dy", -1);
         },
         op(Kind::Shift, [](auto& o) { o.dx = 2, o.dy = -1; })},
        {"Pad",
         Kind::Pad,
         "Pad",
         {"Left", "Top", "Right", "Bottom"},
         [](QDialog& d) {
             setSpin(d, "Left", 2);
             setSpin(d, "Top", -1);
             // Right is set to 0, so the expected operation names only the other three sides.
             setSpin(d, "Right", 0);
             setSpin(d, "Bottom", 3);
         },
         op(Kind::Pad, [](auto& o) { o.left = 2, o.top = -1, o.bottom = 3; })},
        {"SameHeightTop",
         Kind::SameHeight,
         "Same height",
         {"AlignBottom", "AlignTop"},
         [](QDialog& d) { field<QRadioButton>(d, "AlignTop")->click(); },
         op(Kind::SameHeight, [](auto& o) { o.alignTop = true; })},
        {"SameHeightBottom",
         Kind::SameHeight,
         "Same height",
         {"AlignBottom", "AlignTop"},
         [](QDialog&) {},
         op(Kind::SameHeight)},
        {"Outline",
         Kind::Outline,
         "Outline",
         {"Amount", "Colour"},
         [](QDialog& d) {
             setSpin(d, "Amount", 2);
             // Eight bits a channel become five: 0xFF gives 31 and 0x87, which is 135, gives 16.
             // The word is 31 << 10 | 16 << 5, or 0x7E00.
             chooseColour(d, QColor(0xFF, 0x87, 0x00));
         },
         op(Kind::Outline, [](auto& o) { o.amount = 2, o.colour = 31 << 10 | 16 << 5; })},
        {"ShadowAsItOpens",
         Kind::Shadow,
         "Shadow",
         {"Dx", "Dy", "Colour"},
         [](QDialog&) {},
         op(Kind::Shadow, [](auto& o) { o.dx = 1, o.dy = 1, o.colour = 0x0421; })},
        {"Shadow",
         Kind::Shadow,
         "Shadow",
         {"Dx", "Dy", "Colour"},
         [](QDialog& d) {
             setSpin(d, "Dx", -20); // past the renderer's 8
             setSpin(d, "Dy", 3);
             chooseColour(d, QColor(0, 0, 0xFF));
         },
         op(Kind::Shadow, [](auto& o) { o.dx = -8, o.dy = 3, o.colour = Blue; })},
        {"Italic",
         Kind::Italic,
         "Italic",
         {"Amount"},
         [](QDialog& d) { setSpin(d, "Amount", 2); },
         op(Kind::Italic, [](auto& o) { o.amount = 2; })},
        {"ScaleBlocks",
         Kind::Scale,
         "Scale",
         {"Method"},
         [](QDialog& d) { field<QComboBox>(d, "Method")->setCurrentIndex(1); },
         op(Kind::Scale, [](auto& o) { o.amount = 3; })},
        {"Scale2x",
         Kind::Scale,
         "Scale",
         {"Method"},
         [](QDialog& d) { field<QComboBox>(d, "Method")->setCurrentText("Scale2x"); },
         op(Kind::Scale2x)},
        {"OpenedAsScale3x", Kind::Scale3x, "Scale", {"Method"}, [](QDialog&) {}, op(Kind::Scale3x)},
        {"Bold", Kind::Bold, "Bold", {}, [](QDialog&) {}, op(Kind::Bold)},
    };
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of KindCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class TransformKinds : public testing::TestWithParam<KindCase> {};

// The expected After row comes from calling TransformGlyphs() directly with the operation of the
// case, so the fields and the picture are checked apart from each other.
TEST_P(TransformKinds, FieldsGiveTheOperationAndAfterShowsWhatItMakes) {
    const KindCase& c = GetParam();
    const int zoom = 2;
    TfrmTransform dialog(selection(), Codes, c.kind, zoom, Background::custom(Backdrop));
    EXPECT_EQ(dialog.windowTitle(), c.title);
    // The dialog is not shown here, so isVisible() would be false for every field. isVisibleTo()
    // tells whether a field would appear once the dialog does.
    for (const QString& name : AllFields)
        EXPECT_EQ(field<QWidget>(dialog, name.toLatin1().constData())->isVisibleTo(&dialog),
                  c.fields.contains(name))
            << name.toStdString();

    c.set(dialog);
    EXPECT_EQ(dialog.operation(), c.operation) << DescribeOperation(dialog.operation());
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    EXPECT_TRUE(field<QLabel>(dialog, "Problem")->isHidden());
    // The Before row must still show the untouched selection after the fields have changed.
    EXPECT_EQ(shows(*strip(dialog, "Before"), 1, selection(), zoom), "");
    const std::vector<TCharacter> after = TransformGlyphs(selection(), Codes, {c.operation});
    EXPECT_EQ(shows(*strip(dialog, "After"), 1, after, zoom), "");

    // Each glyph above what it becomes, however much wider.
    const std::vector<Picture> above = glyphPictures(*strip(dialog, "Before"), 1);
    const std::vector<Picture> below = glyphPictures(*strip(dialog, "After"), 1);
    // The smaller count keeps the indexes valid when a row lacks a glyph, which shows() has
    // already reported.
    for (size_t i = 0; i < std::min(above.size(), below.size()); ++i)
        EXPECT_EQ(above[i].at.x(), below[i].at.x()) << "glyph " << i;
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, TransformKinds, testing::ValuesIn(kindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The fields given by setOperation come back from operation(), the picture with them.
TEST(TransformDialog, OpensWithTheValuesGiven) {
    TfrmTransform dialog(selection(), Codes, Kind::Outline, 1, Background::custom(Backdrop));
    const GlyphOperation outline = op(Kind::Outline, [](auto& o) { o.amount = 3, o.colour = Red; });
    dialog.setOperation(outline);
    EXPECT_EQ(dialog.operation(), outline);
    // The button shows the colour word as four lower-case hex digits, with leading zeros kept as
    // in 0x0421.
    EXPECT_EQ(field<QPushButton>(dialog, "Colour")->text(), "0x7c00");
    EXPECT_EQ(shows(*strip(dialog, "After"), 1, TransformGlyphs(selection(), Codes, {outline}), 1),
              "");

    // One dialog serves the block scales and Scale2x, so setOperation() may move it from one kind
    // to another. Amount 4 selects the entry for blocks of 4.
    TfrmTransform scale(selection(), Codes, Kind::Scale, 1, Background::custom(Backdrop));
    scale.setOperation(op(Kind::Scale2x));
    EXPECT_EQ(scale.operation(), op(Kind::Scale2x));
    scale.setOperation(op(Kind::Scale, [](auto& o) { o.amount = 4; }));
    EXPECT_EQ(field<QComboBox>(scale, "Method")->currentText(), "4× blocks");
}

TEST(TransformDialog, TheColourDialogCancelledKeepsTheColour) {
    TfrmTransform dialog(selection(), Codes, Kind::Shadow, 1, Background::custom(Backdrop));
    // 0x0421 is 1 in each channel, the darkest grey. A shadow of word 0 would be transparent.
    EXPECT_EQ(field<QPushButton>(dialog, "Colour")->text(), "0x0421");
    {
        test::ModalScript script;
        script.cancel();
        field<QPushButton>(dialog, "Colour")->click();
        // ASSERT leaves the test on failure, so seen()[0] is read only when there is an entry.
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].objectName, "ColourDialog");
    }
    EXPECT_EQ(dialog.operation().colour, 0x0421);
    EXPECT_EQ(field<QPushButton>(dialog, "Colour")->text(), "0x0421");
}

TEST(TransformDialog, RecolouringIsNotOneOfItsKinds) {
    // The constructor itself refuses the kind, so no dialog without fields for it can come into
    // being.
    EXPECT_THROW(TfrmTransform(selection(), Codes, Kind::Recolour, 1, Background()),
                 std::invalid_argument);
}

// A glyph 250 wide padded past 255: the message of the first glyph too large, no After row,
// and neither OK nor Enter accepts, until the value fits again.
TEST(TransformDialog, AResultTooLargeIsShownAndCannotBeAccepted) {
    std::vector<TCharacter> glyphs = selection();
    // 250 + 6 is 256, one more than the eight bits of a width hold, while 250 + 5 is 255 and just
    // fits. The two values set below lie on either side of that limit.
    glyphs.push_back(glyph(250, 1, std::vector<uint16_t>(250, Red)));
    const std::vector<int> codes = {'A', 'o', '-', 'W'};
    TfrmTransform dialog(glyphs, codes, Kind::Pad, 1, Background::custom(Backdrop));
    // Shown for real, since the checks on Enter ask whether the dialog is still visible
    // afterwards.
    dialog.show();
    QSpinBox* right = field<QSpinBox>(dialog, "Right");
    right->setFocus();
    right->setValue(6);

    const GlyphOperation tooWide = op(Kind::Pad, [](auto& o) { o.right = 6; });
    // Taken from the exception itself, so the label is held to the very words TransformGlyphs()
    // gives and the test needs no copy of them.
    std::string message;
    try {
        TransformGlyphs(glyphs, codes, {tooWide});
    } catch (const GlyphTooLargeError& e) {
        EXPECT_EQ(e.code, 'W');
        message = e.what();
    }
    // If nothing was thrown the message stays empty, and since every text contains an empty string
    // the check of the label would pass without proving anything.
    ASSERT_FALSE(message.empty());
    auto* problem = field<QLabel>(dialog, "Problem");
    EXPECT_FALSE(problem->isHidden());
    EXPECT_TRUE(problem->text().contains(QString::fromStdString(message)))
        << problem->text().toStdString();
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    EXPECT_TRUE(strip(dialog, "After")->isHidden());
    EXPECT_FALSE(strip(dialog, "Before")->isHidden());
    // The key goes to the spin box, as it would while a value is being typed. With OK disabled,
    // Enter must leave the dialog open.
    QTest::keyClick(right, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    // Going back within the limit has to undo all of the error state: the message, the disabled
    // button and the hidden row.
    right->setValue(5);
    EXPECT_TRUE(problem->isHidden());
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    EXPECT_FALSE(strip(dialog, "After")->isHidden());
    EXPECT_EQ(shows(*strip(dialog, "After"), 1,
                    TransformGlyphs(glyphs, codes, {op(Kind::Pad, [](auto& o) { o.right = 5; })}),
                    1),
              "");
    QTest::keyClick(right, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A screen ratio and a zoom, with the side of the square they must give.
struct RatioCase {
    qreal ratio;
    int zoom;
    // The product of ratio and zoom, rounded down: 1.25 × 3 is 3.75 and gives 3, 1.5 × 1 gives 1,
    // and 1.5 × 2 gives exactly 3.
    int side; // device pixels on a side of a glyph pixel
};

void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.ratio << " zoom " << c.zoom;
}

class TransformPreviewPixels : public testing::TestWithParam<RatioCase> {};

// Both rows at the ratios of common screens: whole squares, never blended, never uneven.
TEST_P(TransformPreviewPixels, EachGlyphPixelIsAWholeSquareOfDevicePixels) {
    const auto [ratio, zoom, side] = GetParam();
    TfrmTransform dialog(selection(), Codes, Kind::Outline, zoom, Background::custom(Backdrop));
    EXPECT_EQ(shows(*strip(dialog, "Before"), ratio, selection(), side), "");
    // No field is set, so the After row is compared with what the operation makes as the dialog
    // opens.
    EXPECT_EQ(shows(*strip(dialog, "After"), ratio,
                    TransformGlyphs(selection(), Codes, {dialog.operation()}), side),
              "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, TransformPreviewPixels,
                         testing::Values(RatioCase{1, 1, 1}, RatioCase{1.25, 3, 3},
                                         RatioCase{1.5, 1, 1}, RatioCase{1.5, 2, 3},
                                         RatioCase{2, 1, 2}, RatioCase{2, 3, 6}),
                         [](const auto& info) {
                             // A test name cannot hold a decimal point, so the ratio is written as
                             // a percentage: 1.25 at zoom 3 becomes Percent125Zoom3. The zoom
                             // keeps the two cases at 1.5 apart.
                             return "Percent" +
                                    std::to_string(std::lround(info.param.ratio * 100)) + "Zoom" +
                                    std::to_string(info.param.zoom);
                         });

} // namespace
} // namespace glyvern
