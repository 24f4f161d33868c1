// View > Background on the grid and in the preview, and View > Preview following the font.
#include "glyph_fixture.h"

#include "support/child_process.h"
#include "ui/Background.h"
#include "ui/Preview.h"
#include "ui_Preview.h"

#include <QColorDialog>
#include <QListWidget>
#include <QPlainTextEdit>

namespace glyvern::test {
namespace {

// Glyph 0 (' ') of every set is 2 × 1: white, then a transparent word 0. Glyph 33 ('A') is
// 3 × 2 of colour 0x0421 × (set + 1); the label cell of '!' holds no glyph.
TFontSets previewSets() {
    // 0x0421 has a one in each five-bit channel of the RGB555 word, so set n gets grey level n +
    // 1: set 4 gives 0x14A5, a five in each. Levels 1 to 10 never carry into the next channel, so
    // the colour of an 'A' tells which set it came from.
    return makeSets([](int set, int index, TCharacter& glyph) {
        if (index == 0)
            setGlyph(glyph, 2, 1, {0x7FFF, 0x0000});
        if (index == 'A' - 32)
            setGlyph(glyph, 3, 2,
                     std::vector<uint16_t>(6, static_cast<uint16_t>(0x0421 * (set + 1))));
    });
}

class PreviewTest : public GlyphGridTest {
protected:
    void SetUp() override { loadSets(previewSets()); }

    // Finds the menu action by an object name that ends in the number of the Kind, so the enum's
    // values and the names of the actions must stay in step. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void choose(Background::Kind kind) {
        auto* item =
            form.findChild<QAction*>(QStringLiteral("miBackground%1").arg(static_cast<int>(kind)));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    // Triggers the menu item first, because form.frmPreview is dereferenced right after and must
    // point to a window by then.
    TfrmPreview& preview() {
        form.miPreview->trigger();
        return *form.frmPreview;
    }

    // Clicks at the centre of the item's rectangle, which is in viewport coordinates, so the event
    // goes to the viewport and not to the list itself.
    void clickSet(int set) {
        QListWidget& list = *form.ui->FontNum;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(set)).center());
        ASSERT_EQ(form.CurrentSet, set);
    }
};

struct BackgroundCase {
    Background::Kind kind;
    QColor at10, at51; // pixels (1, 0) and (5, 1) of cell 0, where glyph 0 leaves word 0
};

TEST_F(PreviewTest, BackgroundChoicesReachTheGridCellsAndThePreview) {
    // Two points are needed to tell the checkerboard from a plain colour: (1, 0) falls in a light
    // square and (5, 1) in a dark one. The plain backgrounds expect the same colour at both.
    const BackgroundCase cases[] = {
        {Background::Kind::Black, Qt::black, Qt::black},
        {Background::Kind::Grey, QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
        {Background::Kind::Checkerboard, Background::CheckerLight, Background::CheckerDark},
    };
    TfrmPreview& window = preview();
    // A lone space at zoom 1 makes the picture exactly glyph 0, 2 × 1, so its pixel (1, 0) is the
    // transparent word, as in the grid.
    window.ui->Text->setPlainText(QStringLiteral(" "));
    window.ui->Zoom->setValue(1);
    for (const BackgroundCase& c : cases) {
        choose(c.kind);
        const QImage grid = clientImage();
        EXPECT_EQ(grid.pixelColor(0, 0), QColor(Qt::white)) << static_cast<int>(c.kind);
        EXPECT_EQ(grid.pixelColor(1, 0), c.at10) << static_cast<int>(c.kind);
        // Checked on the grid only, as (5, 1) lies outside the 2 × 1 picture of the preview.
        EXPECT_EQ(grid.pixelColor(5, 1), c.at51) << static_cast<int>(c.kind);
        const QImage picture = window.picture();
        ASSERT_EQ(picture.size(), QSize(2, 1));
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(1, 0), c.at10) << static_cast<int>(c.kind);
    }

    // Custom... takes the colour the dialog ends with; a cancel keeps the last choice.
    {
        // The answer must be in place before choose(), which opens the dialog and comes back once
        // it is closed.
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
    EXPECT_EQ(form.background().colour(), QColor(0x12, 0x34, 0x56));
}

TEST_F(PreviewTest, WhiteIsTheGridAsItWasAndLabelsStayReadable) {
    // Taken before any choice, so it holds the background the form starts with. Going through
    // black in between means that choosing White has something to restore.
    const QImage before = clientImage();
    choose(Background::Kind::Black);
    const QImage black = clientImage();
    choose(Background::Kind::White);
    EXPECT_EQ(clientImage(), before);

    // The label of '!' (cell 1, no glyph) on black: pixels other than black, all silver.
    const QRect cell = grid().cellRect(1, 0);
    // The cell has no glyph, so whatever is not background belongs to the label. Exact equality
    // with Silver also rules out blended edges.
    int label = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor p = black.pixelColor(x, y);
            if (p != QColor(Qt::black)) {
                ++label;
                EXPECT_EQ(p, Silver) << x << ", " << y;
            }
        }
    }
    // A cell with no label at all would pass the loop without one comparison; this count makes
    // sure that text was there.
    EXPECT_GT(label, 4);

    // On the checkerboard silver would vanish into the light grey squares: a darker grey.
    EXPECT_EQ(Background(Background::Kind::Checkerboard).labelColour(), Background::DarkLabel);
    // The rule holds for custom colours too: the light 0xC8 grey gets the dark label, while the
    // 0x80 grey below keeps silver.
    EXPECT_EQ(Background::custom(QColor(0xC8, 0xC8, 0xC8)).labelColour(), Background::DarkLabel);
    EXPECT_EQ(Background(Background::Kind::Grey).labelColour(), Silver);
}

TEST_F(PreviewTest, FollowsEditsUndoAndTheSetOnShow) {
    TfrmPreview& window = preview();
    window.ui->Text->setPlainText(QStringLiteral("A"));
    window.ui->Zoom->setValue(1);
    const QImage original = window.picture();
    ASSERT_EQ(original.size(), QSize(3, 2));
    EXPECT_EQ(original.pixelColor(0, 0), colourOf(0x0421));

    import(); // glyph 33 of set 0 becomes a 4 × 3 picture
    // The window is not opened again after the import or the undo; its picture has to follow the
    // document by itself.
    EXPECT_EQ(window.picture().size(), QSize(4, 3));
    form.findChild<QAction*>(QStringLiteral("miUndo"))->trigger();
    EXPECT_EQ(window.picture(), original);

    clickSet(4);
    EXPECT_EQ(window.layout().lines.at(0).set, 4);
    // 0x0421 × 5 is 0x14A5, the colour only set 4 has.
    EXPECT_EQ(window.picture().pixelColor(0, 0), colourOf(0x0421 * 5));

    window.ui->AllSets->setChecked(true);
    // One line of text gives one layout line per set, in set order. The count is asserted first
    // because the loop indexes all ten.
    ASSERT_EQ(window.layout().lines.size(), 10u);
    for (int set = 0; set < 10; ++set)
        EXPECT_EQ(window.layout().lines[static_cast<size_t>(set)].set, set);
}

TEST_F(PreviewTest, MissingCharactersAndEmptyText) {
    TfrmPreview& window = preview();
    // U+2713 has no glyph in the font, and the status must name it by its code point.
    window.ui->Text->setPlainText(QStringLiteral("A\u2713"));
    EXPECT_TRUE(window.ui->Status->text().contains(QStringLiteral("U+2713")))
        << window.ui->Status->text().toStdString();
    // Empty text leaves a null picture, so there is nothing to copy and the button is off.
    window.ui->Text->setPlainText(QString());
    EXPECT_TRUE(window.picture().isNull());
    EXPECT_FALSE(window.ui->CopyImage->isEnabled());
}

TEST_F(PreviewTest, TheToolsPictureIsTheWindows) {
    // Each setting made here has its counterpart among the tool's arguments below; a change to one
    // side needs the same change to the other. Index 1 of Align stands for "top", and the custom
    // colour is #204060.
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
    // The check mark is spelt as its UTF-8 bytes, E2 9C 93. The literal is split after \x93
    // because a hex escape takes every hex digit that follows, and the 'A' would become part of
    // it.
    ChildProgram tool({GLYVERN_CLI, "render-text", dir.file("Fonts.mul"), "all",
                       "A A\n\xE2\x9C\x93"
                       "A",
                       out, "--zoom", "3", "--spacing", "2", "--align", "top", "--background",
                       "#204060"});
    const ChildResult result = tool.wait();
    ASSERT_EQ(result.status, 0) << result.err;
    const QImage written(QString::fromStdString(out));
    ASSERT_FALSE(written.isNull());
    // QImage equality also compares the pixel format, so the image read from the PNG is brought to
    // RGB32 first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), window.picture());

    // Save image... writes the same picture.
    {
        ModalScript script;
        // The name is chosen without an extension, and the file is then expected as window.png.
        script.chooseFile(path("window"));
        window.ui->SaveImage->click();
    }
    EXPECT_EQ(QImage(path("window.png")).convertToFormat(QImage::Format_RGB32), window.picture());
}

} // namespace
} // namespace glyvern::test
