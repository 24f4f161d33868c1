// The Edit menu and drops on the grid through the main window: undo and redo back to the exact
// bytes, the clean state that saves and loads mark, Cut, Copy, Paste and Delete of our own
// glyphs and of other programs' pictures, and drops of picture files and of cells.
#include "glyph_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace glyvern::test {
namespace {

// A glyph as a value, for comparisons that name every field.
struct Glyph {
    // Size in pixels. Both are 0 for a glyph without pixels, which can still have an Extra.
    int width = 0;
    int height = 0;
    // Wider than the byte it is compared with, so that an expected value can hold -1 as a marker
    // that no real glyph has.
    int extra = 0;
    // One 5-5-5 word per pixel, row by row. Bit 15 takes part in the comparison, so losing it
    // counts as a difference.
    PixelWords pixels;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Googletest finds this by argument lookup and uses it in failure messages. The words are printed
// in hex so that the 5-bit channels and bit 15 can be read off; the stream is then set back to
// decimal because the setting would outlast this call.
void PrintTo(const Glyph& g, std::ostream* os) {
    *os << g.width << " × " << g.height << " Extra " << g.extra << " {" << std::hex;
    for (const uint16_t word : g.pixels)
        *os << " 0x" << word;
    *os << std::dec << " }";
}

// A snapshot: it keeps the old state for comparison after a command has changed the glyph.
Glyph valueOf(const TCharacter& c) {
    return {c.Width, c.Height, c.Extra, c.Pixels};
}

// What Cut and Delete must leave of a glyph: no size, no pixels, the same Extra.
Glyph emptied(const Glyph& g) {
    return {0, 0, g.extra, {}};
}

// Turns a glyph index into its column and row, the reverse of row × GridColumns + column.
QPoint at(int index) {
    return {index % GridColumns, index / GridColumns};
}

// The index is the character code less 32. The other cells in these tests follow from it: 34 is
// 'B', 49 is 'Q', 66 is 'b', and the last one, 223, is 'ÿ' with code 255.
constexpr int A = 33; // character 'A', code 65
// Both actions are on offer, so the action an event ends up with is the grid's own choice.
constexpr Qt::DropActions Offered = Qt::CopyAction | Qt::MoveAction;

// Glyph index i of set s is 0 × 0 when i ends in 9, else up to 4 × 3 words of its own with
// bit 15 in every other one; every glyph has an Extra of its own, the empty ones too.
void distinctGlyph(int set, int index, TCharacter& glyph) {
    // Set before the early return so that glyphs without pixels get one too. The cast keeps the
    // low 8 bits: index 200 of set 0 gives 0x108, stored as 0x08.
    glyph.Extra = static_cast<uint8_t>(0x40 + index + set);
    if (index % 10 == 9)
        return;
    // Size and words depend on the set as well as the index, so mixing up two cells or two sets
    // shows. 'A' in set 0 is 2 × 1 with the words 0x0C81 and 0x9D92: 33 × 97 is 0x0C81, and the
    // second adds 0x1111 and then bit 15. The mask clears bit 15 first, so only odd positions
    // carry it.
    const int width = 1 + (index + set) % 4;
    const int height = 1 + index % 3;
    std::vector<uint16_t> words(static_cast<size_t>(width * height));
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(
            ((index * 97 + set * 31 + static_cast<int>(i) * 0x1111) & 0x7FFF) |
            (i % 2 ? 0x8000 : 0));
    setGlyph(glyph, width, height, words);
}

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

// A drag payload as a file manager would offer it. The order of the list is kept, and it decides
// which cell each file goes to.
std::unique_ptr<QMimeData> filesMime(const QStringList& files) {
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime->setUrls(urls);
    return mime;
}

class EditCommandsBase : public GlyphGridTest {
protected:
    // Any dialog a test does not answer itself fails it instead of waiting for a person.
    ModalScript noDialogs;

    // Reads whichever set is current, so the same index means another glyph after a set change.
    // The reference is live; take valueOf for a state to compare with later.
    const TCharacter& glyph(int index) { return form.Sets[form.CurrentSet]->Characters[index]; }

    void select(int index) { grid().setSelection(index % GridColumns, index / GridColumns); }
    // The Edit commands act on the selected cell, so the selection has to move before the trigger.
    void run(QAction* command, int index) {
        select(index);
        command->trigger();
    }

    // Throws on an unknown name, so the test fails with that name in the message and not on a null
    // pointer.
    QAction& action(const char* name) {
        auto* found = form.findChild<QAction*>(QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no action ") + name);
        return *found;
    }
    QAction& undo() { return action("miUndo"); }
    QAction& redo() { return action("miRedo"); }

    // The file dialog opens and is answered inside trigger(), so the script must be in place
    // before it and stay alive until it returns.
    void loadBmp(int index, const QString& file) {
        select(index);
        ModalScript script;
        script.chooseFile(file);
        form.ui->LoadBMP->trigger();
    }

    // Writes a 24-bit BMP into the test's folder and returns its path. Colours are 0xRRGGBB, and
    // the file name matters because the undo text of a drop shows it.
    QString picture(const std::string& name, int width, int height,
                    const std::vector<uint32_t>& rgb) {
        writeBytes(dir.file(name), bmp24(width, height, rgb));
        return path(name);
    }

    // The grid point at the centre of cell index, in widget coordinates as drag events carry.
    QPoint centre(int index) {
        return grid().clientRect().topLeft() +
               grid().cellRect(at(index).x(), at(index).y()).center();
    }

    // A drag that enters the grid over cell index, moves within it and is dropped there, as the
    // platform delivers one. Returns whether the drop was accepted.
    bool dropOn(int index, const QMimeData& mime, Qt::KeyboardModifiers modifiers = {}) {
        // All three events are sent even when the grid refuses the first, which lets tests check
        // that a drop is refused in its own right. sendEvent returns only after the handler is
        // done, so any error box has been answered and the document changed by the time the result
        // is read. The mime data must outlive the call; a temporary in the argument does.
        const QPoint point = centre(index);
        QDragEnterEvent enter(point, Offered, &mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&grid(), &enter);
        QDragMoveEvent move(point, Offered, &mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&grid(), &move);
        QDropEvent drop(QPointF(point), Offered, &mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&grid(), &drop);
        return drop.isAccepted();
    }

    // glyphDragData hands over a raw pointer that the caller owns, so it is wrapped at once.
    std::unique_ptr<QMimeData> cellDrag(int index) {
        return std::unique_ptr<QMimeData>(form.glyphDragData(index));
    }
};

// A font of distinct glyphs, loaded.
class EditCommandsTest : public EditCommandsBase {
protected:
    // The base set-up has to come first, because the load needs what it prepares. Tests then start
    // with a loaded font, nothing modified and an empty undo stack.
    void SetUp() override {
        EditCommandsBase::SetUp();
        loadSets(makeSets(distinctGlyph));
    }
};

// ----- The clean state -----

enum class Do { Import, Save, Undo, Redo };

// Steps to take in order after a fresh load, and whether the document must count as modified at
// the end.
struct CleanCase {
    const char* name;
    std::vector<Do> steps;
    bool modified;
};

// Without this, googletest would describe a failing case by the raw bytes of the struct.
void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << c.name;
}

class EditCommandsClean : public EditCommandsTest, public testing::WithParamInterface<CleanCase> {};

// The clean state is a position in the undo history, not a flag that edits set. Undoing back to
// the saved position makes the document clean again, while undoing past it makes it modified, as
// ImportSaveUndo expects.
TEST_P(EditCommandsClean, ModifiedSaveAndTheCloseQuestionFollowTheSavedState) {
    const QString red = picture("red.bmp", 2, 1, {0xFF0000, 0x00FF00});
    // The window must be visible for the end of the test, where close() has to hide it or leave it
    // open.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const Do step : GetParam().steps) {
        switch (step) {
        case Do::Import:
            // Cases with two imports load the same picture into the same cell twice. The second
            // one must still be a step of its own: if it were skipped, the undo after it would
            // take back the first import, and SaveImportUndo would end up modified.
            loadBmp(A, red);
            break;
        case Do::Save:
            // Triggering a disabled action does nothing, so without the assertion a step could be
            // skipped unnoticed. The same goes for Undo and Redo below.
            ASSERT_TRUE(form.ui->miSave->isEnabled());
            form.ui->miSave->trigger();
            break;
        case Do::Undo:
            ASSERT_TRUE(undo().isEnabled());
            undo().trigger();
            break;
        case Do::Redo:
            ASSERT_TRUE(redo().isEnabled());
            redo().trigger();
            break;
        }
    }
    const bool modified = GetParam().modified;
    EXPECT_EQ(form.Modified, modified);
    EXPECT_EQ(form.ui->miSave->isEnabled(), modified);

    // With unsaved changes close() asks, and Cancel makes it return false and keeps the window
    // open. A clean document must close without any question, so no answer is scripted for it.
    ModalScript script;
    if (modified)
        script.press("Cancel");
    EXPECT_EQ(form.close(), !modified);
    EXPECT_EQ(form.isVisible(), modified);
    if (modified) {
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].text, "Would you like to save changes?");
    }
}

// Save is on only once something changed, so every save follows an import.
INSTANTIATE_TEST_SUITE_P(
    EditCommands, EditCommandsClean,
    testing::Values(
        CleanCase{"ImportUndo", {Do::Import, Do::Undo}, false},
        CleanCase{"ImportUndoRedo", {Do::Import, Do::Undo, Do::Redo}, true},
        CleanCase{"SaveImportUndo", {Do::Import, Do::Save, Do::Import, Do::Undo}, false},
        CleanCase{
            "SaveImportUndoRedo", {Do::Import, Do::Save, Do::Import, Do::Undo, Do::Redo}, true},
        CleanCase{"ImportSaveUndo", {Do::Import, Do::Save, Do::Undo}, true},
        CleanCase{"ImportSaveUndoRedo", {Do::Import, Do::Save, Do::Undo, Do::Redo}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The text follows the step: after the undo the same command and glyph name move from the Undo
// item to the Redo item, and with a single step only one of the two is enabled at a time.
TEST_F(EditCommandsTest, UndoAndRedoNameTheCommandAndTheGlyph) {
    EXPECT_FALSE(undo().isEnabled());
    EXPECT_FALSE(redo().isEnabled());
    loadBmp(A, picture("red.bmp", 1, 1, {0xFF0000}));
    EXPECT_TRUE(undo().isEnabled());
    EXPECT_EQ(undo().text(), "&Undo Load BMP into 'A'");
    EXPECT_FALSE(redo().isEnabled());
    undo().trigger();
    EXPECT_FALSE(undo().isEnabled());
    EXPECT_TRUE(redo().isEnabled());
    EXPECT_EQ(redo().text(), "&Redo Load BMP into 'A'");
    // Both are in the Edit menu.
    EXPECT_TRUE(form.ui->miEdit->actions().contains(&undo()));
    EXPECT_TRUE(form.ui->miEdit->actions().contains(&redo()));
}

// ----- Undo and redo of every command -----

TEST_F(EditCommandsTest, UndoAndRedoOfEveryCommandGiveBackTheExactBytes) {
    // The two pictures differ in size and colours, so one taken for the other changes the bytes.
    const QString one = picture("one.bmp", 2, 2, {0xFF0000, 0x000000, 0x123456, 0xFFFFFF});
    const QString two = picture("two.bmp", 1, 3, {0x0000FF, 0x00FF00, 0x808080});
    // The text is compared with the Undo and Redo items, so it has to be exactly what the command
    // calls itself.
    struct Step {
        const char* text; // what Undo names
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"Load BMP into 'A'", [&] { loadBmp(A, one); }},
        {"Paste into 'B'",
         [&] {
             // Glyph 50 is only the source. Copy is no step of its own, and the undo text names
             // the cell pasted into.
             run(form.ui->miCopy, 50);
             run(form.ui->miPaste, 34);
         }},
        {"Cut 'C'", [&] { run(form.ui->miCut, 35); }},
        {"Delete 'D'", [&] { run(form.ui->miDelete, 36); }},
        {"Drop two.bmp into 'E'", [&] { EXPECT_TRUE(dropOn(37, *filesMime({two}))); }},
        {"Copy 'A' to 'I'", [&] { EXPECT_TRUE(dropOn(41, *cellDrag(A))); }},
        {"Swap 'B' and 'M'", [&] { EXPECT_TRUE(dropOn(45, *cellDrag(34), Qt::ShiftModifier)); }},
        // The rest in another set, undone while it shows.
        {"Drop 2 pictures into 'J' to 'K'",
         [&] {
             // From here on the steps change set 3. Undoing the earlier ones must reach back into
             // the set they were made in, whichever set is showing.
             form.ui->FontNum->setCurrentRow(3);
             ASSERT_EQ(form.CurrentSet, 3);
             EXPECT_TRUE(dropOn(42, *filesMime({one, two})));
         }},
        {"Paste into 'L'",
         [&] {
             // One opaque green pixel and one white pixel with alpha 0x10, which is under 128 and
             // so is left out: the paste covers a picture with transparency as well.
             QImage image(2, 1, QImage::Format_ARGB32);
             image.setPixel(0, 0, 0xFF00FF00);
             image.setPixel(1, 0, 0x10FFFFFF);
             clipboard().setImage(image);
             run(form.ui->miPaste, 44);
         }},
        {"Cut 'A'", [&] { run(form.ui->miCut, A); }},
    };

    // Entry 0 is the state as loaded and entry i + 1 the state after step i, so undoing step i
    // must give entry i and redoing it entry i + 1.
    std::vector<std::vector<uint8_t>> bytes = {windowBytes()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        step.act();
        bytes.push_back(windowBytes());
        // A command that did nothing would pass every undo and redo comparison below, so each step
        // must change the bytes.
        EXPECT_NE(bytes.back(), bytes[bytes.size() - 2]) << "the command changed nothing";
        EXPECT_EQ(undo().text(), QStringLiteral("&Undo ") + step.text);
    }
    // Copy and the set change added no steps of their own.
    EXPECT_EQ(form.Document.undoStack().index(), static_cast<int>(steps.size()));

    // Counts down with an unsigned index: the test reads i before the decrement, so the body runs
    // from the last step to 0 and the loop ends without wrapping.
    for (size_t i = steps.size(); i-- > 0;) {
        SCOPED_TRACE(steps[i].text);
        undo().trigger();
        EXPECT_EQ(windowBytes(), bytes[i]);
        EXPECT_EQ(redo().text(), QStringLiteral("&Redo ") + steps[i].text);
    }
    // With everything undone the document is back at the clean state, and its bytes equal those of
    // the file it came from.
    EXPECT_FALSE(undo().isEnabled());
    EXPECT_FALSE(form.Modified);
    EXPECT_EQ(windowBytes(), bytesOf(form.FileName));

    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].text);
        redo().trigger();
        EXPECT_EQ(windowBytes(), bytes[i + 1]);
    }
    EXPECT_FALSE(redo().isEnabled());
    EXPECT_TRUE(form.Modified);
}

// ----- Cut, Copy, Paste and Delete of our own glyphs -----

TEST_F(EditCommandsTest, CopyThenPasteIsExactInAnyCellAndSet) {
    const Glyph source = valueOf(glyph(A));
    // These make sure that 'A' has what a plain picture cannot carry: bit 15 in a word and an
    // Extra that is not 0. Without them the comparisons could pass even if Copy passed on only the
    // picture.
    ASSERT_GT(source.pixels.size(), 1u);
    ASSERT_TRUE(source.pixels[1] & 0x8000);
    ASSERT_NE(source.extra, 0);
    run(form.ui->miCopy, A);
    EXPECT_TRUE(clipboard().mimeData()->hasImage()) << "no picture for other programs";
    EXPECT_EQ(form.Document.undoStack().count(), 0) << "Copy is no change";

    run(form.ui->miPaste, 60);
    EXPECT_EQ(valueOf(glyph(60)), source);
    run(form.ui->miPaste, 49); // a 0 × 0 glyph: the copied Extra wins over its own
    EXPECT_EQ(valueOf(glyph(49)), source);
    // The copied glyph has to survive a change of set; glyph() below reads from set 5 as well.
    form.ui->FontNum->setCurrentRow(5);
    run(form.ui->miPaste, 200);
    EXPECT_EQ(valueOf(glyph(200)), source);
}

// Cut puts the whole glyph on the clipboard, pixels and Extra, and then empties the cell in the
// same way as Delete.
TEST_F(EditCommandsTest, CutAndDeleteEmptyTheCellKeepingItsExtra) {
    const Glyph a = valueOf(glyph(A));
    const Glyph b = valueOf(glyph(34));
    run(form.ui->miCut, A);
    EXPECT_EQ(valueOf(glyph(A)), emptied(a));
    run(form.ui->miDelete, 34);
    EXPECT_EQ(valueOf(glyph(34)), emptied(b));
    // Delete left the clipboard alone: the cut glyph pastes back exactly.
    run(form.ui->miPaste, A);
    EXPECT_EQ(valueOf(glyph(A)), a);
    // Deleting a glyph that has no pixels changes nothing, its Extra included.
    const std::vector<uint8_t> before = windowBytes();
    run(form.ui->miDelete, 49);
    EXPECT_EQ(windowBytes(), before);
}

// ----- Paste of other programs' pictures -----

struct ImageCase {
    const char* name;
    // Called inside the test, so the table holds only the recipe and each picture is built when
    // its case runs.
    std::function<QImage()> image;
    int cell;
    Glyph expected; // Extra -1: the cell's own
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.name;
}

class EditCommandsPasteImage : public EditCommandsTest,
                               public testing::WithParamInterface<ImageCase> {};

// Pasted pictures must come out as the words Load BMP would give. A cell that already has pixels
// gets Extra 0, while a cell without pixels keeps its own.
TEST_P(EditCommandsPasteImage, ReducesItAsLoadBmpDoes) {
    const ImageCase& c = GetParam();
    clipboard().setImage(c.image());
    ASSERT_TRUE(form.ui->miPaste->isEnabled());
    Glyph expected = c.expected;
    // Looked up before the paste, while the cell still holds its original Extra.
    if (expected.extra < 0)
        expected.extra = glyph(c.cell).Extra;
    run(form.ui->miPaste, c.cell);
    EXPECT_EQ(valueOf(glyph(c.cell)), expected);
    EXPECT_TRUE(form.Modified);
}

// Takes the pixels row by row and needs at least width × height of them. For the RGB32 format the
// colours may be given without an alpha byte.
QImage imageOf(QImage::Format format, int width, int height, const std::vector<QRgb>& pixels) {
    QImage image(width, height, format);
    for (int i = 0; i < width * height; ++i)
        image.setPixel(i % width, i / width, pixels[static_cast<size_t>(i)]);
    return image;
}

INSTANTIATE_TEST_SUITE_P(
    EditCommands, EditCommandsPasteImage,
    testing::Values(
        // Alpha 127 and 0 are left out, 128 counts as drawn; opaque black is left out too.
        ImageCase{"ArgbWithAlpha",
                  [] {
                      // Each channel keeps its top 5 bits: 0x123456 gives 2, 6 and 10, that is
                      // 0x0800 + 0x00C0 + 0x000A = 0x08CA. The red with alpha 0x7F is one short of
                      // the limit of 128 and becomes 0; the pixel with 0x80 just passes.
                      return imageOf(
                          QImage::Format_ARGB32, 3, 2,
                          {0x7FFF0000, 0x80123456, 0xFFFFFFFF, 0x00FFFFFF, 0xFF000000, 0xFF0000FF});
                  },
                  A, Glyph{3, 2, 0, {0x0000, 0x08CA, 0x7FFF, 0x0000, 0x0000, 0x001F}}},
        // No alpha: as a 24-bit Load BMP, into a glyph without pixels, whose Extra stays.
        ImageCase{"Rgb32IntoAnEmptyGlyph",
                  [] {
                      // 0x070707 is not black, but 7 has no bits left once the low 3 are dropped,
                      // so it becomes 0x0000 just like a black pixel.
                      return imageOf(QImage::Format_RGB32, 3, 2,
                                     {0xFF0000, 0x000000, 0x123456, 0x070707, 0xFFFFFF, 0x0000FF});
                  },
                  49, Glyph{3, 2, -1, {0x7C00, 0x0000, 0x08CA, 0x0000, 0x7FFF, 0x001F}}},
        // A 5-5-5 picture comes back word for word.
        ImageCase{"Rgb555",
                  [] {
                      // The words are written straight into the scan line, because setPixel takes
                      // a 32-bit colour and would convert it.
                      QImage image(2, 1, QImage::Format_RGB555);
                      auto* words = reinterpret_cast<uint16_t*>(image.scanLine(0));
                      words[0] = 0x1234;
                      words[1] = 0x7FFF;
                      return image;
                  },
                  A, Glyph{2, 1, 0, {0x1234, 0x7FFF}}},
        ImageCase{"WidestAllowed",
                  [] {
                      // The largest width a glyph can have; one pixel more is refused, as the next
                      // test shows.
                      QImage image(255, 1, QImage::Format_RGB32);
                      image.fill(0x0000FF);
                      return image;
                  },
                  A, Glyph{255, 1, 0, PixelWords(255, 0x001F)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each size breaks the limit of 255 by one in a single direction, so width and height are both
// checked. A refused paste leaves no undo step.
TEST_F(EditCommandsTest, PasteOfAPictureTooLargeShowsLoadBmpsMessageAndChangesNothing) {
    const std::vector<uint8_t> before = windowBytes();
    for (const QSize size : {QSize(256, 1), QSize(1, 256)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(0xFFFFFF);
        clipboard().setImage(image);
        ModalScript script;
        // Queued before the paste, because the error box blocks inside the trigger until it is
        // answered.
        script.press("OK");
        run(form.ui->miPaste, A);
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].objectName, "ErrorBox");
        EXPECT_EQ(script.seen()[0].text,
                  QStringLiteral("Picture is %1 × %2 pixels; a glyph can be at most 255 × 255.")
                      .arg(size.width())
                      .arg(size.height()));
    }
    EXPECT_EQ(windowBytes(), before);
    EXPECT_FALSE(form.Modified);
    EXPECT_FALSE(undo().isEnabled());
}

// The state of Paste follows the clipboard itself, with no menu opened in between.
TEST_F(EditCommandsTest, PasteIsEnabledOnlyForAGlyphOrAPicture) {
    clipboard().setText("A");
    EXPECT_FALSE(form.ui->miPaste->isEnabled());
    clipboard().setImage(imageOf(QImage::Format_RGB32, 1, 1, {0xFF0000}));
    EXPECT_TRUE(form.ui->miPaste->isEnabled());
    clipboard().clear();
    EXPECT_FALSE(form.ui->miPaste->isEnabled());
    run(form.ui->miCopy, 49); // a glyph without pixels has no picture, but is still a glyph
    EXPECT_TRUE(form.ui->miPaste->isEnabled());
    // The selected cell has no pixels at this point, and these commands are enabled all the same.
    for (QAction* command : {form.ui->miCut, form.ui->miCopy, form.ui->miDelete})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
}

using EditCommandsBeforeLoad = EditCommandsBase;

TEST_F(EditCommandsBeforeLoad, CommandsAndDropsWaitForAFont) {
    // As the window opens, and after the clipboard changed.
    for (const bool picture : {false, true}) {
        // The first pass checks the commands as the window opens, the second after a picture that
        // could otherwise be pasted has reached the clipboard.
        if (picture)
            clipboard().setImage(imageOf(QImage::Format_RGB32, 1, 1, {0xFF0000}));
        for (QAction* command :
             {form.ui->miCut, form.ui->miCopy, form.ui->miPaste, form.ui->miDelete})
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        EXPECT_FALSE(undo().isEnabled());
    }

    const QString one = picture("one.bmp", 1, 1, {0xFF0000});
    const auto files = filesMime({one});
    // The drag carries a valid picture, so the missing font is the only reason to refuse it. A
    // refused drag must not mark a cell either: (-1, -1) means no drop target.
    QDragEnterEvent enter(centre(A), Offered, files.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&grid(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(grid().dropTarget(), QPoint(-1, -1));
    EXPECT_FALSE(dropOn(A, *files));
    EXPECT_FALSE(form.Modified);
    EXPECT_FALSE(form.Loaded);
    EXPECT_EQ(form.Document.undoStack().count(), 0);

    // The clipboard does not change here, so the load itself has to look at the picture that is
    // already on it.
    loadSets(makeSets(distinctGlyph));
    EXPECT_TRUE(form.ui->miPaste->isEnabled()) << "the load enables Paste for the clipboard";
}

// ----- Drops -----

TEST_F(EditCommandsTest, DropTargetIsHighlightedWhileTheDragHovers) {
    // Kept in a variable for the whole test, because the events only point to the mime data and do
    // not own it.
    const auto files = filesMime({picture("one.bmp", 1, 1, {0xFF0000})});
    QDragEnterEvent enter(centre(20), Offered, files.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&grid(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(grid().dropTarget(), at(20));
    // Files are copied in, Shift or not.
    QDragMoveEvent move(centre(100), Offered, files.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&grid(), &move);
    EXPECT_TRUE(move.isAccepted());
    // Shift would ask for a move, which for a file could tell the source to remove it. The grid
    // must answer with a copy whatever the modifiers are.
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    EXPECT_EQ(grid().dropTarget(), at(100));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&grid(), &leave);
    EXPECT_EQ(grid().dropTarget(), QPoint(-1, -1));

    // Hovering with Shift over a cell of this grid offers a move (the swap).
    const auto drag = cellDrag(A);
    // Enters over one cell and then moves to another, so the target has to follow the drag and not
    // stay where it came in.
    QDragEnterEvent again(centre(90), Offered, drag.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&grid(), &again);
    EXPECT_TRUE(again.isAccepted());
    QDragMoveEvent shifted(centre(100), Offered, drag.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&grid(), &shifted);
    EXPECT_TRUE(shifted.isAccepted());
    EXPECT_EQ(shifted.dropAction(), Qt::MoveAction);
    EXPECT_EQ(grid().dropTarget(), at(100));

    // The drag before this was left hovering, so cell 100 is still marked; the drop has to clear
    // the mark.
    EXPECT_TRUE(dropOn(100, *files));
    EXPECT_EQ(grid().dropTarget(), QPoint(-1, -1));
}

// Full red becomes 0x7C00 and full blue 0x001F. The one undo must bring back the old size, words
// and Extra together, since all the bytes are compared.
TEST_F(EditCommandsTest, DropOfOneFileFillsTheCellAsOneStep) {
    const std::vector<uint8_t> before = windowBytes();
    const QString one = picture("one.bmp", 2, 1, {0xFF0000, 0x0000FF});
    EXPECT_TRUE(dropOn(37, *filesMime({one})));
    EXPECT_EQ(valueOf(glyph(37)), (Glyph{2, 1, 0, {0x7C00, 0x001F}}));
    EXPECT_TRUE(form.Modified);
    EXPECT_EQ(undo().text(), "&Undo Drop one.bmp into 'E'");
    undo().trigger();
    EXPECT_EQ(windowBytes(), before);
    EXPECT_FALSE(undo().isEnabled());
}

// The drop starts at 222 and the last glyph is 223, so two of the three files fit. The third is
// left out without a message, and the undo text counts only the pictures taken. Glyph 221 is
// checked so that a fill in the wrong direction shows.
TEST_F(EditCommandsTest, DroppedFilesFillTheFollowingCellsAndStopAtTheLast) {
    const QString one = picture("one.bmp", 1, 1, {0xFF0000});
    const QString two = picture("two.bmp", 1, 1, {0x00FF00});
    const QString three = picture("three.bmp", 1, 1, {0x0000FF});
    const Glyph before221 = valueOf(glyph(221));
    const std::vector<uint8_t> before = windowBytes();
    EXPECT_TRUE(dropOn(222, *filesMime({one, two, three})));
    EXPECT_EQ(valueOf(glyph(222)), (Glyph{1, 1, 0, {0x7C00}}));
    EXPECT_EQ(valueOf(glyph(223)), (Glyph{1, 1, 0, {0x03E0}}));
    EXPECT_EQ(valueOf(glyph(221)), before221);
    EXPECT_EQ(undo().text(), "&Undo Drop 2 pictures into 'þ' to 'ÿ'");
    undo().trigger();
    EXPECT_EQ(windowBytes(), before);
    EXPECT_FALSE(undo().isEnabled());
}

// A drop that must fail as a whole, with the text of the error box it has to show.
struct BadDropCase {
    const char* name;
    // Makes the files to drop in the folder given and returns them with the one at fault.
    std::function<std::pair<QStringList, QString>(const QString& folder)> files;
    const char* message; // %1 stands for the file at fault
};

void PrintTo(const BadDropCase& c, std::ostream* os) {
    *os << c.name;
}

class EditCommandsBadDrop : public EditCommandsTest,
                            public testing::WithParamInterface<BadDropCase> {};

// The files are read before any cell is changed, so one bad file among good ones leaves no trace:
// same bytes, no undo step and no marked cell.
TEST_P(EditCommandsBadDrop, ShowsTheErrorAndChangesNothing) {
    const auto [files, culprit] = GetParam().files(QString::fromStdString(dir.path()));
    const std::vector<uint8_t> before = windowBytes();
    ModalScript script;
    script.press("OK");
    // The result is ignored on purpose; this test is about the message and the unchanged document,
    // not about what the drop reports back.
    dropOn(40, *filesMime(files));
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].objectName, "ErrorBox");
    EXPECT_EQ(script.seen()[0].text.toStdString(),
              QString::fromUtf8(GetParam().message).arg(culprit).toStdString());
    EXPECT_EQ(windowBytes(), before);
    EXPECT_FALSE(form.Modified);
    EXPECT_EQ(form.Document.undoStack().count(), 0);
    EXPECT_EQ(grid().dropTarget(), QPoint(-1, -1));
}

// Returns the full path, which is the form in which the error messages name the file.
QString writeFile(const QString& folder, const char* name, const std::vector<uint8_t>& bytes) {
    const QString file = folder + u'/' + QLatin1String(name);
    writeBytes(file.toStdString(), bytes);
    return file;
}

// Text without a BMP signature. The size must be at least 1, because back() on an empty vector is
// undefined.
std::vector<uint8_t> textFile(size_t size) {
    std::vector<uint8_t> bytes(size, 'a');
    bytes.back() = '\n';
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    EditCommands, EditCommandsBadDrop,
    testing::Values(BadDropCase{"NotAPicture",
                                [](const QString& folder) {
                                    // 200 bytes are enough to read complete BMP headers from, so
                                    // the file is refused for its contents and not for its length.
                                    const QString bad =
                                        writeFile(folder, "note.txt", textFile(200));
                                    return std::pair{QStringList{bad}, bad};
                                },
                                "%1: Bitmap image is not valid."},
                    // The good picture before it is not taken either.
                    BadDropCase{"PictureThenNotAPicture",
                                [](const QString& folder) {
                                    // A valid picture in front, which must not reach its cell when
                                    // the file after it fails.
                                    const QString good =
                                        writeFile(folder, "good.bmp", bmp24(1, 1, {0xFF}));
                                    // 6 bytes end inside the 14-byte BMP file header, so reading
                                    // fails before the contents can be judged.
                                    const QString bad = writeFile(folder, "note.txt", textFile(6));
                                    return std::pair{QStringList{good, bad}, bad};
                                },
                                "%1: Stream read error."},
                    BadDropCase{"TooLarge",
                                [](const QString& folder) {
                                    // A well-formed picture that is only one pixel too wide; the
                                    // message gives its real size after the file name.
                                    const QString bad =
                                        writeFile(folder, "wide.bmp",
                                                  bmp24(256, 1, std::vector<uint32_t>(256)));
                                    return std::pair{QStringList{bad}, bad};
                                },
                                "%1: Picture is 256 × 1 pixels; a glyph can be at most 255 × 255."},
                    BadDropCase{"Folder",
                                [](const QString& folder) {
                                    // A folder dragged from a file manager arrives as a local URL
                                    // like any file, so it can be told apart only when it is
                                    // opened.
                                    const QString bad = folder + "/pictures";
                                    QDir().mkdir(bad);
                                    return std::pair{QStringList{bad}, bad};
                                },
                                "Cannot open file %1: not a regular file."},
                    BadDropCase{"Missing",
                                [](const QString& folder) {
                                    // Never created, as when a file is deleted between the start
                                    // of the drag and the drop.
                                    const QString bad = folder + "/gone.bmp";
                                    return std::pair{QStringList{bad}, bad};
                                },
                                "Cannot open file %1."}),
    [](const auto& info) { return std::string(info.param.name); });

// A URL alone is not enough: the second payload names a bitmap, but it is not a local file. Both
// the entering drag and the drop must be refused, with no dialog.
TEST_F(EditCommandsTest, DropsWithoutPicturesOrGlyphsAreRefused) {
    QMimeData text;
    text.setText("A");
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/A.bmp")});
    for (const QMimeData* mime : {&text, &remote}) {
        QDragEnterEvent enter(centre(A), Offered, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&grid(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_EQ(grid().dropTarget(), QPoint(-1, -1));
        EXPECT_FALSE(dropOn(A, *mime));
    }
    EXPECT_EQ(form.Document.undoStack().count(), 0);
}

// A glyph dragged from a cell of this grid is copied, or with Shift swapped; one dragged from
// another window is pasted, Shift or not.
struct CellDropCase {
    // One drag from cell to cell. The source cell is in the other window's font when otherWindow
    // is set, and the undo text must tell the three outcomes apart.
    const char* name;
    int from;
    int to;
    bool shift;
    bool otherWindow;
    const char* undoText;
};

void PrintTo(const CellDropCase& c, std::ostream* os) {
    *os << c.name;
}

class EditCommandsCellDrop : public EditCommandsTest,
                             public testing::WithParamInterface<CellDropCase> {};

TEST_P(EditCommandsCellDrop, CopiesOrSwapsAsOneStep) {
    const CellDropCase& c = GetParam();
    // Made for every case but loaded only when the drag comes from it. It gets a font file of its
    // own, so its glyphs do not depend on the document under test.
    TfrmMain other;
    if (c.otherWindow) {
        const QString otherFont = writeFont("other.mul", 9);
        ModalScript script;
        script.chooseFile(otherFont);
        other.ui->miLoad->trigger();
        ASSERT_TRUE(other.Loaded);
    }
    // All three values are taken before the drop. For a drag from the other window, source and
    // from share an index but belong to different documents.
    const Glyph source = valueOf(c.otherWindow ? other.Sets[0]->Characters[c.from] : glyph(c.from));
    const Glyph from = valueOf(glyph(c.from));
    const Glyph to = valueOf(glyph(c.to));
    // If the two glyphs were equal, a drop that did nothing would pass.
    ASSERT_NE(source, to);
    const std::vector<uint8_t> before = windowBytes();

    const std::unique_ptr<QMimeData> drag(c.otherWindow ? other.glyphDragData(c.from)
                                                        : form.glyphDragData(c.from));
    EXPECT_TRUE(dropOn(c.to, *drag, c.shift ? Qt::ShiftModifier : Qt::NoModifier));

    // Only a Shift drag within the same window also writes to the source cell; in every other case
    // that cell must stay as it was.
    const bool swap = c.shift && !c.otherWindow;
    EXPECT_EQ(valueOf(glyph(c.to)), source);
    EXPECT_EQ(valueOf(glyph(c.from)), swap ? to : from);
    ASSERT_EQ(form.Document.undoStack().count(), 1);
    EXPECT_EQ(undo().text(), QStringLiteral("&Undo ") + QString::fromUtf8(c.undoText));
    undo().trigger();
    EXPECT_EQ(windowBytes(), before);
}

// The swap with 'Q', a glyph without pixels, moves an empty glyph one way and a drawn one the
// other, each with its own Extra.
INSTANTIATE_TEST_SUITE_P(
    EditCommands, EditCommandsCellDrop,
    testing::Values(CellDropCase{"Copy", A, 66, false, false, "Copy 'A' to 'b'"},
                    CellDropCase{"ShiftSwaps", A, 66, true, false, "Swap 'A' and 'b'"},
                    CellDropCase{"ShiftSwapsAnEmptyGlyph", 49, 66, true, false, "Swap 'Q' and 'b'"},
                    CellDropCase{"FromAnotherWindowIsPasted", A, 66, false, true, "Drop into 'b'"},
                    CellDropCase{"ShiftFromAnotherWindowStillOnlyPastes", A, 66, true, true,
                                 "Drop into 'b'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither the copy nor the swap may leave a step that changes nothing, since that would mark the
// document as modified and put an empty entry in the undo list.
TEST_F(EditCommandsTest, CellDroppedOnItselfChangesNothing) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}})
        dropOn(A, *cellDrag(A), modifiers);
    EXPECT_EQ(form.Document.undoStack().count(), 0);
    EXPECT_FALSE(form.Modified);
}

} // namespace
} // namespace glyvern::test
