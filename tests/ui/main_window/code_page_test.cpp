// View > Code page: the page a file's codes are read in, on the grid, in the names of glyphs, in
// the Glyph Editor and the Preview, and remembered for each file.
#include "glyph_fixture.h"

#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/preview/Preview.h"
#include "ui/shared/EditorSettings.h"
#include "ui_GlyphEditor.h"
#include "ui_Preview.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QUndoStack>

namespace glyvern::test {
namespace {

// Every glyph 2 × 3 of one colour, so that each code has a glyph to show and name.
TFontSets everyCodeSets() {
    // The shape ignores set and index, so the sets are alike throughout. Six pixels fill the 2 × 3
    // glyph, and 0x7C00 has just the top five bits set, which colourOf turns into (255, 0, 0).
    return makeSets([](int, int, TCharacter& glyph) {
        setGlyph(glyph, 2, 3, std::vector<uint16_t>(6, 0x7C00));
    });
}

// The tests share one loaded font, Fonts.mul, and switch its page through the menu actions, so the
// path from action to document to grid, editor and preview is what gets exercised. Expected
// characters follow from the chosen page alone, since the glyphs look the same for every code.
class CodePageTest : public GlyphGridTest {
protected:
    // loadSets leaves the font at Fonts.mul in the test's folder, the name the tests load again
    // later. A fatal failure in here keeps the test body from running.
    void SetUp() override { loadSets(everyCodeSets()); }

    // Looks the action up by object name, such as miCodePage1251, and gives nullptr for a number
    // that has no item.
    QAction* pageItem(int number) {
        return form.findChild<QAction*>(QStringLiteral("miCodePage%1").arg(number));
    }

    void choose(int number) {
        QAction* item = pageItem(number);
        // The assertion leaves choose() alone, not the calling test; it is there so that a missing
        // item is reported instead of dereferenced.
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    // The grid's pixels in the cell of code.
    QImage cellImage(int code) {
        // Cells run row by row from FirstCharCode. With the first code 32 and 16 columns, 0xC0
        // (192) is index 160, which is column 0 of row 10.
        const int index = code - FirstCharCode;
        return clientImage().copy(grid().cellRect(index % GridColumns, index / GridColumns));
    }

    // The action has to run first, because frmPreview is dereferenced straight after it.
    TfrmPreview& preview() {
        form.miPreview->trigger();
        return *form.frmPreview;
    }
};

TEST_F(CodePageTest, ViewCodePageListsTheTenAndChecksTheFilesOwn) {
    ASSERT_NE(form.CodePageMenu, nullptr);
    EXPECT_EQ(form.CodePageMenu->title(), "&Code page");
    QStringList items;
    for (QAction* item : form.CodePageMenu->actions())
        items << item->text();
    EXPECT_EQ(items,
              QStringList({"874 \u2014 Thai", "1250 \u2014 Central European",
                           "1251 \u2014 Cyrillic", "1252 \u2014 Western European",
                           "1253 \u2014 Greek", "1254 \u2014 Turkish", "1255 \u2014 Hebrew",
                           "1256 \u2014 Arabic", "1257 \u2014 Baltic", "1258 \u2014 Vietnamese"}));
    // The system page depends on the machine, so it is asked for here instead of written down as a
    // number.
    const int system = systemCodePage().number();
    EXPECT_TRUE(pageItem(system)->isChecked());
    choose(1253);
    EXPECT_TRUE(pageItem(1253)->isChecked());
    // Choosing one page must uncheck the one before. Where the system page is 1253 itself, that
    // item rightly stays checked, so 1252 is looked at instead.
    EXPECT_FALSE(pageItem(system == 1253 ? 1252 : system)->isChecked());
    // windowTitle() returns the text with Qt's [*] placeholder still in it; the placeholder marks
    // where the sign for a modified window goes.
    EXPECT_EQ(form.windowTitle(), "Fonts.mul[*] (1253 \u2014 Greek) - Glyvern");
}

TEST_F(CodePageTest, AnotherPageRelabelsTheGridAndChangesNothingOfTheFont) {
    // Starting from a fixed page makes the images taken next independent of the machine's own
    // page.
    choose(1252);
    const std::vector<uint8_t> bytes = bytesOf(path("Fonts.mul"));
    const QImage latinA = cellImage('A');
    const QImage latinAGrave = cellImage(0xC0); // 'À'
    const int steps = form.Document.undoStack().count();

    choose(1251);
    EXPECT_EQ(form.Document.codePage().number(), 1251);
    EXPECT_EQ(cellImage('A'), latinA) << "the pages agree below 0x80";
    // Where the label's font has both letters (not every system's offscreen fonts do).
    const QFontMetrics label(GlyphCellPainter::labelFont(grid().font()));
    // A font without these letters could draw the same substitute for both, and the images would
    // then be equal although the page had changed.
    if (label.inFont(QChar(0x0410)) && label.inFont(QChar(0x00C0))) {
        EXPECT_NE(cellImage(0xC0), latinAGrave) << "0xC0 is the Cyrillic 'А' now";
    }
    // The page is a way of reading the codes, not part of the font: no modified flag, no undo
    // step, nothing to save, and the same bytes on disk.
    EXPECT_FALSE(form.Modified);
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_EQ(form.Document.undoStack().count(), steps);
    EXPECT_FALSE(form.ui->miSave->isEnabled());
    EXPECT_EQ(bytesOf(path("Fonts.mul")), bytes);

    choose(1252);
    EXPECT_EQ(cellImage(0xC0), latinAGrave);
}

TEST_F(CodePageTest, GlyphNamesAndTheGlyphEditorFollowThePage) {
    choose(1251);
    // setSelection takes column, then row, so 0xC0 is selected at column 0, row 10.
    grid().setSelection((0xC0 - FirstCharCode) % GridColumns, (0xC0 - FirstCharCode) / GridColumns);
    form.EditGlyph->trigger();
    ASSERT_NE(form.frmGlyphEditor, nullptr);
    TfrmGlyphEditor& editor = *form.frmGlyphEditor;
    EXPECT_TRUE(editor.ui->StatusLine->text().contains(QStringLiteral("Code 192 '\u0410'")))
        << editor.ui->StatusLine->text().toStdString();
    // The editor stays open on the same glyph while the page changes, so its status line has to
    // follow the page without a new selection. Code 192 is U+0410 in 1251 and U+0154 in 1250.
    choose(1250);
    EXPECT_TRUE(editor.ui->StatusLine->text().contains(QStringLiteral("Code 192 '\u0154'")))
        << editor.ui->StatusLine->text().toStdString();
    choose(1251);

    // Deletes the glyph still selected, 0xC0, so the undo text must name it with the 1251 letter.
    form.ui->miDelete->trigger();
    EXPECT_EQ(form.Document.undoStack().undoText(), "Delete '\u0410'");
    // A code the page leaves undefined has no character to name.
    EXPECT_EQ(glyphTitle(0x98, *CodePage::byNumber(1251)), "code 152");
    // 0xEC is a combining acute accent in 1258. The name sets it on a dotted circle, U+25CC, so
    // that the mark has something to stand on.
    EXPECT_EQ(glyphTitle(0xEC, *CodePage::byNumber(1258)), "'\u25CC\u0301'");
}

TEST_F(CodePageTest, ThePreviewWritesThePagesAlphabet) {
    TfrmPreview& window = preview();
    struct Case {
        int page;
        QString text;
        std::vector<int> codes;
    };
    // The codes are those of the page named in the same row; ż, for one, is 0xBF in 1250.
    const Case cases[] = {
        {1251,
         QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"), // Привет
         {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}},
        {1250, QStringLiteral("Za\u017C\u00F3\u0142\u0107"), {'Z', 'a', 0xBF, 0xF3, 0xB3, 0xE6}},
        {1253, QStringLiteral("\u0393\u03B5\u03B9\u03AC"), {0xC3, 0xE5, 0xE9, 0xDC}}, // Γειά
        // Decomposed input finds its code: и and a combining breve are й.
        {1251, QStringLiteral("\u0438\u0306"), {0xE9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        choose(c.page);
        window.ui->Text->setPlainText(c.text);
        const TextLayout& layout = window.layout();
        ASSERT_FALSE(layout.lines.empty());
        std::vector<int> codes;
        // PlacedGlyph holds an index into the set, so adding FirstCharCode turns it back into the
        // code that the case lists.
        for (const PlacedGlyph& g : layout.lines[0].glyphs)
            codes.push_back(g.index + FirstCharCode);
        EXPECT_EQ(codes, c.codes);
        EXPECT_TRUE(layout.missing.empty());
        EXPECT_FALSE(window.ui->Status->text().contains(QStringLiteral("U+")))
            << window.ui->Status->text().toStdString();
    }
    // The same Cyrillic in 1252: named as missing, never drawn as other glyphs.
    choose(1252);
    window.ui->Text->setPlainText(QStringLiteral("\u041F\u0440\u0438"));
    // The missing characters are kept as code points in the order of the text.
    EXPECT_EQ(window.layout().missing, U"\u041F\u0440\u0438");
    // An index of -1 stands for a character without a glyph. Byte 0xCF does exist in 1252 as
    // another letter, and must not be drawn for П.
    for (const PlacedGlyph& g : window.layout().lines[0].glyphs)
        EXPECT_EQ(g.index, -1);
    EXPECT_TRUE(window.ui->Status->text().contains(QStringLiteral("U+041F")));
}

TEST_F(CodePageTest, EachFileKeepsItsPageAcrossLoadsAndSaveAs) {
    choose(1251);
    const QString other = writeFont("Other.mul", 3);
    load(other);
    // 1251 was in use just before, so this also shows that a page does not leak from one file into
    // the next.
    EXPECT_EQ(form.Document.codePage(), systemCodePage()) << "a file opened the first time";
    choose(1253);
    load(path("Fonts.mul"));
    EXPECT_EQ(form.Document.codePage().number(), 1251);
    load(other);
    EXPECT_EQ(form.Document.codePage().number(), 1253);

    // Save as carries the page to the new name.
    {
        // The answer is set up before the action is triggered, because the modal dialog has to
        // find it waiting.
        ModalScript script;
        script.chooseFile(path("Copy.mul"));
        form.ui->miSaveAs->trigger();
    }
    ASSERT_EQ(form.FileName, path("Copy.mul"));
    // Loading Fonts.mul in between brings 1251 back, so the 1253 seen after Copy.mul opens comes
    // from what was remembered for that path and is not left over.
    load(path("Fonts.mul"));
    load(path("Copy.mul"));
    EXPECT_EQ(form.Document.codePage().number(), 1253);
    EXPECT_EQ(EditorSettings::codePage(path("Copy.mul")), 1253);
}

TEST_F(CodePageTest, ARememberedPageThatIsNoPageGivesTheDefault) {
    // Kept entries have the form "page path" in a string list. The three values are a number that
    // is no page, a word in place of the number beside an empty entry, and something that is no
    // list.
    for (const QVariant& kept :
         {QVariant(QStringList{QStringLiteral("9999 ") + path("Fonts.mul")}),
          QVariant(QStringList{QStringLiteral("abc ") + path("Fonts.mul"), QStringLiteral("")}),
          QVariant(42)}) {
        QSettings().setValue(QStringLiteral("files/codePages"), kept);
        // Moves the document to 874 first, so that the default is set by the load and not left
        // from the round before.
        form.Document.setCodePage(*CodePage::byNumber(874));
        load(path("Fonts.mul"));
        EXPECT_EQ(form.Document.codePage(), systemCodePage()) << kept.toString().toStdString();
    }
}

} // namespace
} // namespace glyvern::test
