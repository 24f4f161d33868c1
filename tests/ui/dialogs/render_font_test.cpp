// Edit > "Render set from font...": the dialog drives the renderer, and Apply is one undo step.
#include "form_fixture.h"
#include "support/bdf_fixtures.h"
#include "ui/dialogs/RenderFont.h"
#include "ui/dialogs/SizeSpinBox.h"
#include "ui_MainForm.h"
#include "ui_RenderFont.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QUndoStack>

#include <functional>

namespace glyvern::test {
namespace {

// The dialog runs inside renderAction()->trigger(), so each test first hands a ModalScript the
// answer to give and then triggers the action. Checks inside the answer see the open dialog, and
// checks after trigger() see what the form made of its result.
class RenderFontTest : public MainFormTest {
protected:
    // The lookup goes by object name and gives null when the form has no such action. The first
    // test asserts that it is there, and the others rely on it.
    QAction* renderAction() { return form.findChild<QAction*>(QStringLiteral("miRenderFont")); }
};

TEST_F(RenderFontTest, ApplyReplacesTheChosenGlyphsAsOneUndoStep) {
    load(writeFont("Fonts.mul", 11));
    form.CurrentSet = 4;
    ASSERT_NE(renderAction(), nullptr);
    EXPECT_EQ(renderAction()->text(), "Re&nder set from font...");
    // A copy by value, since Apply changes the set in place and a reference would only compare the
    // set with itself.
    const TCharacterSet before = *form.Sets[4];
    const int steps = form.Document.undoStack().count();

    ModalScript script;
    QString title;
    script.answer([&](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast if some other dialog opens, so a wrong
        // dialog cannot pass unnoticed.
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        title = d.windowTitle();
        d.ui->seSize->setValue(14);
        // Only codes from 'A' to 'Z' are to be drawn, which is the 26 glyphs the status line has
        // to count.
        d.ui->rbRange->setChecked(true);
        d.ui->seFrom->setValue('A');
        d.ui->seTo->setValue('Z');
        EXPECT_TRUE(d.status().startsWith("DejaVu Sans Book: 26 glyphs, line "))
            << d.status().toStdString();
        EXPECT_FALSE(d.previewImage().isNull());
        d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        // The click on Apply has already set the dialog's result, and passing it on gives the form
        // the answer a user's click would.
        return d.result();
    });
    renderAction()->trigger();

    EXPECT_EQ(title, "Render set 4 from font");
    EXPECT_EQ(form.Document.undoStack().count(), steps + 1);
    EXPECT_TRUE(form.Modified);
    for (int i = 0; i < CharacterCount; ++i) {
        // Characters starts at the space, code 32, so 'A' (65) sits at index 33 and 'Z' (90) at
        // 58.
        const bool chosen = i + 32 >= 'A' && i + 32 <= 'Z';
        const TCharacter& now = form.Sets[4]->Characters[i];
        // Comparing the two booleans checks both directions: a glyph in the range must have
        // changed, and one outside it must not have.
        EXPECT_EQ(chosen, now.Pixels != before.Characters[i].Pixels) << i;
    }
    // One undo has to bring back all 26 glyphs, which holds only if Apply pushed them together.
    form.Document.undoStack().undo();
    for (int i = 0; i < CharacterCount; ++i)
        EXPECT_EQ(form.Sets[4]->Characters[i].Pixels, before.Characters[i].Pixels) << i;
}

// The four openings build on each other through the stored settings, so their order matters:
// apply, read back and cancel, read back again, then read damaged values.
TEST_F(RenderFontTest, TheOptionsAppliedComeBackAtTheNextOpeningAndCancelKeepsNone) {
    load(writeFont("Fonts.mul", 11));
    // Each opening gets a script of its own, so no answer is left over for the next one.
    const auto open = [&](const std::function<int(TfrmRenderFont&)>& answer) {
        ModalScript script;
        script.answer(
            [&](QDialog& dialog) { return answer(dynamic_cast<TfrmRenderFont&>(dialog)); });
        renderAction()->trigger();
    };
    open([](TfrmRenderFont& d) {
        d.ui->seSize->setValue(14);
        d.ui->seOutline->setValue(2);
        d.ui->cbShadow->setChecked(true);
        d.ui->cbEdges->setCurrentIndex(1);
        d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        return d.result();
    });
    open([](TfrmRenderFont& d) {
        EXPECT_EQ(d.ui->seSize->value(), 14);
        EXPECT_EQ(d.ui->seOutline->value(), 2);
        EXPECT_TRUE(d.ui->cbShadow->isChecked());
        EXPECT_EQ(d.ui->cbEdges->currentIndex(), 1);
        // This 20 is dropped with the cancel. The third opening must show the applied 14 again.
        d.ui->seSize->setValue(20);
        return int(QDialog::Rejected);
    });
    open([](TfrmRenderFont& d) {
        EXPECT_EQ(d.ui->seSize->value(), 14) << "a cancelled choice is not kept";
        return int(QDialog::Rejected);
    });
    // Nonsense kept in the settings leaves the defaults.
    QSettings().setValue("dialogs/renderOptions",
                         QVariantMap{{"size", "big"}, {"outline", 99}, {"edges", QStringList()}});
    // Each value is broken in its own way: "big" is no number, so the size falls back to 16. The
    // outline 99 is a number but out of range, so it is pulled in to 3. An empty list names no
    // entry, so the first one stays chosen.
    open([](TfrmRenderFont& d) {
        EXPECT_EQ(d.ui->seSize->value(), 16);
        EXPECT_EQ(d.ui->seOutline->value(), 3) << "held within the box's range";
        EXPECT_EQ(d.ui->cbEdges->currentIndex(), 0);
        return int(QDialog::Rejected);
    });
}

// 1366 × 768 at 125 % leaves 1093 × 614 logical pixels, less a panel and the title bar: the
// dialog opens whole there, and a status line as long as the font's lacking codes can make it
// does not widen it.
TEST_F(RenderFontTest, OpensWholeOnALaptopScreenWhateverItsStatusSays) {
    load(writeFont("Fonts.mul", 11));
    ModalScript script;
    script.answer([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        // Taken before the font changes, so that the width can be compared once the long status is
        // in place.
        const QSize opened = d.sizeHint();
        // 574 is the 614 of height less 40, and 1077 is the 1093 of width less 16.
        EXPECT_LE(opened.height(), 574);
        EXPECT_LE(opened.width(), 1077);
        const std::string bdf = bdfText(eightByThirteen());
        writeBytes(dir.file("8x13.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
        d.ui->edFont->setText(QString::fromStdString(dir.file("8x13.bdf")));
        // setText() does not emit editingFinished, so the signal that makes the dialog take up the
        // new font is sent by hand.
        emit d.ui->edFont->editingFinished();
        EXPECT_TRUE(d.status().contains("lacks")) << d.status().toStdString();
        EXPECT_EQ(d.sizeHint().width(), opened.width());
        return int(QDialog::Rejected);
    });
    renderAction()->trigger();
}

// 1920 × 1080 at 200 % leaves 960 × 540, less a task bar and the title bar: the dialog can
// shrink into that, the set's picture fitted into what room it keeps, and the picture grows
// back with the room.
TEST_F(RenderFontTest, ShrinksOntoAScaledScreenWithThePictureFittedToItsRoom) {
    load(writeFont("Fonts.mul", 11));
    const std::string bdf = bdfText(eightByThirteen());
    writeBytes(dir.file("8x13.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
    ModalScript script;
    script.answer([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        EXPECT_EQ(d.size(), d.sizeHint()) << "whole, not the two thirds of a screen Qt gives";
        d.ui->edFont->setText(QString::fromStdString(dir.file("8x13.bdf")));
        emit d.ui->edFont->editingFinished();
        // 480 is the 540 of height less 60 for the two bars.
        EXPECT_LE(d.minimumSizeHint().height(), 480);
        // Qt puts off resize events for a hidden widget, so the dialog must be shown before the
        // picture can follow its room.
        d.show();
        // The pending events run first, or the label would still hold the picture of the former
        // size. The pixmap counts device pixels, so it is divided by its ratio to compare with the
        // layout: 400 × 300 at ratio 2 is 200 × 150.
        const auto shown = [&] {
            QApplication::processEvents();
            const QPixmap picture = d.ui->lblPreview->pixmap();
            return (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
        };
        d.resize(d.minimumSizeHint());
        const QSize small = shown();
        const QSize room = d.ui->lblPreview->contentsRect().size();
        EXPECT_LE(small.width(), room.width());
        EXPECT_LE(small.height(), room.height());
        // If the hint shrank along with the picture, the layout would have no reason to give the
        // room back when the dialog grows.
        EXPECT_GE(d.ui->lblPreview->sizeHint().height(), 160) << "it still asks for its room";
        d.resize(d.sizeHint() + QSize(0, 200));
        EXPECT_GT(shown().height(), small.height()) << "the picture grows back with its room";
        d.hide();
        return int(QDialog::Rejected);
    });
    renderAction()->trigger();
}

TEST_F(RenderFontTest, CancelAndAFontThatCannotBeFoundChangeNothing) {
    load(writeFont("Fonts.mul", 12));
    const TCharacterSet before = *form.Sets[0];
    ModalScript script;
    script.answer([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        d.ui->edFont->setText("/nonexistent/font.ttf");
        emit d.ui->edFont->editingFinished();
        EXPECT_EQ(d.status(), "Cannot open file /nonexistent/font.ttf.");
        EXPECT_FALSE(d.ui->buttonBox->button(QDialogButtonBox::Apply)->isEnabled());
        EXPECT_FALSE(d.rendered().has_value());
        return int(QDialog::Accepted); // even so, nothing is drawn to apply
    });
    renderAction()->trigger();
    // The second opening is a plain cancel, after a first one that was accepted with nothing
    // rendered. Neither may leave an undo step.
    script.cancel();
    renderAction()->trigger();
    EXPECT_EQ(form.Document.undoStack().count(), 0);
    EXPECT_FALSE(form.Modified);
    for (int i = 0; i < CharacterCount; ++i)
        EXPECT_EQ(form.Sets[0]->Characters[i].Pixels, before.Characters[i].Pixels) << i;
}

// A bitmap font has only its own sizes: the size box offers exactly those, and the usual range
// again once an outline font is named.
TEST_F(RenderFontTest, TheSizeBoxOffersABitmapFontsOwnSize) {
    load(writeFont("Fonts.mul", 13));
    const BdfFont font = eightByThirteen();
    const std::string bdf = bdfText(font);
    writeBytes(dir.file("8x13.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
    ModalScript script;
    script.answer([&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmRenderFont&>(dialog);
        d.ui->edFont->setText(QString::fromStdString(dir.file("8x13.bdf")));
        emit d.ui->edFont->editingFinished();
        EXPECT_EQ(d.ui->seSize->minimum(), 13);
        EXPECT_EQ(d.ui->seSize->maximum(), 13);
        EXPECT_EQ(d.ui->seSize->value(), 13);
        // With minimum and maximum both 13, a step has nowhere to go.
        d.ui->seSize->stepBy(1);
        EXPECT_EQ(d.ui->seSize->value(), 13);
        EXPECT_TRUE(d.status().startsWith("Glyvern Test Regular: 4 glyphs, line 13, baseline 11;"))
            << d.status().toStdString();
        // Stays null when 'A' was not rendered. The comparison below then gets an empty picture
        // and fails, instead of reading through null.
        const TCharacter* a = nullptr;
        for (const render::RenderedGlyph& g : d.rendered().value().glyphs)
            a = g.index + 32 == 'A' ? &g.glyph : a;
        EXPECT_EQ(a ? pictureOf(*a, 0x7FFF) : std::vector<std::string>{},
                  placedRows(font, font.glyphs[2]));
        d.ui->edFont->setText(QStringLiteral("DejaVu Sans"));
        emit d.ui->edFont->editingFinished();
        EXPECT_EQ(d.ui->seSize->minimum(), 6);
        EXPECT_EQ(d.ui->seSize->maximum(), 128);
        // 13 lies within 6 to 128, so the value survives the return of the usual range.
        EXPECT_EQ(d.ui->seSize->value(), 13);
        return int(QDialog::Rejected);
    });
    renderAction()->trigger();
}

TEST(RenderFontSizeBox, StepsThroughAndAcceptsOnlyTheOfferedSizes) {
    SizeSpinBox box;
    box.setRange(6, 128);
    box.setValue(15);
    box.offer({12, 14, 16});
    EXPECT_EQ(box.value(), 14); // the nearest, the smaller on a tie
    box.stepBy(1);
    EXPECT_EQ(box.value(), 16);
    // Steps count offered sizes, not units, and stop at the last one. Going back two from 16
    // passes 14 and lands on 12.
    box.stepBy(5);
    EXPECT_EQ(box.value(), 16);
    box.stepBy(-2);
    EXPECT_EQ(box.value(), 12);
    // "1" can still grow into 12, 14 or 16 and an empty box into anything, so both are
    // intermediate. No offered size begins with "2", and "13" neither is one nor starts one.
    const std::pair<const char*, QValidator::State> typed[] = {
        {"14", QValidator::Acceptable}, {"1", QValidator::Intermediate},
        {"13", QValidator::Invalid},    {"2", QValidator::Invalid},
        {"", QValidator::Intermediate},
    };
    for (const auto& [text, state] : typed) {
        // validate() takes its text and position by reference, so both need variables of their
        // own.
        QString t = QString::fromLatin1(text);
        int pos = t.size();
        EXPECT_EQ(box.validate(t, pos), state) << text;
    }
    // An empty offer lifts the restriction. The value is still 12 from before, so one step now
    // gives 13.
    box.offer({});
    EXPECT_EQ(box.minimum(), 6);
    EXPECT_EQ(box.maximum(), 128);
    box.stepBy(1);
    EXPECT_EQ(box.value(), 13);
}

TEST(RenderFontPreview, ShowsTheSetInTheGridsLayoutAndTheSampleLine) {
    TCharacterSet set;
    // 'A' is 3 × 2 with a gap in its top row, 'B' is 2 × 4 and solid blue. The widest is 3 and the
    // tallest 4, which makes cells of 5 × 6.
    set.Characters['A' - 32] = TCharacter{3, 2, 0, {0x7C00, 0, 0x7C00, 0x7C00, 0x7C00, 0x7C00}};
    set.Characters['B' - 32] = TCharacter{2, 4, 0, PixelWords(8, 0x001F)};
    const QImage grid = TfrmRenderFont::setPicture(set);
    // Cells of the widest by the tallest glyph with a pixel of room on each side.
    EXPECT_EQ(grid.size(), QSize(16 * 5, 14 * 6));
    const int a = 'A' - 32;
    // 'A' has index 33, so it lies in column 1 of row 2, and its first pixel is at (6, 13) behind
    // the margin. The next pixel is word 0 and shows the grid's background.
    EXPECT_EQ(grid.pixel((a % 16) * 5 + 1, (a / 16) * 6 + 1), 0xFFFF0000);
    EXPECT_EQ(grid.pixel((a % 16) * 5 + 2, (a / 16) * 6 + 1), 0xFF303030);
    const QImage line = TfrmRenderFont::linePicture(set, "AB\u20ACA");
    EXPECT_EQ(line.size(), QSize(3 + 2 + 3 + 1, 4));
    EXPECT_EQ(line.pixel(3, 3), 0xFF0000FF);
    EXPECT_EQ(line.pixel(5, 0), 0xFFFF0000);
}

} // namespace
} // namespace glyvern::test
