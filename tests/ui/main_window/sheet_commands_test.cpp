// Save PNG, Load BMP of a PNG picture and File > Export set sheet... / Import set sheet...
// through the main window, with the dialogs answered by the test: what they write, what they
// change, the one undo step of an import, refused sheets, and the cell size an export asks for.
#include "glyph_fixture.h"

#include "fonts/glyph_sheet.h"
#include "platform/bitmap.h"
#include "platform/png_codec.h"
#include "support/bitmap_words.h"
#include "ui/dialogs/SheetCell.h"
#include "ui/shared/EditorSettings.h"
#include "ui_SheetCell.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <functional>

#include <cstring>

namespace glyvern::test {
namespace {

// This is a glyph index and not a character code: code 65 less the 32 codes before the first
// glyph. In a grid 16 wide, 33 is row 33 / 16 = 2, column 33 % 16 = 1, which is where the sheet
// tests look for it.
constexpr int Cell = 33;                                      // 'A'
// Row by row, three wide and two high. The 0x8001 shows whether a format keeps bit 15, and the
// closing 0x0000 shows that black inside a glyph is not taken for the colour outside it.
const std::vector<uint16_t> Words = {0x7C00, 0x8001, 0x001F,  // red, blue + bit 15, blue
                                     0x03E0, 0x7FFF, 0x0000}; // green, white, black

const QStringList PngFilter = {"PNG picture (*.png) (*.png)"};
// The lists are compared in order. PNG stands first for a sheet, and a name typed without an
// extension is written as PNG in the export cases below.
const QStringList SheetFilters = {"PNG picture (*.png) (*.png)", "BMP picture (*.bmp) (*.bmp)"};
const QStringList PictureFilters = {"Pictures (*.bmp *.png) (*.bmp *.png)",
                                    "BMP picture (*.bmp) (*.bmp)", "PNG picture (*.png) (*.png)"};

// Goes by the leading bytes and not by the file's name, so a BMP written under a .png name would
// be caught.
bool isPng(const std::vector<uint8_t>& bytes) {
    return hasPngSignature(bytes.data(), bytes.size());
}

Bitmap pictureFile(const std::string& path) {
    Bitmap bitmap;
    bitmap.loadFromFile(path);
    // Brings whatever depth the file was stored with to 15-bit words, so that scanLine15 and
    // words15 can compare its pixels with glyph words directly.
    bitmap.setPixelFormat(PixelFormat::Pf15Bit);
    return bitmap;
}

// Gives the words as they look after a trip through PNG, which has no place for bit 15: 0x8001
// becomes 0x0001. The argument is a copy, so Words itself stays as it is.
std::vector<uint16_t> withoutBit15(std::vector<uint16_t> words) {
    for (uint16_t& w : words)
        w &= 0x7FFF;
    return words;
}

// Every set: 'A' as Words, 'B' 2 × 2, 'C' 4 × 1, a 6 × 5 glyph at code 100 (so cells are 7 × 6
// and 'A' has room to grow), Extra bytes that must survive, bit 15 in set 2's 'B'.
class SheetCommandsTest : public GlyphGridTest {
protected:
    // Any dialog a test does not answer itself fails it instead of waiting for a person.
    ModalScript noDialogs;

    void SetUp() override {
        GlyphGridTest::SetUp();
        loadSets(makeSets([](int set, int index, TCharacter& glyph) {
            // Differs from set to set, so a glyph written into the wrong set, or an Extra byte
            // lost on the way, shows in a comparison.
            glyph.Extra = static_cast<uint8_t>(index + set);
            if (index == Cell)
                setGlyph(glyph, 3, 2, Words);
            // Set 2 alone has bit 15 in the first word (0x9111 is 0x1111 with the bit added), and
            // the last word carries the set number. An export that took another set would
            // therefore give other pixels.
            if (index == Cell + 1)
                setGlyph(glyph, 2, 2,
                         {static_cast<uint16_t>(set == 2 ? 0x9111 : 0x1111), 0x2222, 0x3333,
                          static_cast<uint16_t>(0x0400 + set)});
            if (index == Cell + 2)
                setGlyph(glyph, 4, 1, {0x4444, 0x0000, 0x5555, 0x6666});
            // Index 68. No other glyph here is as wide or as high, so this one fixes the least
            // cell at 6 + 1 by 5 + 1. With smaller glyphs alone, the 7s and 6s in the tests below
            // would all change.
            if (index == 100 - FirstCharCode)
                setGlyph(glyph, 6, 5, std::vector<uint16_t>(30, static_cast<uint16_t>(0x0842)));
        }));
        // Column first, then row: 33 gives (1, 2). Commands on the selected glyph act on 'A' until
        // a test selects another cell.
        grid().setSelection(Cell % 16, Cell / 16);
    }

    QAction& action(const char* name) {
        auto* found = form.findChild<QAction*>(QLatin1String(name));
        // A reference cannot be null, so a missing action has to throw here. GoogleTest turns the
        // exception into a failure that carries the name.
        if (!found)
            throw std::runtime_error(std::string("no action ") + name);
        return *found;
    }
    QAction& exportSheet() { return action("miExportSheet"); }
    QAction& importSheet() { return action("miImportSheet"); }

    // A set of -1 stands for the set the window shows at the time of the call, so the result
    // follows a change of the current set.
    const TCharacter& glyph(int index, int set = -1) {
        return form.Sets[set < 0 ? form.CurrentSet : set]->Characters[index];
    }

    // command with name typed into its file dialog; returns what the dialog showed.
    ModalScript::Seen choose(QAction& command, const QString& name) {
        // The script has to exist before the trigger, because the modal dialog runs inside that
        // call. If the command opened no dialog, at(0) throws and the test fails.
        ModalScript script;
        script.chooseFile(name);
        command.trigger();
        return script.seen().at(0);
    }

    using CellAnswer = std::function<int(TfrmSheetCell&)>;
    // Clicks the real button, so the dialog's own checks and handlers run, and hands back the
    // result code that the script needs as its answer.
    static int pressOk(TfrmSheetCell& dialog) {
        dialog.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    }

    // Export set sheet... to name, the cell dialog that follows answered by cell; returns what
    // the file dialog showed.
    ModalScript::Seen exportAs(const QString& name, const CellAnswer& cell = pressOk) {
        ModalScript script;
        // The answers are used in the order given: the file dialog comes first, then the cell
        // dialog. Capturing cell by reference is enough because the trigger below returns only
        // after both dialogs have closed.
        script.chooseFile(name).answer([&](QDialog& dialog) {
            auto* asked = dynamic_cast<TfrmSheetCell*>(&dialog);
            EXPECT_TRUE(asked) << "expected the cell dialog, got "
                               << dialog.windowTitle().toStdString();
            // Another kind of dialog is rejected, so the command can end and the failed
            // expectation is reported instead of the test hanging.
            return asked ? cell(*asked) : int(QDialog::Rejected);
        });
        exportSheet().trigger();
        return script.seen().at(0);
    }

    // What the commands must leave alone.
    struct Unchanged {
        // The three are compared together because each can change alone: an undo step that alters
        // no byte shows in steps, and a flag set needlessly shows in modified.
        std::vector<uint8_t> bytes;
        bool modified;
        int steps;
        friend bool operator==(const Unchanged&, const Unchanged&) = default;
    };
    Unchanged unchanged() {
        return {windowBytes(), form.Modified, form.Document.undoStack().count()};
    }
};

TEST_F(SheetCommandsTest, SavePngWritesAPngThatLoadsBackAndChangesNothing) {
    const Unchanged before = unchanged();
    const ModalScript::Seen offer = choose(action("SavePNG"), path("A"));
    EXPECT_EQ(offer.nameFilters, PngFilter);
    // The name offered is the character code in three digits, 65 as 065, and not the glyph index
    // 33.
    EXPECT_EQ(offer.fileName, path("065.png"));
    EXPECT_EQ(unchanged(), before);

    const std::vector<uint8_t> file = readBytes(dir.file("A.png")); // the extension added
    EXPECT_TRUE(isPng(file));
    const Bitmap picture = pictureFile(dir.file("A.png"));
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    EXPECT_EQ(words15(picture), withoutBit15(Words));

    // Back into another glyph: the same words, bit 15 aside.
    grid().setSelection(5, 6);
    const ModalScript::Seen load = choose(*form.ui->LoadBMP, path("A.png"));
    EXPECT_EQ(load.nameFilters, PictureFilters);
    // Column 5 of row 6 is index 101, which had no pixels before, so the size and words can only
    // have come from the picture.
    const TCharacter& loaded = glyph(6 * 16 + 5);
    EXPECT_EQ(loaded.Width, 3);
    EXPECT_EQ(loaded.Height, 2);
    EXPECT_EQ(loaded.Pixels, withoutBit15(Words));
    EXPECT_TRUE(form.Modified);
}

TEST_F(SheetCommandsTest, SavePngIsInTheGlyphMenuBeforeLoadBmp) {
    const QList<QAction*> actions = form.PopupMenu->actions();
    const qsizetype png = actions.indexOf(&action("SavePNG"));
    // indexOf gives -1 when the action is absent, and the next line would then look at entry 0.
    // The assertion stops the test before that.
    ASSERT_GE(png, 0);
    EXPECT_EQ(actions.value(png + 1), form.ui->LoadBMP);
    EXPECT_EQ(action("SavePNG").text(), "Save P&NG");
}

TEST_F(SheetCommandsTest, LoadBmpOfAPngReplacesTheGlyphAsOneUndoStep) {
    const std::vector<uint8_t> original = windowBytes();
    Bitmap picture;
    picture.setSize(5, 4);
    std::vector<uint16_t> words(20);
    // 0x0421 adds one to each of the three 5-bit channels, so word i is a grey of level i. The
    // highest, 19, stays below 31: no channel overflows and bit 15 stays clear, so PNG can hold
    // every word. Every third pixel is black, to show that black survives too.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = i % 3 == 0 ? 0 : static_cast<uint16_t>(0x0421 * i);
    // Copied line by line through scanLine15, so nothing is assumed about how the bitmap pads or
    // orders its lines in memory.
    for (int y = 0; y < 4; ++y)
        std::copy_n(words.begin() + y * 5, 5, picture.scanLine15(y));
    writeBytes(dir.file("p.png"), picture.saveToBytes(PictureFormat::Png));

    const ModalScript::Seen offer = choose(*form.ui->LoadBMP, path("p.png"));

    EXPECT_EQ(offer.nameFilters, PictureFilters);
    EXPECT_EQ(glyph(Cell).Width, 5);
    EXPECT_EQ(glyph(Cell).Height, 4);
    EXPECT_EQ(glyph(Cell).Pixels, words);
    EXPECT_EQ(glyph(Cell).Extra, 0); // as for a BMP picture: the glyph had pixels
    EXPECT_TRUE(form.Modified);
    // Checked before the undo: with two steps a single undo would not reach the original bytes,
    // and with none it would do nothing.
    ASSERT_EQ(form.Document.undoStack().count(), 1);
    form.Document.undoStack().undo();
    EXPECT_EQ(windowBytes(), original);
}

struct ExportCase {
    // typed is the name entered in the file dialog and written is the name expected on disk. They
    // differ where the extension is added: "s" gives "s.png".
    const char* name;
    const char* typed;
    const char* written;
    bool png;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing case would be shown as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportSheet : public SheetCommandsTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(ExportSheet, WritesTheCurrentSetsSheetAndChangesNothing) {
    // Set 2 is chosen for its 'B' with bit 15. Choosing the row has to move CurrentSet as well,
    // which the assertion confirms before anything is exported.
    form.ui->FontNum->setCurrentRow(2);
    ASSERT_EQ(form.CurrentSet, 2);
    const Unchanged before = unchanged();
    const ExportCase& c = GetParam();

    const ModalScript::Seen offer = exportAs(path(c.typed));

    EXPECT_EQ(offer.nameFilters, SheetFilters);
    EXPECT_EQ(offer.fileName, path("set2.png"));
    EXPECT_EQ(unchanged(), before);
    // Compares the whole folder, so a stray second file, or S.BMP written with its extension in
    // lower case, fails here.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Fonts.mul", c.written}));
    const std::vector<uint8_t> file = readBytes(dir.file(c.written));
    EXPECT_EQ(isPng(file), c.png);
    EXPECT_EQ(file[0] == 'B' && file[1] == 'M', !c.png);
    // Cells of 7 × 6; 'A' at the top left of the cell of code 65 (row 2, column 1).
    const Bitmap sheet = pictureFile(dir.file(c.written));
    ASSERT_EQ(sheet.width(), 16 * 7);
    ASSERT_EQ(sheet.height(), 14 * 6);
    // The last cell, code 255, is empty, so its corner has the outside colour. An import takes
    // that colour from this very pixel.
    EXPECT_EQ(sheet.scanLine15(sheet.height() - 1)[sheet.width() - 1], SheetMagenta);
    const uint16_t* top = sheet.scanLine15(2 * 6) + 7;
    const uint16_t* next = sheet.scanLine15(2 * 6 + 1) + 7;
    const std::vector<uint16_t> a = {top[0], top[1], top[2], top[3], next[0], next[1], next[2]};
    EXPECT_EQ(a, (std::vector<uint16_t>{0x7C00, static_cast<uint16_t>(c.png ? 0x0001 : 0x8001),
                                        0x001F, SheetMagenta, 0x03E0, 0x7FFF, 0x0000}));
    // 'B' of set 2 carries bit 15 into a BMP sheet only.
    EXPECT_EQ(sheet.scanLine15(2 * 6)[2 * 7], c.png ? 0x1111 : 0x9111);
}

INSTANTIATE_TEST_SUITE_P(Names, ExportSheet,
                         testing::Values(ExportCase{"NoExtensionIsPng", "s", "s.png", true},
                                         ExportCase{"Png", "s.png", "s.png", true},
                                         ExportCase{"Bmp", "s.bmp", "s.bmp", false},
                                         ExportCase{"UpperCaseBmp", "S.BMP", "S.BMP", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ImportCase {
    const char* name;
    const char* sheet;
    bool png;
};

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportSheet : public SheetCommandsTest, public testing::WithParamInterface<ImportCase> {};

// The sheet exported by the window, edited as in a paint program: 'A' drawn one pixel larger,
// 'B' erased to the outside colour, 'C' recoloured; imported into set 2 as one undo step.
TEST_P(ImportSheet, OfAnEditedSheetIsOneUndoStep) {
    // Set before the export because both commands work on the current set: the sheet is written
    // from set 2 and later goes back into it.
    form.ui->FontNum->setCurrentRow(2);
    const ImportCase& c = GetParam();
    exportAs(path(c.sheet));
    Bitmap sheet = pictureFile(dir.file(c.sheet));
    auto pixel = [&sheet](int index, int x, int y) -> uint16_t& {
        return sheet.scanLine15((index / 16) * 6 + y)[(index % 16) * 7 + x];
    };
    // One pixel past both the right and the bottom edge of the 3 × 2 'A'. The import takes the
    // glyph out to the furthest pixel that is not the outside colour, which makes it 4 × 3.
    pixel(Cell, 3, 2) = 0x0F0F;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            pixel(Cell + 1, x, y) = SheetMagenta;
    pixel(Cell + 2, 2, 0) = 0x7FFF;
    sheet.saveToFile(dir.file(c.sheet), c.png ? PictureFormat::Png : PictureFormat::Bmp);

    const std::vector<uint8_t> original = windowBytes();
    // Decoded into sets of its own, because the import changes the window's sets and the
    // comparison needs them as they were.
    const TFontSets before = setsFromBytes(original);
    const ModalScript::Seen offer = choose(importSheet(), path(c.sheet));

    EXPECT_EQ(offer.nameFilters, PictureFilters);
    EXPECT_TRUE(form.Modified);
    ASSERT_EQ(form.Document.undoStack().count(), 1);
    EXPECT_EQ(action("miUndo").text(), "&Undo Import set sheet into set 2");
    const uint16_t a1 = c.png ? 0x0001 : 0x8001; // bit 15 does not survive PNG
    // Four words to a row. The outside pixels now enclosed by the larger glyph come in as 0, and
    // the new pixel is the last word, at 2 * 4 + 3 = 11.
    const TCharacter a{4,
                       3,
                       static_cast<uint8_t>(Cell + 2),
                       {0x7C00, a1, 0x001F, 0, 0x03E0, 0x7FFF, 0x0000, 0, 0, 0, 0, 0x0F0F}};
    // Erasing every pixel empties the glyph but keeps its Extra byte, unlike Load BMP, which sets
    // Extra to 0 for a glyph that had pixels.
    const TCharacter b{0, 0, static_cast<uint8_t>(Cell + 1 + 2), {}};
    const TCharacter cc{4, 1, static_cast<uint8_t>(Cell + 2 + 2), {0x4444, 0x0000, 0x7FFF, 0x6666}};
    // Goes through every glyph of every set, so a change outside the three edited ones is caught.
    // Unedited glyphs can be compared exactly even after PNG, since none of them in set 2 has bit
    // 15. Used after the import and again after the redo.
    const auto expectImported = [&] {
        for (int set = 0; set < SetCount; ++set)
            for (int i = 0; i < CharacterCount; ++i) {
                const TCharacter& now = glyph(i, set);
                TCharacter want = before[set]->Characters[i];
                if (set == 2 && i == Cell)
                    want = a;
                else if (set == 2 && i == Cell + 1)
                    want = b;
                else if (set == 2 && i == Cell + 2)
                    want = cc;
                EXPECT_EQ(now.Width, want.Width) << set << "/" << i;
                EXPECT_EQ(now.Height, want.Height) << set << "/" << i;
                EXPECT_EQ(now.Extra, want.Extra) << set << "/" << i;
                EXPECT_EQ(now.Pixels, want.Pixels) << set << "/" << i;
            }
    };
    expectImported();
    EXPECT_EQ(form.Sets[2]->Header, before[2]->Header);

    action("miUndo").trigger();
    EXPECT_EQ(windowBytes(), original);
    // The file was freshly loaded before the import, so undoing that single step returns to the
    // unmodified state.
    EXPECT_FALSE(form.Modified);
    action("miRedo").trigger();
    expectImported();
    EXPECT_TRUE(form.Modified);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportSheet,
                         testing::Values(ImportCase{"Bmp", "s.bmp", false},
                                         ImportCase{"Png", "s.png", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetCommandsTest, ImportOfTheUnchangedBmpSheetIsNoStep) {
    // It has to be BMP: 'A' has a word with bit 15, which a PNG sheet would bring back as 0x0001,
    // and that is a real change.
    exportAs(path("s.bmp"));
    const Unchanged before = unchanged();
    choose(importSheet(), path("s.bmp"));
    EXPECT_EQ(unchanged(), before);
}

// The cell the sheet is written with, as the dialog shows it.
struct CellSize {
    int width;
    int height;
    friend bool operator==(const CellSize&, const CellSize&) = default;
};

void PrintTo(const CellSize& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

// Reads the boxes as they stand, so it can be called before and after a value is set or the
// defaults are restored.
CellSize shown(const TfrmSheetCell& dialog) {
    return {dialog.ui->Width->value(), dialog.ui->Height->value()};
}

// The size of each cell of the sheet picture written to path.
CellSize sheetCellOf(const std::string& path) {
    const Bitmap sheet = pictureFile(path);
    // A remainder would mean unequal cells, and the divisions below would hide it by rounding
    // down. A sheet of 112 × 84 gives 7 × 6.
    EXPECT_EQ(sheet.width() % SheetColumns, 0);
    EXPECT_EQ(sheet.height() % SheetRows, 0);
    return {sheet.width() / SheetColumns, sheet.height() / SheetRows};
}

// The set's glyphs take cells of at least 7 × 6 (its 6 × 5 glyph and a pixel of outside).
constexpr CellSize Least{7, 6};

TEST_F(SheetCommandsTest, TheChosenCellShapesTheSheetAndComesBackNextTime) {
    const std::vector<uint8_t> original = windowBytes();
    exportAs(path("s.bmp"), [](TfrmSheetCell& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sheet cell size");
        EXPECT_EQ(shown(dialog), Least); // nothing remembered yet
        dialog.ui->Width->setValue(10);
        dialog.ui->Height->setValue(9);
        return pressOk(dialog);
    });

    ASSERT_EQ(sheetCellOf(dir.file("s.bmp")), (CellSize{10, 9}));
    // 'A' at the top left of its cell (code 65: row 2, column 1), outside all around it.
    const Bitmap sheet = pictureFile(dir.file("s.bmp"));
    EXPECT_EQ(sheet.scanLine15(2 * 9)[10], 0x7C00);
    EXPECT_EQ(sheet.scanLine15(2 * 9 + 1)[10 + 2], 0x0000);
    EXPECT_EQ(sheet.scanLine15(2 * 9)[10 + 3], SheetMagenta);
    EXPECT_EQ(sheet.scanLine15(2 * 9 + 2)[10], SheetMagenta);
    // It reads back as the same glyphs.
    choose(importSheet(), path("s.bmp"));
    // The import was not told the cell size: it follows from the picture's size, 160 / 16 = 10 and
    // 126 / 14 = 9.
    EXPECT_EQ(windowBytes(), original);

    // The next export, in this window or another, proposes the choice; Restore Defaults goes
    // back to the least cell, which is then the one remembered.
    TfrmMain other;
    other.openFile(QString::fromStdString(dir.file("Fonts.mul")));
    // exportAs triggers the fixture's own window, so the script for the other window is written
    // out here.
    ModalScript script;
    script.chooseFile(path("t.png")).answer([](QDialog& dialog) {
        auto& asked = dynamic_cast<TfrmSheetCell&>(dialog);
        EXPECT_EQ(shown(asked), (CellSize{10, 9}));
        // This button changes the values but leaves the dialog open, so OK still has to be pressed
        // for the least cell to be used and remembered.
        asked.ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
        EXPECT_EQ(shown(asked), Least);
        return pressOk(asked);
    });
    other.findChild<QAction*>(QStringLiteral("miExportSheet"))->trigger();
    EXPECT_EQ(sheetCellOf(dir.file("t.png")), Least);
    exportAs(path("u.png"), [](TfrmSheetCell& dialog) {
        EXPECT_EQ(shown(dialog), Least);
        dialog.reject();
        return dialog.result();
    });
}

// Typed as a person types: a side smaller than the set takes becomes the least, so no glyph is
// cut; the dialog says what the least is.
TEST_F(SheetCommandsTest, ACellTooSmallForTheGlyphsBecomesTheLeastTheSetTakes) {
    exportAs(path("s.png"), [](TfrmSheetCell& dialog) {
        EXPECT_EQ(dialog.ui->Least->text(), "At least 7 × 6 pixels: one more than the widest and "
                                            "the tallest glyph of this set.");
        dialog.show();
        dialog.activateWindow();
        // Keyboard focus is given within an active window, so the focus checks below could fail if
        // they ran before the window system has activated the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Width first, Tab to Height, Enter for OK.
        EXPECT_EQ(QApplication::focusWidget(), dialog.ui->Width);
        // Selects the old text so that the digit replaces it. Typed beside the 7 already there,
        // the 3 would make a number of two digits, which is not too small.
        QTest::keyClick(dialog.ui->Width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.ui->Width, "3");
        QTest::keyClick(dialog.ui->Width, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.ui->Height);
        QTest::keyClick(dialog.ui->Height, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.ui->Height, "3");
        QTest::keyClick(dialog.ui->Height, Qt::Key_Return);
        // Shows that Return closed the dialog. The sheet written afterwards, 7 × 6, shows what
        // became of the two 3s.
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    EXPECT_EQ(sheetCellOf(dir.file("s.png")), Least);
    // The setting is optional, so its presence is asserted before it is dereferenced. What is
    // remembered is the corrected size and not the 3 × 3 that was typed.
    ASSERT_TRUE(EditorSettings::sheetCell());
    EXPECT_EQ(EditorSettings::sheetCell()->width, Least.width);
    EXPECT_EQ(EditorSettings::sheetCell()->height, Least.height);
}

struct KeptCellCase {
    const char* name;
    // An invalid QVariant means that no setting is written, which differs from writing one that
    // holds no usable size.
    QVariant kept; // what the settings hold
    CellSize opens;
};

void PrintTo(const KeptCellCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptCell : public SheetCommandsTest, public testing::WithParamInterface<KeptCellCase> {};

// The cell remembered, held to what this set takes and to the largest cell a sheet can have.
TEST_P(KeptCell, OpensTheCellDialogOnItHeldToWhatTheSetTakes) {
    // Written before the export because the dialog shows the remembered size as it opens.
    if (GetParam().kept.isValid())
        QSettings().setValue(QStringLiteral("dialogs/sheetCell"), GetParam().kept);
    exportAs(path("s.png"), [](TfrmSheetCell& dialog) {
        EXPECT_EQ(shown(dialog), GetParam().opens);
        EXPECT_EQ(dialog.ui->Width->minimum(), Least.width);
        EXPECT_EQ(dialog.ui->Height->minimum(), Least.height);
        EXPECT_EQ(dialog.ui->Width->maximum(), MaxSheetCellSide);
        EXPECT_EQ(dialog.ui->Height->maximum(), MaxSheetCellSide);
        return pressOk(dialog);
    });
    EXPECT_EQ(sheetCellOf(dir.file("s.png")), GetParam().opens);
}

// A side below the least is raised by itself and the other side kept: 3 × 20 opens as 7 × 20. A
// side above 256 is not lowered; the whole size is dropped, so 257 × 9 opens at the least cell.
// Values that are no size are dropped the same way.
INSTANTIATE_TEST_SUITE_P(
    Settings, KeptCell,
    testing::Values(KeptCellCase{"NothingKept", QVariant(), Least},
                    KeptCellCase{"TheLastChoice", QSize(10, 9), {10, 9}},
                    KeptCellCase{"LargestCell", QSize(256, 256), {256, 256}},
                    KeptCellCase{"NarrowerThanTheSetTakes", QSize(3, 20), {7, 20}},
                    KeptCellCase{"LowerThanTheSetTakes", QSize(12, 1), {12, 6}},
                    KeptCellCase{"LargerThanASheetCell", QSize(257, 9), Least},
                    KeptCellCase{"NoSize", QSize(0, 0), Least},
                    KeptCellCase{"NotASize", QStringLiteral("10x9"), Least}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadSheetCase {
    const char* name;
    // A function and not the bytes themselves, so a large sheet is built when its case runs and
    // not when the cases are listed. The lambdas below capture nothing, which lets them convert to
    // a plain pointer.
    std::vector<uint8_t> (*bytes)();
    const char* message; // %1 for the sheet's path; the full stop as the error box shows it
};

void PrintTo(const BadSheetCase& c, std::ostream* os) {
    *os << c.name;
}

// Every cell is empty and the bottom-right pixel has a usable outside colour, so a case has to
// spoil just the one thing it is about.
Bitmap plainSheet(int width, int height) {
    Bitmap sheet;
    sheet.setSize(width, height);
    for (int y = 0; y < height; ++y)
        std::fill_n(sheet.scanLine15(y), width, SheetMagenta);
    return sheet;
}

class ImportBadSheet : public SheetCommandsTest,
                       public testing::WithParamInterface<BadSheetCase> {};

TEST_P(ImportBadSheet, ShowsTheErrorBoxAndChangesNothing) {
    const Unchanged before = unchanged();
    writeBytes(dir.file("bad.png"), GetParam().bytes());
    ModalScript script;
    script.chooseFile(path("bad.png")).press("OK");
    importSheet().trigger();
    // The file dialog and the error box, and nothing else: an import asks no further question
    // before it refuses a sheet.
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].objectName, "ErrorBox");
    EXPECT_EQ(script.seen()[1].text.toStdString(),
              QString::fromUtf8(GetParam().message).replace("%1", path("bad.png")).toStdString());
    EXPECT_EQ(unchanged(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, ImportBadSheet,
    testing::Values(
        BadSheetCase{"WrongSize", [] { return plainSheet(17, 14).saveToBytes(PictureFormat::Png); },
                     "%1 is 17 × 14 pixels; a sheet must be 16 columns × 14 rows of equal cells "
                     "of at most 256 × 256 pixels (a multiple of 16 wide and of 14 high)"},
        // Refused from its header, before its pixels are read.
        BadSheetCase{"LargerThanAnySheet",
                     [] { return plainSheet(16 * 257, 14).saveToBytes(PictureFormat::Png); },
                     "%1: Picture is 4112 × 14 pixels; a sheet can be at most 4096 × 3584 (16 "
                     "columns × 14 rows of cells of at most 256 × 256)"},
        BadSheetCase{"BlackCorner",
                     [] {
                         Bitmap sheet = plainSheet(16 * 7, 14 * 6);
                         // Blackens the last pixel of the 112 × 84 sheet, the one that names the
                         // outside colour. The rest of the sheet remains valid.
                         sheet.scanLine15(14 * 6 - 1)[16 * 7 - 1] = 0;
                         return sheet.saveToBytes(PictureFormat::Png);
                     },
                     "%1: the bottom-right pixel (in the cell of code 255), which gives the "
                     "colour outside the glyphs, is transparent or black, which glyphs use too; "
                     "it must be a colour of its own."},
        BadSheetCase{"GlyphOver255",
                     [] {
                         // Cells of 256 are the largest allowed, yet such a cell has room for a
                         // glyph one pixel higher than the limit of 255.
                         Bitmap sheet = plainSheet(16 * 256, 14 * 256);
                         for (int y = 0; y < 256; ++y)
                             sheet.scanLine15(3 * 256 + y)[3 * 256] = 0x1234; // code 83
                         return sheet.saveToBytes(PictureFormat::Png);
                     },
                     "%1: the glyph of code 83 would be 1 × 256 pixels; a glyph can be at most "
                     "255 × 255."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetCommandsTest, ImportOfAFileThatIsNoPictureNamesIt) {
    const Unchanged before = unchanged();
    // Opens like a PNG but breaks off after ten bytes, so it gets past a check of the signature
    // and fails when the picture is read.
    writeBytes(dir.file("bad.png"), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    ModalScript script;
    script.chooseFile(path("bad.png")).press("OK");
    importSheet().trigger();
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].objectName, "ErrorBox");
    // Only the path in front is compared, which leaves the wording of the reason free to change.
    EXPECT_TRUE(script.seen()[1].text.startsWith(path("bad.png") + ": "))
        << script.seen()[1].text.toStdString();
    EXPECT_EQ(unchanged(), before);
}

TEST_F(SheetCommandsTest, CancelledSheetDialogsDoNothing) {
    const Unchanged before = unchanged();
    for (QAction* command : {&exportSheet(), &importSheet()}) {
        // A new script for each command, since each opens a file dialog of its own to cancel.
        ModalScript script;
        script.cancel();
        command->trigger();
    }
    // A file chosen, then the cell question cancelled: no sheet, and no cell remembered.
    exportAs(path("s.png"), [](TfrmSheetCell& dialog) {
        // Moved away from the proposed 7 × 6 first, to show that even a changed value is not
        // remembered after Cancel.
        dialog.ui->Width->setValue(20);
        dialog.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        return dialog.result();
    });
    EXPECT_EQ(unchanged(), before);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"});
    EXPECT_FALSE(EditorSettings::sheetCell());
}

// Built on the plain window fixture, because SheetCommandsTest loads a font in SetUp and the
// commands would already be enabled.
TEST_F(MainFormTest, SheetCommandsAreInTheFileMenuAndDisabledBeforeALoad) {
    auto* exportSheet = form.findChild<QAction*>(QStringLiteral("miExportSheet"));
    auto* importSheet = form.findChild<QAction*>(QStringLiteral("miImportSheet"));
    ASSERT_NE(exportSheet, nullptr);
    ASSERT_NE(importSheet, nullptr);
    EXPECT_EQ(exportSheet->text(), "E&xport set sheet...");
    EXPECT_EQ(importSheet->text(), "&Import set sheet...");
    const QList<QAction*> file = form.ui->miFile->actions();
    EXPECT_TRUE(file.contains(exportSheet));
    EXPECT_TRUE(file.contains(importSheet));
    // Relies on the two checks above: for an action not in the menu indexOf gives -1, which would
    // count as before Exit.
    EXPECT_LT(file.indexOf(importSheet), file.indexOf(form.ui->miExit));
    EXPECT_FALSE(exportSheet->isEnabled());
    EXPECT_FALSE(importSheet->isEnabled());
    {
        ModalScript none; // a disabled command opens no dialog even when triggered
        exportSheet->trigger();
        importSheet->trigger();
    }

    load(writeFont("Fonts.mul", 3));
    ASSERT_TRUE(form.Loaded);
    EXPECT_TRUE(exportSheet->isEnabled());
    EXPECT_TRUE(importSheet->isEnabled());
}

} // namespace
} // namespace glyvern::test
