// The document: undo and redo give back the file exactly, the clean state is Modified, the
// history stays within its memory, and the windows are told what changed.
#include "document/font_document.h"

#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

namespace glyvern {
namespace {

// Each test gets a new folder and an empty document. The folder is declared first, so it outlives
// the document, which is destroyed before it.
struct DocumentTest : testing::Test {
    test::TempDir dir;
    FontDocument document;

    QString writeFont(const std::string& name, const std::vector<uint8_t>& bytes) {
        test::writeBytes(dir.file(name), bytes);
        return QString::fromStdString(dir.file(name));
    }
    // Comparing whole files as bytes covers the headers and every glyph at once, so a test need
    // not know which part a faulty step would have touched.
    std::vector<uint8_t> bytes() const { return FontFileBytes(document.sets()); }
};

// The same generator state gives the same glyph, so a failing run can be repeated. Sides run from
// 0 to maxSide inclusive.
TCharacter randomGlyph(std::mt19937& rng, int maxSide) {
    std::uniform_int_distribution<int> side(0, maxSide);
    TCharacter c;
    c.Width = static_cast<uint8_t>(side(rng));
    c.Height = static_cast<uint8_t>(side(rng));
    c.Extra = static_cast<uint8_t>(rng());
    // A glyph with one side of zero has no pixels, so both sides are set to zero: 3 × 0 becomes 0
    // × 0, the one form used here for an empty glyph.
    if (c.Width == 0 || c.Height == 0)
        c.Width = c.Height = 0;
    const std::vector<uint16_t> pixels = test::randomPixels(rng, pixelCount(c));
    c.Pixels.assign(pixels.begin(), pixels.end());
    return c;
}

// The simple way: a plain copy of the sets, each step a list of (set, index, before, after)
// assigned in order, the clean state a step count.
struct PlainHistory {
    using Edit = std::tuple<int, int, TCharacter, TCharacter>;
    TFontSets sets;
    std::vector<std::vector<Edit>> steps;
    size_t index = 0;
    long clean = 0; // -1: no step count gives the saved state any more

    void push(std::vector<Edit> step) {
        // A new step cuts off whatever could still be redone, as the real undo stack does.
        steps.resize(index);
        // Saved at count 5 and undone to 3, the next push makes step 4 along another path. Count 5
        // would then stand for a different font, so the saved state is given up. A clean count
        // equal to the index is still reachable and stays.
        if (clean > static_cast<long>(index))
            clean = -1;
        steps.push_back(std::move(step));
        redo();
    }
    void undo() {
        if (index == 0)
            return;
        --index;
        // Backwards, because a step may hold one glyph twice. With the edits A to B and B to C,
        // undoing in reverse writes B and then A; going forwards would end at B.
        for (auto e = steps[index].rbegin(); e != steps[index].rend(); ++e)
            sets[std::get<0>(*e)]->Characters[std::get<1>(*e)] = std::get<2>(*e);
    }
    void redo() {
        if (index == steps.size())
            return;
        for (const Edit& e : steps[index])
            sets[std::get<0>(e)]->Characters[std::get<1>(e)] = std::get<3>(e);
        ++index;
    }
    bool modified() const { return clean != static_cast<long>(index); }
};

// Runs the document and PlainHistory side by side on the same random operations and compares them
// after each one, so the first step at which they part is the one reported. The fixed seed makes
// the sequence repeatable.
TEST_F(DocumentTest, ThousandsOfMixedStepsMatchThePlainWayAfterEveryStep) {
    const std::vector<uint8_t> original = test::randomFontFile(11, 3);
    document.load(writeFont("Fonts.mul", original));
    PlainHistory plain;
    plain.sets = test::setsFromBytes(original);
    std::mt19937 rng(2024);

    for (int step = 0; step < 3000; ++step) {
        const int what = static_cast<int>(rng() % 100);
        // Of 100 values, 45 make a change, 30 undo, 22 redo and 3 save. Undo and redo also come up
        // with nothing left to do, where both sides must stay as they are.
        if (what < 45) { // a change of one to three glyphs, now and then of a whole set
            GlyphChange change;
            std::vector<PlainHistory::Edit> edits;
            // The step is worked out on a separate copy, so that a glyph repeated within it takes
            // the earlier edit's result as its "before". plain.sets must stay untouched here,
            // since push() applies the edits itself.
            TFontSets scratch = test::setsFromBytes(FontFileBytes(plain.sets));
            const bool wholeSet = rng() % 40 == 0;
            const int set = static_cast<int>(rng() % SetCount);
            const int count = wholeSet ? CharacterCount : 1 + static_cast<int>(rng() % 3);
            for (int k = 0; k < count; ++k) {
                const int s = wholeSet ? set : static_cast<int>(rng() % SetCount);
                // Drawing from eight indexes makes steps hit the same glyphs again and again,
                // which is where a wrong order of undoing shows.
                const int i = wholeSet ? k : static_cast<int>(rng() % 8); // repeats happen
                TCharacter after = randomGlyph(rng, 3);
                edits.emplace_back(s, i, scratch[s]->Characters[i], after);
                scratch[s]->Characters[i] = after;
                change.replace(s, i, std::move(after));
            }
            document.change(std::move(change), QStringLiteral("step %1").arg(step));
            plain.push(std::move(edits));
        } else if (what < 75) {
            document.undoStack().undo();
            plain.undo();
        } else if (what < 97) {
            document.undoStack().redo();
            plain.redo();
        } else {
            document.save();
            // The save records the present count as clean; later undos and redos compare against
            // it.
            plain.clean = static_cast<long>(plain.index);
        }
        ASSERT_EQ(bytes(), FontFileBytes(plain.sets)) << "after step " << step;
        ASSERT_EQ(document.modified(), plain.modified()) << "after step " << step;
    }
}

TEST_F(DocumentTest, ModifiedFollowsTheCleanStateOfLoadAndSave) {
    const QString path = writeFont("Fonts.mul", test::randomFontFile(5, 4));
    document.load(path);
    // The spy is made after the load, so what the load itself emits is not counted below.
    QSignalSpy modified(&document, &FontDocument::modifiedChanged);
    EXPECT_FALSE(document.modified());

    GlyphChange a;
    a.replace(0, 33, TCharacter{2, 1, 0, {1, 2}});
    document.change(std::move(a), "a");
    EXPECT_TRUE(document.modified());
    document.undoStack().undo();
    EXPECT_FALSE(document.modified()); // back at what was loaded

    document.undoStack().redo();
    document.save();
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(test::readBytes(path.toStdString()), bytes());
    document.undoStack().undo();
    EXPECT_TRUE(document.modified()); // the saved state is the clean one now
    // One signal for each turn of the state: the change (true), undo (false), redo (true), save
    // (false) and the last undo (true).
    EXPECT_EQ(modified.count(), 5);

    // A load clears the history and is clean.
    document.load(path);
    EXPECT_FALSE(document.modified());
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_FALSE(document.undoStack().canRedo());
}

// The document is given an unsaved change first, so that lost glyphs, a cleared history or a false
// clean state would each show after the failure.
TEST_F(DocumentTest, AFailedLoadOrSaveChangesNothing) {
    const QString path = writeFont("Fonts.mul", test::randomFontFile(6, 4));
    document.load(path);
    GlyphChange a;
    a.replace(1, 2, TCharacter{});
    document.change(std::move(a), "a");
    const std::vector<uint8_t> before = bytes();

    EXPECT_ANY_THROW(document.load(QString::fromStdString(dir.file("missing.mul"))));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(document.fileName(), path);
    EXPECT_TRUE(document.undoStack().canUndo());
    EXPECT_TRUE(document.modified());

    // The folder in this path does not exist, so the file cannot be created there.
    const QString unwritable = QString::fromStdString(dir.file("no such folder/Fonts.mul"));
    EXPECT_ANY_THROW(document.saveAs(unwritable));
    EXPECT_EQ(document.fileName(), unwritable); // the next Save aims there
    EXPECT_TRUE(document.modified());
}

// Without a loaded font there are no glyphs to replace. The refusal must also leave no step behind
// that could be undone later.
TEST_F(DocumentTest, ChangesBeforeALoadAreRefused) {
    GlyphChange a;
    a.replace(0, 0, TCharacter{});
    EXPECT_THROW(document.change(std::move(a), "a"), std::logic_error);
    EXPECT_FALSE(document.undoStack().canUndo());
}

TEST_F(DocumentTest, TellsWhichGlyphsAndWhichSetsChanged) {
    document.load(writeFont("Fonts.mul", test::randomFontFile(7, 2)));
    QSignalSpy glyphs(&document, &FontDocument::glyphChanged);
    QSignalSpy sets(&document, &FontDocument::setChanged);
    GlyphChange change;
    change.replace(3, 10, TCharacter{});
    change.replace(3, 10, TCharacter{1, 1, 0, {5}}); // told once
    change.replace(4, 0, TCharacter{});
    // Replacing all glyphs of set 6 is told by one setChanged, with no glyphChanged for its
    // members; the count of 2 below comes from sets 3 and 4 alone.
    for (int i = 0; i < CharacterCount; ++i)
        change.replace(6, i, TCharacter{});
    document.change(std::move(change), "mixed");
    ASSERT_EQ(glyphs.count(), 2);
    EXPECT_EQ(glyphs[0], (QList<QVariant>{3, 10}));
    EXPECT_EQ(glyphs[1], (QList<QVariant>{4, 0}));
    ASSERT_EQ(sets.count(), 1);
    EXPECT_EQ(sets[0], QList<QVariant>{6});

    // An undo touches the same glyphs as its step and tells the same things again: two more glyph
    // signals and one more for the set.
    document.undoStack().undo();
    EXPECT_EQ(glyphs.count(), 4);
    EXPECT_EQ(sets.count(), 2);
}

// With room for three steps of one 10 × 10 glyph, older steps go; the clean state goes with
// them, so no amount of undoing makes the font unmodified.
TEST_F(DocumentTest, TheHistoryDropsItsOldestStepsBeyondItsMemory) {
    const std::vector<uint8_t> original = test::uniformFontFile(8, 10);
    document.load(writeFont("Fonts.mul", original));
    auto step = [&](int n) {
        GlyphChange change;
        change.replace(0, n, TCharacter{10, 10, 0, PixelWords(100, 0x1234)});
        document.change(std::move(change), QStringLiteral("step %1").arg(n));
    };
    step(0);
    // The cost of a step is measured from the first one, so the test does not depend on how the
    // document counts its bytes.
    const size_t one = document.historyBytes();
    // Three and a half steps: a third still fits, a fourth does not, and the spare half keeps the
    // test off the exact boundary.
    document.setHistoryLimit(3 * one + one / 2);
    for (int n = 1; n < 8; ++n) {
        step(n);
        EXPECT_LE(document.historyBytes(), 3 * one + one / 2);
    }
    // Eight steps were made, 0 to 7, and 5, 6 and 7 are left.
    EXPECT_EQ(document.undoStack().count(), 3);
    EXPECT_EQ(document.undoStack().undoText(), "step 7");
    const std::vector<uint8_t> latest = bytes();
    while (document.undoStack().canUndo())
        document.undoStack().undo();
    // The loaded state lay before step 0, which is gone. The bottom of the stack is now the font
    // after step 4, and that must not pass for clean.
    EXPECT_TRUE(document.modified());
    TFontSets expected = test::setsFromBytes(original);
    for (int n = 0; n < 5; ++n) // steps 0 to 4 can no longer be undone
        expected[0]->Characters[n] = TCharacter{10, 10, 0, PixelWords(100, 0x1234)};
    EXPECT_EQ(bytes(), FontFileBytes(expected));
    while (document.undoStack().canRedo())
        document.undoStack().redo();
    EXPECT_EQ(bytes(), latest);

    // A clean state among the kept steps stays where it was.
    document.save();
    // The saved state is the one after step 7. This undo makes step 7 a redo, and step 20 then
    // discards it. After step 22 the stack holds three steps again, as it did at the save, so a
    // clean mark kept as a bare count would wrongly match.
    document.undoStack().undo();
    step(20);
    step(21);
    step(22);
    EXPECT_TRUE(document.modified());
}

} // namespace
} // namespace glyvern
