// View > Background on the grid and in the preview, View > Preview following the font, and the
// preview's lines of a compared font.
#include "glyph_fixture.h"

#include "document/font_comparison.h"
#include "document/font_document.h"
#include "fonts/glyph_change.h"
#include "support/child_process.h"
#include "ui/preview/Preview.h"
#include "ui/shared/Background.h"
#include "ui_Preview.h"

#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <utility>

namespace glyvern::test {
namespace {

// Glyph 0 (' ') of every set is 2 × 1: white, then a transparent word 0. Glyph 33 ('A') is
// 3 × 2 of colour 0x0421 × (set + 1); the label cell of '!' holds no glyph.
TFontSets previewSets() {
    // Glyph indexes are character codes less 32, so ' ' is index 0 and 'A' is 65 - 32 = 33. The
    // callback gives a size to these two glyphs alone and leaves any other as makeSets hands it
    // over.
    return makeSets([](int set, int index, TCharacter& glyph) {
        if (index == 0)
            setGlyph(glyph, 2, 1, {0x7FFF, 0x0000});
        // The factor makes the set readable from a single pixel. 0x0421 holds a 1 in each five-bit
        // channel, so set 9 gives 0x294A, a 10 in each, with no carry from one channel into the
        // next.
        if (index == 'A' - 32)
            setGlyph(glyph, 3, 2,
                     std::vector<uint16_t>(6, static_cast<uint16_t>(0x0421 * (set + 1))));
    });
}

class PreviewTest : public GlyphGridTest {
protected:
    void SetUp() override { loadSets(previewSets()); }

    // Finds the menu action by the number of the enum value, so the action names and the order of
    // Background::Kind have to change together. A failed ASSERT_NE leaves this helper only; the
    // calling test runs on. For Kind::Custom a ModalScript must already be in place, because the
    // trigger opens a dialog.
    void choose(Background::Kind kind) {
        auto* item =
            form.findChild<QAction*>(QStringLiteral("miBackground%1").arg(static_cast<int>(kind)));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    // Triggers the menu action before frmPreview is dereferenced. Each call triggers it again, so
    // the tests call this once and keep the reference.
    TfrmPreview& preview() {
        form.miPreview->trigger();
        return *form.frmPreview;
    }

    void clickSet(int set) {
        QListWidget& list = *form.ui->FontNum;
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(set)).center());
        ASSERT_EQ(form.CurrentSet, set);
    }
};

struct BackgroundCase {
    Background::Kind kind;
    // Two points are needed because a checkerboard shows a different colour at each, while the
    // plain backgrounds show the same one twice.
    QColor at10, at51; // pixels (1, 0) and (5, 1) of cell 0, where glyph 0 leaves word 0
};

TEST_F(PreviewTest, BackgroundChoicesReachTheGridCellsAndThePreview) {
    const BackgroundCase cases[] = {
        {Background::Kind::Black, Qt::black, Qt::black},
        {Background::Kind::Grey, QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
        {Background::Kind::Checkerboard, Background::CheckerLight, Background::CheckerDark},
    };
    TfrmPreview& window = preview();
    // A single space selects glyph 0, and at zoom 1 one glyph pixel is one picture pixel, which
    // makes the picture exactly 2 × 1.
    window.ui->Text->setPlainText(QStringLiteral(" "));
    window.ui->Zoom->setValue(1);
    for (const BackgroundCase& c : cases) {
        choose(c.kind);
        const QImage grid = clientImage();
        // Word 0x7FFF is an opaque white, so this pixel must stay white whatever background is
        // chosen.
        EXPECT_EQ(grid.pixelColor(0, 0), QColor(Qt::white)) << static_cast<int>(c.kind);
        EXPECT_EQ(grid.pixelColor(1, 0), c.at10) << static_cast<int>(c.kind);
        // Checked on the grid alone: the preview's picture is 2 × 1 and has no pixel (5, 1).
        EXPECT_EQ(grid.pixelColor(5, 1), c.at51) << static_cast<int>(c.kind);
        const QImage picture = window.picture();
        ASSERT_EQ(picture.size(), QSize(2, 1));
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(1, 0), c.at10) << static_cast<int>(c.kind);
    }

    // Custom... takes the colour the dialog ends with; a cancel keeps the last choice.
    {
        // The script is set up before choose(), since the modal dialog holds the trigger until it
        // is answered. The cast to QColorDialog holds only because Custom is the choice that opens
        // one.
        ModalScript script;
        script.answer([](QDialog& d) {
            static_cast<QColorDialog&>(d).setCurrentColor(QColor(0x12, 0x34, 0x56));
            return int(QDialog::Accepted);
        });
        choose(Background::Kind::Custom);
    }
    EXPECT_EQ(clientImage().pixelColor(1, 0), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(window.picture().pixelColor(1, 0), QColor(0x12, 0x34, 0x56));
    {
        ModalScript script;
        script.cancel();
        choose(Background::Kind::Custom);
    }
    // The cancelled dialog must leave the colour accepted in the block before, so the two blocks
    // depend on their order.
    EXPECT_EQ(form.background().colour(), QColor(0x12, 0x34, 0x56));
}

TEST_F(PreviewTest, WhiteIsTheGridAsItWasAndLabelsStayReadable) {
    // Taken before any background is chosen, so the comparison below shows both that white is the
    // starting state and that a detour over black leaves no trace.
    const QImage before = clientImage();
    choose(Background::Kind::Black);
    const QImage black = clientImage();
    choose(Background::Kind::White);
    EXPECT_EQ(clientImage(), before);

    // The label of '!' (cell 1, no glyph) on black: pixels other than black, all silver.
    const QRect cell = grid().cellRect(1, 0);
    int label = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor p = black.pixelColor(x, y);
            // Pixels are compared exactly, so a blend of silver and black at the edge of a letter
            // would fail as well.
            if (p != QColor(Qt::black)) {
                ++label;
                EXPECT_EQ(p, Silver) << x << ", " << y;
            }
        }
    }
    // Without this count the loop would also pass on a cell where no label was drawn at all.
    EXPECT_GT(label, 4);

    // On the checkerboard silver would vanish into the light grey squares: a darker grey.
    EXPECT_EQ(Background(Background::Kind::Checkerboard).labelColour(), Background::DarkLabel);
    // A light custom colour (200 in each channel) gets the dark label, while the middle grey below
    // (128) keeps the silver one.
    EXPECT_EQ(Background::custom(QColor(0xC8, 0xC8, 0xC8)).labelColour(), Background::DarkLabel);
    EXPECT_EQ(Background(Background::Kind::Grey).labelColour(), Silver);
}

// The preview stays open throughout and the test never asks it to refresh: import, undo and a
// click on another set must each reach it by themselves.
TEST_F(PreviewTest, FollowsEditsUndoAndTheSetOnShow) {
    TfrmPreview& window = preview();
    window.ui->Text->setPlainText(QStringLiteral("A"));
    window.ui->Zoom->setValue(1);
    const QImage original = window.picture();
    ASSERT_EQ(original.size(), QSize(3, 2));
    EXPECT_EQ(original.pixelColor(0, 0), colourOf(0x0421));

    import(); // glyph 33 of set 0 becomes a 4 × 3 picture
    EXPECT_EQ(window.picture().size(), QSize(4, 3));
    form.findChild<QAction*>(QStringLiteral("miUndo"))->trigger();
    EXPECT_EQ(window.picture(), original);

    clickSet(4);
    EXPECT_EQ(window.layout().lines.at(0).set, 4);
    // Set 4 is drawn in 0x0421 × 5, so the colour proves that the glyph itself changed and not
    // just the set number in the layout.
    EXPECT_EQ(window.picture().pixelColor(0, 0), colourOf(0x0421 * 5));

    window.ui->AllSets->setChecked(true);
    // Has to be an ASSERT, because the loop indexes the lines with an unchecked operator[].
    ASSERT_EQ(window.layout().lines.size(), 10u);
    for (int set = 0; set < 10; ++set)
        EXPECT_EQ(window.layout().lines[static_cast<size_t>(set)].set, set);
}

TEST_F(PreviewTest, MissingCharactersAndEmptyText) {
    TfrmPreview& window = preview();
    // Listed as typed: small letters stay small, only the code's hex digits are capitals.
    window.ui->Text->setPlainText(QStringLiteral("A\u043C\u0438\u0440\u2713"));
    // 'A' has a glyph and is therefore absent from the list. endsWith leaves the start of the
    // status text open.
    EXPECT_TRUE(window.ui->Status->text().endsWith(
        QStringLiteral("No glyph for: \u043C (U+043C), \u0438 (U+0438), \u0440 (U+0440), "
                       "\u2713 (U+2713)")))
        << window.ui->Status->text().toStdString();
    // With no text there is no picture: picture() returns a null image and copying is disabled.
    window.ui->Text->setPlainText(QString());
    EXPECT_TRUE(window.picture().isNull());
    EXPECT_FALSE(window.ui->CopyImage->isEnabled());
}

TEST_F(PreviewTest, ManyMissingCharactersNeverWidenTheWindowAndTheTitleNamesTheFile) {
    TfrmPreview& window = preview();
    window.show();
    QCoreApplication::processEvents();
    // Read only after the events have run, so that the layout done on showing is already in the
    // width.
    const int width = window.width();
    EXPECT_EQ(window.windowTitle(), "Fonts.mul - Preview");
    QString text;
    // 300 different characters, 0x4E00 to 0x4F2B. The tooltip is searched for the last of them,
    // which a shortened list would lack.
    for (char32_t c = 0x4E00; c < 0x4E00 + 300; ++c)
        text += QString::fromUcs4(&c, 1);
    window.ui->Text->setPlainText(text);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), width);
    // The minimum must stay within the width too, or a later layout pass could still push the
    // window wider.
    EXPECT_LE(window.minimumSizeHint().width(), width);
    // The whole list is there for whoever points at it.
    EXPECT_TRUE(window.ui->Status->toolTip().contains(QStringLiteral("U+4F2B")));
    window.ui->Text->setPlainText(QStringLiteral("A"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), width);
}

// Each setting made in the window has its counterpart in the command line: all sets, zoom 3,
// spacing 2, alignment index 1 as "top" and the custom colour as #204060. A setting changed on one
// side must be changed on the other.
TEST_F(PreviewTest, TheToolsPictureIsTheWindows) {
    TfrmPreview& window = preview();
    window.ui->Text->setPlainText(QStringLiteral("A A\n\u2713A"));
    window.ui->AllSets->setChecked(true);
    window.ui->Zoom->setValue(3);
    window.ui->Spacing->setValue(2);
    window.ui->Align->setCurrentIndex(1);
    {
        ModalScript script;
        script.answer([](QDialog& d) {
            static_cast<QColorDialog&>(d).setCurrentColor(QColor(0x20, 0x40, 0x60));
            return int(QDialog::Accepted);
        });
        choose(Background::Kind::Custom);
    }
    const std::string out = dir.file("tool.png");
    // The text is the UTF-8 form of the one typed above. The literal is split after \x93 because a
    // hex escape takes in every hex digit that follows, and the 'A' would become part of it.
    ChildProgram tool({GLYVERN_CLI, "render-text", dir.file("Fonts.mul"), "all",
                       "A A\n\xE2\x9C\x93"
                       "A",
                       out, "--zoom", "3", "--spacing", "2", "--align", "top", "--background",
                       "#204060"});
    // The tool must have ended before its file is read; its error output is shown if the status is
    // not 0.
    const ChildResult result = tool.wait();
    ASSERT_EQ(result.status, 0) << result.err;
    const QImage written(QString::fromStdString(out));
    ASSERT_FALSE(written.isNull());
    // QImage equality takes the pixel format into account, so the image read from the file is
    // converted first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), window.picture());

    // Save image... writes the same picture.
    {
        ModalScript script;
        // Chosen without a suffix, yet read back as window.png: the suffix is added on the way.
        script.chooseFile(path("window"));
        window.ui->SaveImage->click();
    }
    EXPECT_EQ(QImage(path("window.png")).convertToFormat(QImage::Format_RGB32), window.picture());
}

// The font compared with previewSets(): glyph 'A' of set s is (s + 1) × 1 of red.
const uint16_t Red = 0x7C00;

TFontSets otherSets() {
    // The width tells the set: 1 pixel for set 0, 5 for set 4, 10 for set 9. The last is wider
    // than the font's own 3 pixels and so decides the width of the picture.
    return makeSets([](int set, int index, TCharacter& glyph) {
        if (index == 'A' - 32)
            setGlyph(glyph, set + 1, 1, std::vector<uint16_t>(static_cast<size_t>(set) + 1, Red));
    });
}

// A preview of one document compared with another, as the main window hands it over, writing
// "A" at 1×. With all sets and the compared lines the line of set s starts at row 7s (3 × 2),
// its compared line at 7s + 4 ((s + 1) × 1): the picture is 10 × 68.
class ComparedPreviewTest : public testing::Test {
protected:
    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes before the comparison it points to, and the comparison before the two documents
    // it was made from.
    TempDir dir;
    FontDocument mine;
    // Held by pointer so that a test can destroy this document while the window is still open.
    std::unique_ptr<FontDocument> other = std::make_unique<FontDocument>();
    std::unique_ptr<FontComparison> comparison;
    std::unique_ptr<TfrmPreview> window;

    QString write(const std::string& name, const TFontSets& sets) {
        writeBytes(dir.file(name), FontFileBytes(sets));
        return QString::fromStdString(dir.file(name));
    }

    void SetUp() override {
        mine.load(write("Fonts.mul", previewSets()));
        other->load(write("Other.mul", otherSets()));
        comparison = std::make_unique<FontComparison>(mine, *other);
        window = std::make_unique<TfrmPreview>(mine);
        window->ui->Text->setPlainText(QStringLiteral("A"));
        window->ui->Zoom->setValue(1);
        // Passes a plain pointer; the fixture keeps ownership. ComparedLines is still unchecked
        // here, so a test starts with the single line of set 0.
        window->setComparison(comparison.get());
    }

    void showComparedLines() {
        window->ui->AllSets->setChecked(true);
        window->ui->ComparedLines->setChecked(true);
    }

    // Reduces the layout to pairs of set and font, so that a whole expected sequence can be
    // compared at once.
    std::vector<std::pair<int, LineFont>> lines() const {
        std::vector<std::pair<int, LineFont>> out;
        for (const LayoutLine& line : window->layout().lines)
            out.emplace_back(line.set, line.font);
        return out;
    }

    // The expected order: each set's own line, directly followed by its compared line if these are
    // shown. That makes 20 entries with them and 10 without.
    static std::vector<std::pair<int, LineFont>> everySet(bool compared) {
        std::vector<std::pair<int, LineFont>> out;
        for (int set = 0; set < SetCount; ++set) {
            out.emplace_back(set, LineFont::Main);
            if (compared)
                out.emplace_back(set, LineFont::Compared);
        }
        return out;
    }

    // Own and compared lines alternate, so set 4's compared line is at index 2 × 4 + 1 = 9. Valid
    // only while compared lines are shown; otherwise the index points to another set's line or
    // at() throws.
    const LayoutLine& comparedLine(int set) const {
        return window->layout().lines.at(static_cast<size_t>(2 * set + 1));
    }
};

TEST_F(ComparedPreviewTest, TheCheckboxWorksWithAllSetsWhileComparing) {
    // Builds the action for a step. The inner lambda copies `on`, because the outer call has long
    // returned when the step runs.
    const auto allSets = [&](bool on) { return [&, on] { window->ui->AllSets->setChecked(on); }; };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool enabled;
        std::vector<std::pair<int, LineFont>> lines;
    };
    // The steps build on each other and cannot be reordered: the box is checked once, in the
    // third, and the later ones show that it keeps its check while it is disabled.
    const std::vector<Step> steps = {
        {"one set", [] {}, false, {{0, LineFont::Main}}},
        {"all sets, the box not yet checked", allSets(true), true, everySet(false)},
        {"checked", [&] { window->ui->ComparedLines->setChecked(true); }, true, everySet(true)},
        {"one set again", allSets(false), false, {{0, LineFont::Main}}},
        {"all sets: still checked", allSets(true), true, everySet(true)},
        {"no comparison", [&] { window->setComparison(nullptr); }, false, everySet(false)},
        {"comparing again", [&] { window->setComparison(comparison.get()); }, true, everySet(true)},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(window->ui->ComparedLines->isEnabled(), step.enabled) << step.what;
        EXPECT_EQ(lines(), step.lines) << step.what;
    }
}

TEST_F(ComparedPreviewTest, ComparedLinesAreLabelledDrawnAndCopied) {
    showComparedLines();
    const PreviewCanvas& canvas = *window->Canvas;
    EXPECT_EQ(canvas.label(window->layout().lines.at(0)), QStringLiteral("0   3 px"));
    EXPECT_EQ(canvas.label(comparedLine(0)), QStringLiteral("0 vs  1 px"));
    EXPECT_EQ(canvas.label(comparedLine(9)), QStringLiteral("9 vs  10 px"));
    // The picture must start to the right of the longest label, or "9 vs  10 px" would run into
    // it.
    EXPECT_GT(canvas.pictureLeft(),
              canvas.fontMetrics().horizontalAdvance(canvas.label(comparedLine(9))));
    // Set 4 starts at row 7 × 4 = 28; its own two rows and the gap of two put the compared line at
    // 32.
    EXPECT_EQ(comparedLine(4).top, 32);

    const QImage picture = window->picture();
    // Set 9's compared line lies at 7 × 9 + 4 = 67 and is one row high, which gives 68 rows; its
    // ten pixels give the width.
    ASSERT_EQ(picture.size(), QSize(10, 68));
    const QString status = window->ui->Status->text();
    EXPECT_TRUE(status.contains(QStringLiteral("10 × 68 pixels"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("Other.mul"))) << status.toStdString();
    EXPECT_EQ(picture.pixelColor(2, 1), colourOf(0x0421)); // set 0's own 'A'
    EXPECT_EQ(picture.pixelColor(4, 32), colourOf(Red));   // the end of set 4's compared 'A'
    // One pixel past the five of set 4's compared glyph, so only background may show here.
    EXPECT_EQ(picture.pixelColor(5, 32), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(2, 29), colourOf(0x0421 * 5)); // set 4's own 'A' above it

    // The window draws the compared lines as the picture has them.
    const QImage shown = window->Canvas->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Takes picture coordinates and turns them into pixels of the grabbed image, which has
    // devicePixelRatio pixels for each logical one. Callers add 0.5 to aim at the middle of a
    // pixel, away from its edges.
    const auto at = [&](qreal x, qreal y) {
        return shown.pixelColor(qFloor((canvas.pictureLeft() + x) * ratio), qFloor(y * ratio));
    };
    EXPECT_EQ(at(4.5, 32.5), colourOf(Red));
    EXPECT_EQ(at(5.5, 32.5), QColor(Qt::white));

    window->CopyImageClick();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    {
        ModalScript script;
        script.chooseFile(QString::fromStdString(dir.file("shown.png")));
        window->SaveImageClick();
    }
    EXPECT_EQ(
        QImage(QString::fromStdString(dir.file("shown.png"))).convertToFormat(QImage::Format_RGB32),
        picture);

    // Nor is the compared font's file written over.
    const std::vector<uint8_t> otherBytes = readBytes(dir.file("Other.mul"));
    {
        ModalScript script;
        script.chooseFile(QString::fromStdString(dir.file("Other.mul")));
        EXPECT_THROW(window->SaveImageClick(), std::exception);
    }
    // The exception alone would not prove this, as it could come after the file had been opened
    // for writing and emptied.
    EXPECT_EQ(readBytes(dir.file("Other.mul")), otherBytes);
}

TEST_F(ComparedPreviewTest, FollowsChangesToTheOtherFont) {
    showComparedLines();
    GlyphChange change;
    TCharacter green;
    setGlyph(green, 7, 1, std::vector<uint16_t>(7, 0x03E0));
    change.replace(2, 'A' - 32, green);
    // The change goes through the other document and not through the window, so the preview has to
    // learn of it from there.
    other->change(std::move(change), QStringLiteral("green"));
    EXPECT_EQ(comparedLine(2).width, 7);
    // Column 6 is the last of the new seven; the old glyph of set 2 was only three wide.
    EXPECT_EQ(window->picture().pixelColor(6, comparedLine(2).top), colourOf(0x03E0));

    other->undoStack().undo();
    EXPECT_EQ(comparedLine(2).width, 3);

    // A font loaded into the other window: its sets are compared now.
    other->load(QString::fromStdString(dir.file("Fonts.mul")));
    // The same comparison object follows the load; nothing is set up again. Both sides now hold
    // the same sets, so set 9's compared line shrinks from 10 pixels to 3.
    EXPECT_EQ(comparedLine(9).width, 3);
    EXPECT_EQ(window->picture().pixelColor(0, comparedLine(9).top), colourOf(0x0421 * 10));
    // Twenty lines of two rows with 19 gaps between them. No ten-pixel line is left, so the width
    // is back to 3.
    EXPECT_EQ(window->picture().size(), QSize(3, 10 * 2 * 2 + 19 * LineGap));
}

// The comparison ends when the other window's document goes, or stops with the comparison
// itself: the preview is the font's alone again and paints without the other font.
class PreviewComparisonEnd : public ComparedPreviewTest,
                             public testing::WithParamInterface<bool> {};

TEST_P(PreviewComparisonEnd, LeavesTheFontsOwnLines) {
    showComparedLines();
    // Either object is destroyed behind the window's back, while the window was last given a
    // pointer to the comparison. It must return to its own lines without a call to setComparison.
    if (GetParam())
        other.reset();
    else
        comparison.reset();
    EXPECT_EQ(lines(), everySet(false));
    EXPECT_FALSE(window->ui->ComparedLines->isEnabled());
    EXPECT_EQ(window->picture().size(), QSize(3, 10 * 2 + 9 * LineGap));
    EXPECT_FALSE(window->ui->Status->text().contains(QStringLiteral("Other.mul")));
    // Grabbing forces a real paint, which would reach for the other font if a compared line were
    // still held.
    EXPECT_FALSE(window->Canvas->grab().isNull());
    // The comparison has already ended by now, so this second ending must change nothing.
    window->setComparison(nullptr); // what the main window says next
    EXPECT_EQ(lines(), everySet(false));
}

INSTANTIATE_TEST_SUITE_P(Ways, PreviewComparisonEnd, testing::Values(true, false),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, hence a word for each value: true destroys the document,
                             // false the comparison.
                             return info.param ? "OtherDocumentGoes" : "ComparisonStops";
                         });

} // namespace
} // namespace glyvern::test
