// Save BMP and Load BMP through the main window, with the shared dialogs answered by the test:
// the exported bytes, the extension rule, imports of every kind, every failure, and what the
// commands leave in the shared dialogs.
#include "glyph_fixture.h"

#include "platform/bitmap.h"
#include "support/bmp_fixtures.h"
#include "support/system_errors.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include <cstring>
#include <filesystem>
#include <functional>

namespace glyvern::test {
namespace {

// The system's reason for a name in a folder that is not there, as messages show it.
QString missingReason() {
    return QString::fromStdString(missingFolderReason());
}

// The glyph the commands are tried on: cell (1, 2), character 'A'; its rows from the top, with
// bit 15 set in one word.
constexpr int Cell = 33;
const std::vector<uint16_t> Words = {0x7C00, 0x8001, 0x001F,  // red, blue + bit 15, blue
                                     0x03E0, 0x7FFF, 0x0000}; // green, white, black

class GlyphCommandsTest : public GlyphGridTest {
protected:
    void SetUp() override {
        GlyphGridTest::SetUp();
        loadSets(makeSets([](int set, int index, TCharacter& glyph) {
            if (index == Cell)
                setGlyph(glyph, 3, 2, Words);
            glyph.Extra = static_cast<uint8_t>(set + 1);
            if (set == 2 && index == 40) // a glyph without pixels: 0 × 0
                glyph.Extra = 0x77;
        }));
        grid().setSelection(Cell % 16, Cell / 16);
    }

    const TCharacter& glyph(int index = Cell) {
        return form.Sets[form.CurrentSet]->Characters[index];
    }

    void saveBmp(const QString& name) {
        ModalScript script;
        script.chooseFile(name);
        form.ui->SaveBMP->trigger();
    }

    void loadBmp(const QString& name) {
        ModalScript script;
        script.chooseFile(name);
        form.ui->LoadBMP->trigger();
    }

    QString writePicture(const std::string& name, const std::vector<uint8_t>& bytes) {
        writeBytes(dir.file(name), bytes);
        return path(name);
    }

    // The window's visible state as the commands may change it.
    struct State {
        uint8_t width, height, extra;
        PixelWords pixels;
        bool modified, save, saveAs;
        friend bool operator==(const State&, const State&) = default;
    };
    State state() {
        const TCharacter& c = glyph();
        return {c.Width,
                c.Height,
                c.Extra,
                c.Pixels,
                form.Modified,
                form.ui->miSave->isEnabled(),
                form.ui->miSaveAs->isEnabled()};
    }
};

void appendLe(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

TEST_F(GlyphCommandsTest, SaveBmpWritesTheGlyphAsA16BitPictureAndChangesNothing) {
    const State before = state();
    saveBmp(path("A.bmp"));
    const std::vector<uint8_t> file = readBytes(dir.file("A.bmp"));

    // 3 words a row, padded to 8 bytes; 2 rows, the bottom one first.
    std::vector<uint8_t> expected = {'B', 'M'};
    appendLe(expected, 54 + 16, 4);
    appendLe(expected, 0, 4);
    appendLe(expected, 54, 4);
    for (const uint32_t field : {40u, 3u, 2u})
        appendLe(expected, field, 4);
    appendLe(expected, 1, 2);
    appendLe(expected, 16, 2);
    for (const uint32_t field : {0u, 16u, 0u, 0u, 0u, 0u})
        appendLe(expected, field, 4);
    for (const int row : {1, 0}) {
        for (int x = 0; x < 3; ++x)
            appendLe(expected, Words[static_cast<size_t>(row * 3 + x)], 2);
        appendLe(expected, 0, 2);
    }
    ASSERT_EQ(file.size(), expected.size());
    for (size_t i = 0; i < file.size(); ++i) {
        const bool fill = i == 54 + 6 || i == 54 + 7 || i == 54 + 14 || i == 54 + 15;
        if (!fill) {
            EXPECT_EQ(file[i], expected[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(state(), before);
}

TEST_F(GlyphCommandsTest, SaveBmpOfAGlyphWithoutPixelsWritesAnEmptyFile) {
    grid().setSelection(40 % 16, 40 / 16);
    saveBmp(path("empty.bmp"));
    ASSERT_TRUE(fileExists(dir.file("empty.bmp")));
    EXPECT_TRUE(readBytes(dir.file("empty.bmp")).empty());
}

struct ExtensionCase {
    const char* name;
    const char* typed;   // in the test's folder
    const char* written; // likewise
};

// Windows drops a name's trailing dots.
#ifdef _WIN32
constexpr const char* NameEndingInADot = "a";
#else
constexpr const char* NameEndingInADot = "a.";
#endif

class SaveBmpExtension : public GlyphCommandsTest,
                         public testing::WithParamInterface<ExtensionCase> {};

TEST_P(SaveBmpExtension, IsAddedOnlyToANameWithoutOne) {
    std::filesystem::create_directory(dir.file("fonts.d"));
    saveBmp(path(GetParam().typed));
    const std::string written = dir.file(GetParam().written);
    ASSERT_TRUE(fileExists(written)) << written;
    EXPECT_EQ(readBytes(written).size(), 70u);
    // nothing else was written
    std::vector<std::string> expected = {"Fonts.mul", "fonts.d"};
    if (std::string(GetParam().written).find('/') == std::string::npos)
        expected.push_back(GetParam().written);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveBmpExtension,
    testing::Values(ExtensionCase{"NoExtension", "a", "a.bmp"},
                    ExtensionCase{"OtherExtension", "a.txt", "a.txt"},
                    ExtensionCase{"EndsInADot", "a.", NameEndingInADot},
                    ExtensionCase{"TwoDots", "a.b.c", "a.b.c"},
                    ExtensionCase{"UpperCaseBmp", "A.BMP", "A.BMP"},
                    ExtensionCase{"DotOnlyInTheFolder", "fonts.d/a", "fonts.d/a.bmp"},
                    ExtensionCase{"ExtensionInTheFolderToo", "fonts.d/a.txt", "fonts.d/a.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphCommandsTest, LoadBmpOfA24BitPictureReducesColoursAndBlackBecomesTransparent) {
    // 0x070707 is not black, but nothing of it survives the reduction to 5 bits.
    const QString picture = writePicture(
        "rgb.bmp", bmp24(3, 2, {0xFF0000, 0x000000, 0x123456, 0x070707, 0xFFFFFF, 0x0000FF}));
    loadBmp(picture);
    const TCharacter& c = glyph();
    EXPECT_EQ(c.Width, 3);
    EXPECT_EQ(c.Height, 2);
    EXPECT_EQ(c.Pixels, (std::vector<uint16_t>{0x7C00, 0x0000, 0x08CA, 0x0000, 0x7FFF, 0x001F}));
    EXPECT_EQ(c.Extra, 0); // the glyph had pixels, so its third byte goes
    EXPECT_TRUE(form.Modified);
    EXPECT_TRUE(form.ui->miSave->isEnabled());

    const QImage image = clientImage();
    const QPoint origin = grid().cellRect(Cell % 16, Cell / 16).topLeft();
    EXPECT_EQ(image.pixelColor(origin), colourOf(0x7C00));
    EXPECT_EQ(image.pixelColor(origin + QPoint(1, 0)), window());
    EXPECT_EQ(image.pixelColor(origin + QPoint(2, 0)), colourOf(0x08CA));
    EXPECT_EQ(image.pixelColor(origin + QPoint(0, 1)), window());
}

TEST_F(GlyphCommandsTest, LoadBmpOfAnotherSizeGivesTheGlyphThePicturesSize) {
    std::vector<uint16_t> words(5 * 7);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(0x8000 | (i * 0x0123));
    loadBmp(writePicture("big.bmp", bmp16(5, 7, words)));
    EXPECT_EQ(glyph().Width, 5);
    EXPECT_EQ(glyph().Height, 7);
    EXPECT_EQ(glyph().Pixels, words); // a 16-bit picture is taken unconverted, bit 15 included
}

TEST_F(GlyphCommandsTest, LoadBmpOfAnEmptyFileEmptiesTheGlyphAndCountsAsAnImport) {
    loadBmp(writePicture("empty.bmp", {}));
    EXPECT_EQ(glyph().Width, 0);
    EXPECT_EQ(glyph().Height, 0);
    EXPECT_TRUE(glyph().Pixels.empty());
    EXPECT_TRUE(form.Modified);
    EXPECT_TRUE(form.ui->miSave->isEnabled());
}

TEST_F(GlyphCommandsTest, ExportedPictureImportsBackToTheSameWordsAndStillMarksTheFile) {
    saveBmp(path("A.bmp"));
    loadBmp(path("A.bmp"));
    EXPECT_EQ(glyph().Width, 3);
    EXPECT_EQ(glyph().Height, 2);
    EXPECT_EQ(glyph().Pixels, Words);
    EXPECT_EQ(glyph().Extra, 0);
    EXPECT_TRUE(form.Modified);
    EXPECT_TRUE(form.ui->miSave->isEnabled());
}

TEST_F(GlyphCommandsTest, ImportIntoAGlyphWithoutPixelsKeepsItsThirdByte) {
    form.ui->FontNum->setCurrentRow(2); // as the user picks set 2
    ASSERT_EQ(form.CurrentSet, 2);
    grid().setSelection(40 % 16, 40 / 16);
    loadBmp(writePicture("one.bmp", bmp16(1, 1, {0x1234})));
    EXPECT_EQ(glyph(40).Pixels, std::vector<uint16_t>{0x1234});
    EXPECT_EQ(glyph(40).Extra, 0x77);
}

TEST_F(GlyphCommandsTest, ImportedGlyphIsRedrawnAndTheOthersAreNot) {
    clientImage(); // every glyph image made once
    loadBmp(writePicture("one.bmp", bmp16(1, 1, {0x001F})));
    const QImage image = clientImage();
    EXPECT_EQ(image.pixelColor(grid().cellRect(Cell % 16, Cell / 16).topLeft()), colourOf(0x001F));
    EXPECT_EQ(image.pixelColor(grid().cellRect(Cell % 16, Cell / 16).topLeft() + QPoint(2, 0)),
              window()); // the old, wider glyph is gone
}

TEST_F(GlyphCommandsTest, CancelledLoadBmpRepaintsAndChangesNothing) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    const State before = state();
    int paints = 0;
    struct Counter : QObject {
        int& paints;
        explicit Counter(int& p) : paints(p) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter(paints);
    grid().installEventFilter(&counter);
    {
        ModalScript script;
        script.cancel();
        form.ui->LoadBMP->trigger();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }));
    EXPECT_EQ(state(), before);
}

struct FailureCase {
    const char* name;
    std::function<std::vector<uint8_t>()> picture; // no picture: a file that is not there
    const char* message;                           // %1 stands for the path
};

std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

class LoadBmpFailure : public GlyphCommandsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(LoadBmpFailure, ShowsItsMessageAndChangesNothing) {
    const FailureCase& c = GetParam();
    // Modified and Save both ways: as after a load, and as after an earlier import
    for (const bool earlierImport : {false, true}) {
        if (earlierImport)
            import();
        ASSERT_EQ(form.Modified, earlierImport);
        const State before = state();
        const std::string name = std::string(c.name) + ".bmp";
        if (c.picture)
            writeBytes(dir.file(name), c.picture());
        ModalScript script;
        script.chooseFile(path(name)).press("OK");
        form.ui->LoadBMP->trigger();
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_EQ(script.seen()[1].objectName, "ErrorBox");
        EXPECT_EQ(script.seen()[1].text, QString::fromUtf8(c.message).replace("%1", path(name)));
        EXPECT_EQ(state(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LoadBmpFailure,
    testing::Values(
        FailureCase{"NotBM",
                    [] {
                        auto bytes = bmp24(2, 2, {1, 2, 3, 4});
                        bytes[0] = 'X';
                        return bytes;
                    },
                    "Bitmap image is not valid."},
        FailureCase{"PlanesNot1", [] { return BmpBuilder(2, 2).planes(2).bytes(); },
                    "Bitmap image is not valid."},
        FailureCase{"OneByte", [] { return std::vector<uint8_t>{'B'}; }, "Stream read error."},
        FailureCase{"ThirteenBytes",
                    [] {
                        return cut(bmp24(2, 2, {1, 2, 3, 4}), 13);
                    },
                    "Stream read error."},
        FailureCase{"CutInsideTheMasks",
                    [] {
                        return cut(BmpBuilder(2, 2)
                                       .bitsPerPixel(16)
                                       .masks(0x7C00, 0x03E0, 0x001F)
                                       .pixels({1, 2, 3, 4})
                                       .bytes(),
                                   14 + 40 + 6);
                    },
                    "Stream read error."},
        FailureCase{"CutInsideTheColourTable",
                    [] {
                        return cut(BmpBuilder(2, 2)
                                       .bitsPerPixel(8)
                                       .palette(std::vector<uint32_t>(256, 0x123456))
                                       .pixels({1, 2, 3, 4})
                                       .bytes(),
                                   14 + 40 + 100);
                    },
                    "Stream read error."},
        FailureCase{"Missing", nullptr, "Cannot open file %1."},
        FailureCase{"TooWide", [] { return bmp24(256, 1, std::vector<uint32_t>(256, 0xFF)); },
                    "Picture is 256 × 1 pixels; a glyph can be at most 255 × 255."},
        FailureCase{"TooTall", [] { return bmp24(1, 300, std::vector<uint32_t>(300, 0xFF)); },
                    "Picture is 1 × 300 pixels; a glyph can be at most 255 × 255."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphCommandsTest, SaveBmpThatCannotCreateItsFileShowsWhyAndChangesNothing) {
    const State before = state();
    const QString target = path("no such folder/A.bmp");
    // The dialog resolves a folder it cannot enter against the one it shows.
    form.SaveDialog().setDirectory(QString::fromStdString(dir.path()));
    ModalScript script;
    script.chooseFile(target).press("OK");
    form.ui->SaveBMP->trigger();
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].text, "Cannot create file " + target + ": " + missingReason() + ".");
    EXPECT_EQ(state(), before);
}

TEST_F(GlyphCommandsTest, MenuCommandsActOnTheCellThatWasRightClicked) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QMenu& menu = *form.PopupMenu;
    const auto choose = [&](QAction* command, const QString& file, int column, int row) {
        grid().setSelection(0, 0);
        press(Qt::RightButton, column * 36 + 10, row * 36 + 20);
        ASSERT_TRUE(menu.isVisible());
        ModalScript script;
        script.chooseFile(file);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(command).center());
        EXPECT_FALSE(menu.isVisible());
    };

    choose(form.ui->SaveBMP, path("A.bmp"), Cell % 16, Cell / 16);
    EXPECT_EQ(readBytes(dir.file("A.bmp")).size(), 70u); // glyph 33, not the 0 × 0 glyph 0

    const QString one = writePicture("one.bmp", bmp16(1, 1, {0x4321}));
    choose(form.ui->LoadBMP, one, 5, 3);
    EXPECT_EQ(form.SelectedCharacter(), 53);
    EXPECT_EQ(glyph(53).Pixels, std::vector<uint16_t>{0x4321});
    EXPECT_EQ(glyph(0).Width, 0);
}

// What a file dialog offers when it opens: its filters and the file it proposes, as a path.
ModalScript::Seen offered(const std::function<void()>& command) {
    ModalScript script;
    script.cancel();
    command();
    return script.seen().at(0);
}

TEST_F(GlyphCommandsTest, SharedDialogsKeepTheirFiltersAndRememberFontsAndPicturesApart) {
    // entries as the dialog holds them: the text, then its patterns
    const QStringList bmp = {"BMP picture (*.bmp) (*.bmp)"};
    const QStringList pictures = {"Pictures (*.bmp *.png) (*.bmp *.png)",
                                  "BMP picture (*.bmp) (*.bmp)", "PNG picture (*.png) (*.png)"};
    const QStringList font = {"Fonts.mul (Fonts.mul)", "All files (*.*) (*)"};
    const QString fontPath = path("Fonts.mul");
    const auto saveBmpOffer = [&] { return offered([&] { form.ui->SaveBMP->trigger(); }); };

    // Save BMP proposes the glyph's own name ('A' is code 65) in the font's folder, also right
    // after Save as... chose the font file.
    EXPECT_EQ(saveBmpOffer().fileName, path("065.bmp"));
    EXPECT_EQ(saveBmpOffer().nameFilters, bmp);
    {
        ModalScript script;
        script.chooseFile(fontPath);
        form.ui->miSaveAs->trigger();
        EXPECT_EQ(script.seen().at(0).fileName, fontPath);
        EXPECT_EQ(script.seen().at(0).nameFilters, font);
    }
    EXPECT_EQ(saveBmpOffer().fileName, path("065.bmp"));

    // The folder of the last picture is where the next picture command starts.
    QDir(QString::fromStdString(dir.path())).mkdir("pictures");
    saveBmp(path("pictures/x"));
    EXPECT_TRUE(fileExists(dir.file("pictures/x.bmp")));
    grid().setSelection(2, 2); // 'B'
    EXPECT_EQ(saveBmpOffer().fileName, path("pictures/066.bmp"));
    EXPECT_EQ(form.SaveDialog().nameFilters(), bmp);

    // Load BMP proposes the last picture; it leaves its filter (BMP and PNG) in the open dialog.
    {
        ModalScript script;
        script.chooseFile(path("pictures/x.bmp"));
        form.ui->LoadBMP->trigger();
        EXPECT_EQ(script.seen().at(0).nameFilters, pictures);
        EXPECT_EQ(script.seen().at(0).fileName, path("pictures/x.bmp"));
    }
    EXPECT_EQ(form.OpenDialog().nameFilters(), pictures);

    // The font commands propose the font again, never the picture.
    {
        ModalScript script;
        script.press("&No").cancel(); // the import left changes to keep or drop first
        form.ui->miLoad->trigger();
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_EQ(script.seen()[1].nameFilters, font);
        EXPECT_EQ(script.seen()[1].fileName, fontPath);
    }
    EXPECT_EQ(offered([&] { form.ui->miSaveAs->trigger(); }).fileName, fontPath);
    {
        ModalScript script;
        script.cancel();
        form.ui->LoadBMP->trigger();
        EXPECT_EQ(script.seen().at(0).fileName, path("pictures/x.bmp"));
    }
}

// The open font file under any name that leads to it: Save BMP writes nothing there.
TEST_F(GlyphCommandsTest, SaveBmpRefusesToReplaceTheOpenFontFile) {
    const std::string font = dir.file("Fonts.mul");
    namespace fs = std::filesystem;
    fs::create_hard_link(font, dir.file("hard-link.mul"));
    std::vector<QString> names{path("Fonts.mul"), path("hard-link.mul"),
                               path("pictures/../Fonts.mul")};
    // Windows lets only some users make symbolic links.
    std::error_code noLink;
    fs::create_symlink(font, dir.file("symbolic-link.mul"), noLink);
    if (!noLink)
        names.push_back(path("symbolic-link.mul"));
    const std::vector<uint8_t> bytes = readBytes(font);
    const State before = state();
    for (const QString& name : names) {
        QDir(QString::fromStdString(dir.path())).mkdir("pictures");
        ModalScript script;
        script.chooseFile(name).press("OK");
        form.ui->SaveBMP->trigger();
        ASSERT_EQ(script.seen().size(), 2u) << name.toStdString();
        EXPECT_TRUE(script.seen()[1].text.endsWith(
            " is the open font file; choose another name for the picture."))
            << script.seen()[1].text.toStdString();
        EXPECT_EQ(readBytes(font), bytes) << name.toStdString();
        EXPECT_EQ(state(), before);
    }
    // The next picture command proposes a picture, not the font.
    EXPECT_EQ(offered([&] { form.ui->SaveBMP->trigger(); }).fileName, path("065.bmp"));
}

} // namespace
} // namespace glyvern::test
