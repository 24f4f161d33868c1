// Edit > "Render set from font...": the dialog drives the renderer, and Apply is one undo step.
#include "form_fixture.h"
#include "ui/RenderFont.h"
#include "ui_MainForm.h"
#include "ui_RenderFont.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>

namespace glyvern::test {
namespace {

class RenderFontTest : public MainFormTest {
protected:
    QAction* renderAction() { return form.findChild<QAction*>(QStringLiteral("miRenderFont")); }
};

TEST_F(RenderFontTest, ApplyReplacesTheChosenGlyphsAsOneUndoStep) {
    load(writeFont("Fonts.mul", 11));
    form.CurrentSet = 4;
    ASSERT_NE(renderAction(), nullptr);
    EXPECT_EQ(renderAction()->text(), "Re&nder set from font...");
    // A copy by value, since Apply changes the set held by the form.
    const TCharacterSet before = *form.Sets[4];
    const int steps = form.Document.undoStack().count();

    ModalScript script;
    QString title;
    // Runs inside trigger() below, while the dialog is open, so title is filled by the time
    // trigger() returns. The dynamic_cast to a reference throws if another kind of dialog comes
    // up.
    script.answer([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        title = d.windowTitle();
        d.ui->seSize->setValue(14);
        d.ui->rbRange->setChecked(true);
        d.ui->seFrom->setValue('A');
        // 'A' to 'Z' is 90 - 65 + 1 = 26 glyphs, the number the status must report.
        d.ui->seTo->setValue('Z');
        EXPECT_TRUE(d.status().startsWith("DejaVu Sans Book: 26 glyphs, line "))
            << d.status().toStdString();
        EXPECT_FALSE(d.previewImage().isNull());
        d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        // Hands back the result that the click on Apply has set, not one made up by the test.
        return d.result();
    });
    renderAction()->trigger();

    EXPECT_EQ(title, "Render set from font");
    EXPECT_EQ(form.Document.undoStack().count(), steps + 1);
    EXPECT_TRUE(form.Modified);
    for (int i = 0; i < CharacterCount; ++i) {
        // Index i holds character i + 32, so the chosen glyphs are 33 to 58. Those must differ
        // from the copy and all others must equal it.
        const bool chosen = i + 32 >= 'A' && i + 32 <= 'Z';
        const TCharacter& now = form.Sets[4]->Characters[i];
        EXPECT_EQ(chosen, now.Pixels != before.Characters[i].Pixels) << i;
    }
    form.Document.undoStack().undo();
    for (int i = 0; i < CharacterCount; ++i)
        EXPECT_EQ(form.Sets[4]->Characters[i].Pixels, before.Characters[i].Pixels) << i;
}

TEST_F(RenderFontTest, CancelAndAFontThatCannotBeFoundChangeNothing) {
    load(writeFont("Fonts.mul", 12));
    const TCharacterSet before = *form.Sets[0];
    ModalScript script;
    script.answer([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        d.ui->edFont->setText("/nonexistent/font.ttf");
        // setText() does not emit editingFinished, which normally comes with Enter or loss of
        // focus, so the test emits it.
        emit d.ui->edFont->editingFinished();
        EXPECT_EQ(d.status(), "Cannot open file /nonexistent/font.ttf.");
        EXPECT_FALSE(d.ui->buttonBox->button(QDialogButtonBox::Apply)->isEnabled());
        EXPECT_FALSE(d.rendered().has_value());
        return int(QDialog::Accepted); // even so, nothing is drawn to apply
    });
    renderAction()->trigger();
    // The same script answers the second opening, this time with a plain cancel.
    script.cancel();
    renderAction()->trigger();
    EXPECT_EQ(form.Document.undoStack().count(), 0);
    EXPECT_FALSE(form.Modified);
    for (int i = 0; i < CharacterCount; ++i)
        EXPECT_EQ(form.Sets[0]->Characters[i].Pixels, before.Characters[i].Pixels) << i;
}

TEST(RenderFontPreview, ShowsTheSetInTheGridsLayoutAndTheSampleLine) {
    TCharacterSet set;
    set.Characters['A' - 32] = TCharacter{3, 2, 0, {0x7C00, 0, 0x7C00, 0x7C00, 0x7C00, 0x7C00}};
    set.Characters['B' - 32] = TCharacter{2, 4, 0, std::vector<uint16_t>(8, 0x001F)};
    const QImage grid = TfrmRenderFont::setPicture(set);
    // Cells of the widest by the tallest glyph with a pixel of room on each side.
    EXPECT_EQ(grid.size(), QSize(16 * 5, 14 * 6));
    // 'A' is index 33: column 1, row 2 of 5 × 6 cells. With the pixel of room its corner is at (6,
    // 13), which is red; (7, 13) is its word 0 and shows the 0x303030 behind it.
    const int a = 'A' - 32;
    EXPECT_EQ(grid.pixel((a % 16) * 5 + 1, (a / 16) * 6 + 1), 0xFFFF0000);
    EXPECT_EQ(grid.pixel((a % 16) * 5 + 2, (a / 16) * 6 + 1), 0xFF303030);
    // U+20AC has no glyph and takes no width: 'A' covers x 0 to 2, 'B' 3 to 4, and the second 'A'
    // starts at 5. One more column follows, and the height is that of 'B', the taller glyph.
    const QImage line = TfrmRenderFont::linePicture(set, "AB\u20ACA");
    EXPECT_EQ(line.size(), QSize(3 + 2 + 3 + 1, 4));
    EXPECT_EQ(line.pixel(3, 3), 0xFF0000FF);
    EXPECT_EQ(line.pixel(5, 0), 0xFFFF0000);
}

} // namespace
} // namespace glyvern::test
