// The colour editor as the user drives it from the main window: its palette, its controls, the
// live preview, and what Apply and Cancel leave in the document.
#include "form_fixture.h"
#include "qt_printers.h"
#include "spoken_language.h"

#include "platform/rgb555.h"
#include "recolour/recolour.h"
#include "ui/color_edit/LetterEditor.h"
#include "ui/shared/Background.h"
#include "ui/shared/Languages.h"
#include "ui_LetterEditor.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace glyvern::test {
namespace {

constexpr uint16_t Red = 0x7C00;
constexpr uint16_t Green = 0x03E0;
constexpr uint16_t White = 0x7FFF;
constexpr int IndexOfA = 65 - FirstCharCode;

// A font whose glyph 'A' in every set reads white, then red (one pixel with bit 15), with
// transparent pixels between; glyph 'B' adds more of a third colour than 'A' has of either.
std::vector<uint8_t> colourFont() {
    TFontSets sets = setsFromBytes(headsOnlyFontFile());
    for (auto& set : sets) {
        TCharacter& a = set->Characters[IndexOfA];
        a.Width = 3;
        a.Height = 2;
        a.Pixels = {0x0000, White, Red, 0x8000 | Red, 0x0000, White};
        TCharacter& b = set->Characters[IndexOfA + 1];
        b.Width = 2;
        b.Height = 2;
        b.Pixels = {0x0123, 0x0123, 0x8123, 0x0123};
    }
    return FontFileBytes(sets);
}

// Every pixel word of the file mapped by f, the glyph heads kept.
std::vector<uint8_t> mapped(const std::vector<uint8_t>& bytes,
                            const std::function<uint16_t(int set, uint16_t word)>& f) {
    TFontSets sets = setsFromBytes(bytes);
    for (int s = 0; s < SetCount; ++s)
        for (TCharacter& c : sets[s]->Characters)
            for (uint16_t& w : c.Pixels)
                w = f(s, w);
    return FontFileBytes(sets);
}

class LetterEditorTest : public MainFormTest {
protected:
    TfrmLetterEditor editor;
    std::vector<uint8_t> original = colourFont();

    void SetUp() override {
        form.frmLetterEditor = &editor;
        const std::string path = dir.file("colours.mul");
        writeBytes(path, original);
        load(QString::fromStdString(path));
        ASSERT_TRUE(form.Loaded);
    }

    void chooseSet(int set) { form.ui->FontNum->setCurrentRow(set); }

    // The paint button, with the window answered by steps; returns the window's result.
    int openEditor(const std::function<void(TfrmLetterEditor&)>& steps) {
        int result = -1;
        ModalScript script;
        script.answer([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, &editor);
            steps(editor);
            result = dialog.result();
            return result;
        });
        form.ui->btnPAint->click();
        return result;
    }

    static void typeWord(TfrmLetterEditor& e, int row, const QString& word) {
        e.Swatches->selectRow(row);
        e.edtWord->clear();
        QTest::keyClicks(e.edtWord, word);
    }
};

TEST_F(LetterEditorTest, ListsGlyphAColoursFirstWithTheirCounts) {
    openEditor([](TfrmLetterEditor& e) {
        ASSERT_EQ(e.Swatches->rowCount(), 3);
        EXPECT_EQ(e.Swatches->item(0, 0)->text(), "0x7fff");
        EXPECT_EQ(e.Swatches->item(0, 1)->text(), "2");
        EXPECT_EQ(e.Swatches->item(1, 0)->text(), "0x7c00");
        EXPECT_EQ(e.Swatches->item(1, 1)->text(), "2"); // bit 15 is no colour
        EXPECT_EQ(e.Swatches->item(2, 0)->text(), "0x0123");
        EXPECT_EQ(e.Swatches->item(2, 1)->text(), "4");
        EXPECT_FALSE(e.Swatches->item(0, 0)->icon().isNull());
        EXPECT_EQ(e.PaletteNote->text(), "3 colours; glyph 'A' first, then by pixels.");
        // The scope counts every set.
        e.rbAllSets->click();
        EXPECT_EQ(e.Swatches->item(2, 1)->text(), "40");
        e.btnCancel->click();
    });
}

TEST_F(LetterEditorTest, ApplyIsOneUndoStepThatUndoRestoresToTheByte) {
    chooseSet(3);
    const int steps = form.Document.undoStack().count();
    EXPECT_EQ(openEditor([](TfrmLetterEditor& e) {
                  typeWord(e, 1, "0x03e0"); // red becomes green
                  EXPECT_EQ(e.newColour(1), Green);
                  EXPECT_EQ(e.Swatches->item(1, 2)->text(), "0x03e0");
                  e.btnApply->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(form.Document.undoStack().count(), steps + 1);
    EXPECT_EQ(form.Document.undoStack().undoText(), "Recolour set 3");
    EXPECT_TRUE(form.Modified);
    const std::vector<uint8_t> expected = mapped(original, [](int set, uint16_t w) {
        return set == 3 && (w & 0x7FFF) == Red ? static_cast<uint16_t>((w & 0x8000) | Green) : w;
    });
    EXPECT_EQ(windowBytes(), expected);

    form.Document.undoStack().undo();
    EXPECT_EQ(windowBytes(), original);
    EXPECT_FALSE(form.Modified);
    form.Document.undoStack().redo();
    EXPECT_EQ(windowBytes(), expected);
}

TEST_F(LetterEditorTest, AllSetsWithAHueShiftRecoloursEverySetInOneStep) {
    openEditor([](TfrmLetterEditor& e) {
        e.rbAllSets->click();
        e.spnHue->setValue(120);
        e.btnApply->click();
    });
    EXPECT_EQ(form.Document.undoStack().undoText(), "Recolour all sets");
    // Red turns green; white and the grey-blue 0x0123 keep or turn by hue alone.
    const TFontSets& sets = form.Sets;
    for (int s = 0; s < SetCount; ++s) {
        const PixelWords& a = sets[s]->Characters[IndexOfA].Pixels;
        EXPECT_EQ(a, (std::vector<uint16_t>{0, White, Green, 0x8000 | Green, 0, White})) << s;
    }
    form.Document.undoStack().undo();
    EXPECT_EQ(windowBytes(), original);
}

TEST_F(LetterEditorTest, CancelAndClosingChangeNothing) {
    const int steps = form.Document.undoStack().count();
    for (const bool close : {false, true}) {
        EXPECT_EQ(openEditor([close](TfrmLetterEditor& e) {
                      typeWord(e, 0, "0x0001");
                      e.spnBrightness->setValue(-50);
                      e.rbAllSets->click();
                      if (close) {
                          e.show();
                          e.close();
                      } else
                          e.btnCancel->click();
                  }),
                  QDialog::Rejected);
        EXPECT_EQ(windowBytes(), original);
        EXPECT_EQ(form.Document.undoStack().count(), steps);
        EXPECT_FALSE(form.Modified);
    }
    // The next opening starts afresh.
    openEditor([](TfrmLetterEditor& e) {
        EXPECT_EQ(e.newColour(0), White);
        EXPECT_EQ(e.spnBrightness->value(), 0);
        EXPECT_TRUE(e.rbCurrentSet->isChecked());
        e.btnCancel->click();
    });
}

TEST_F(LetterEditorTest, ChannelsAndTheColourDialogSetTheNewColour) {
    openEditor([](TfrmLetterEditor& e) {
        e.Swatches->selectRow(2);
        e.spnRed->setValue(31);
        e.spnGreen->setValue(1);
        e.spnBlue->setValue(2);
        EXPECT_EQ(e.newColour(2), 0x7C22);
        EXPECT_EQ(e.edtWord->text(), "0x7c22");

        // Qt's dialog gives 8 bits a channel; the low 3 are dropped.
        ModalScript script;
        script.answer([](QDialog& d) {
            auto* dialog = qobject_cast<QColorDialog*>(&d);
            EXPECT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->currentColor(), QColor(0xFF, 0x08, 0x10));
            dialog->setCurrentColor(QColor(0xFF, 0x87, 0x47));
            dialog->accept();
            return int(QDialog::Accepted);
        });
        e.btnPick->click();
        EXPECT_EQ(e.newColour(2), 31 << 10 | 16 << 5 | 8);
        EXPECT_EQ(e.spnGreen->value(), 16);

        e.btnKeep->click();
        EXPECT_EQ(e.newColour(2), 0x0123);
        EXPECT_EQ(e.Swatches->item(2, 2)->text(), "0x0123 (kept)");
        e.btnCancel->click();
    });
}

// Enter in the colour field takes what is typed there, as leaving it does, and leaves the window
// open; text that is no colour word gives way to the colour again. Nothing reaches the document.
TEST_F(LetterEditorTest, EnterInTheColourFieldTakesTheColourAndKeepsTheWindowOpen) {
    const struct {
        const char* typed;
        Qt::Key key;
        uint16_t colour; // of row 1, red at first
        const char* shown;
    } cases[] = {
        {"3e0", Qt::Key_Return, Green, "0x03e0"},
        {"0X7C1F", Qt::Key_Enter, 0x7C1F, "0x7c1f"},
        {"zz", Qt::Key_Return, Red, "0x7c00"},
        {"8000", Qt::Key_Return, 0x0800, "0x0800"}, // past 0x7fff: the last word typed stays
    };
    const int steps = form.Document.undoStack().count();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(openEditor([&c](TfrmLetterEditor& e) {
                      e.show();
                      typeWord(e, 1, QString::fromLatin1(c.typed));
                      QTest::keyClick(e.edtWord, c.key);
                      EXPECT_TRUE(e.isVisible());
                      EXPECT_EQ(e.result(), 0);
                      EXPECT_EQ(e.newColour(1), c.colour);
                      EXPECT_EQ(e.edtWord->text(), QString::fromLatin1(c.shown));
                      e.btnCancel->click();
                  }),
                  QDialog::Rejected);
        EXPECT_EQ(form.Document.undoStack().count(), steps);
        EXPECT_EQ(windowBytes(), original);
    }
}

// Elsewhere Enter still means Apply, with the colour Enter took in the field.
TEST_F(LetterEditorTest, EnterOutsideTheColourFieldApplies) {
    const int steps = form.Document.undoStack().count();
    EXPECT_EQ(openEditor([](TfrmLetterEditor& e) {
                  e.show();
                  typeWord(e, 1, "3e0");
                  QTest::keyClick(e.edtWord, Qt::Key_Return);
                  QTest::keyClick(e.edtSample, Qt::Key_Return);
              }),
              QDialog::Accepted);
    EXPECT_EQ(form.Document.undoStack().count(), steps + 1);
    EXPECT_EQ(form.Sets[0]->Characters[IndexOfA].Pixels,
              (std::vector<uint16_t>{0, White, Green, 0x8000 | Green, 0, White}));
}

TEST_F(LetterEditorTest, ABlackResultIsLiftedAndTheWindowSaysSo) {
    openEditor([](TfrmLetterEditor& e) {
        EXPECT_TRUE(e.ZeroNote->text().isEmpty());
        typeWord(e, 1, "0x0000");
        EXPECT_TRUE(e.ZeroNote->text().startsWith("2 pixels would become 0x0000"))
            << e.ZeroNote->text().toStdString();
        EXPECT_TRUE(e.ZeroNote->text().contains("0x0421"));
        e.btnApply->click();
    });
    EXPECT_EQ(form.Sets[0]->Characters[IndexOfA].Pixels,
              (std::vector<uint16_t>{0, White, 0x0421, 0x8421, 0, White}));
}

// Whether image holds a pixel of rgb.
bool shows(const QImage& image, QRgb rgb) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}

TEST_F(LetterEditorTest, ThePreviewShowsTheSampleBeforeAndAfterAsItChanges) {
    openEditor([](TfrmLetterEditor& e) {
        e.edtSample->setText("A");
        e.show();
        QApplication::processEvents();
        QImage shot = e.Preview->grab().toImage();
        EXPECT_TRUE(shows(shot, 0xFF0000));
        EXPECT_FALSE(shows(shot, 0x00FF00));
        typeWord(e, 1, "0x03e0");
        shot = e.Preview->grab().toImage();
        EXPECT_TRUE(shows(shot, 0xFF0000)); // before
        EXPECT_TRUE(shows(shot, 0x00FF00)); // after
        // A sample without the changed glyph shows neither.
        e.edtSample->setText("B");
        shot = e.Preview->grab().toImage();
        EXPECT_FALSE(shows(shot, 0xFF0000));
        EXPECT_FALSE(shows(shot, 0x00FF00));
        e.btnCancel->click();
    });
}

// The swatches of every row, the selected one too, show the colour itself: the highlight tints
// neither the colour nor the new colour.
TEST_F(LetterEditorTest, SwatchesShowTheirExactColoursSelectedOrNot) {
    openEditor([](TfrmLetterEditor& e) {
        e.show();
        typeWord(e, 2, "0x03e0"); // row 2's new colour differs from its colour
        const std::map<std::pair<int, int>, uint16_t> swatches = {
            {{1, 0}, Red}, {{1, 2}, Red}, {{2, 0}, 0x0123}, {{2, 2}, Green}};
        for (const int selected : {1, 2}) {
            e.Swatches->selectRow(selected);
            QApplication::processEvents();
            const QImage shot = e.Swatches->viewport()->grab().toImage();
            for (const auto& [cell, colour] : swatches) {
                const QRect at =
                    e.Swatches->visualItemRect(e.Swatches->item(cell.first, cell.second));
                EXPECT_TRUE(shows(shot.copy(at), rgbFrom555(colour)))
                    << "row " << cell.first << ", column " << cell.second << ", row " << selected
                    << " selected";
            }
        }
        e.btnCancel->click();
    });
}

// The sample stands on the background the grid shows, where a glyph leaves word 0 too; the
// window keeps it from one opening to the next.
TEST_F(LetterEditorTest, ThePreviewShowsTheSampleOnTheGridsBackground) {
    const struct {
        const char* name;
        Background background;
        QRgb shown;
    } cases[] = {
        {"black", Background(Background::Kind::Black), 0x000000},
        {"white", Background(Background::Kind::White), 0xFFFFFF},
        {"custom", Background::custom(QColor(0x30, 0x60, 0x90)), 0x306090},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.setBackground(c.background); // View > Background, which the paint button passes on
        openEditor([&c](TfrmLetterEditor& e) {
            e.edtSample->setText("A"); // its first line: word 0, white, red
            e.show();
            QApplication::processEvents();
            const QImage shot = e.Preview->grab().toImage();
            const auto rgb = [&shot](int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; };
            EXPECT_EQ(rgb(0, 0), c.shown);
            QPoint red(-1, -1); // the first, of 'A' before at 1×
            for (int y = 0; y < shot.height() && red.x() < 0; ++y)
                for (int x = 0; x < shot.width() && red.x() < 0; ++x)
                    if (rgb(x, y) == 0xFF0000)
                        red = QPoint(x, y);
            ASSERT_GE(red.x(), 2);
            EXPECT_EQ(rgb(red.x() - 1, red.y()), 0xFFFFFFu);
            EXPECT_EQ(rgb(red.x() - 2, red.y()), c.shown);
            e.btnCancel->click();
        });
    }
}

// colourFont with a glyph 'C' in set 2 that shares red with 'A' and 0x0123 with 'B', so that a
// selection of 'B' and 'C' leaves out colours that 'A' also holds.
class LetterEditorSelectionTest : public LetterEditorTest {
protected:
    static constexpr int IndexOfB = IndexOfA + 1;
    static constexpr int IndexOfC = IndexOfA + 2;

    LetterEditorSelectionTest() {
        TFontSets sets = setsFromBytes(original);
        TCharacter& c = sets[2]->Characters[IndexOfC];
        c.Width = 2;
        c.Height = 1;
        c.Pixels = {Red, 0x0123};
        original = FontFileBytes(sets);
    }

    void selectInSet(int set, const std::vector<int>& glyphs) {
        chooseSet(set);
        form.ui->FontGrid->selectCells(glyphs);
        ASSERT_EQ(form.SelectedCharacters(), glyphs);
    }

    static std::vector<QString> swatchColumn(const TfrmLetterEditor& e, int column) {
        std::vector<QString> texts;
        for (int row = 0; row < e.Swatches->rowCount(); ++row)
            texts.push_back(e.Swatches->item(row, column)->text());
        return texts;
    }
};

TEST_F(LetterEditorSelectionTest, SelectedGlyphsIsOfferedAndChosenOnlyForSeveral) {
    selectInSet(2, {IndexOfB, IndexOfC});
    openEditor([](TfrmLetterEditor& e) {
        EXPECT_TRUE(e.rbSelected->isEnabled());
        EXPECT_TRUE(e.rbSelected->isChecked());
        EXPECT_EQ(e.rbSelected->text(), "Selected &glyphs (2)");
        // Only 'B' and 'C' count, and 'A', not among them, does not lead.
        EXPECT_EQ(swatchColumn(e, 0), (std::vector<QString>{"0x0123", "0x7c00"}));
        EXPECT_EQ(swatchColumn(e, 1), (std::vector<QString>{"5", "1"}));
        EXPECT_EQ(e.PaletteNote->text(), "2 colours, by pixels.");
        e.rbCurrentSet->click();
        EXPECT_EQ(swatchColumn(e, 0), (std::vector<QString>{"0x7fff", "0x7c00", "0x0123"}));
        EXPECT_EQ(swatchColumn(e, 1), (std::vector<QString>{"2", "3", "5"}));
        e.rbSelected->click();
        EXPECT_EQ(swatchColumn(e, 1), (std::vector<QString>{"5", "1"}));
        e.btnCancel->click();
    });

    // One glyph, or none, is no selection to recolour: the set is, as before, even though the
    // selection was chosen the last time.
    for (const std::vector<int>& one : {std::vector<int>{IndexOfC}, std::vector<int>{}}) {
        form.ui->FontGrid->selectCells(one);
        openEditor([](TfrmLetterEditor& e) {
            EXPECT_FALSE(e.rbSelected->isEnabled());
            EXPECT_FALSE(e.rbSelected->isChecked());
            EXPECT_TRUE(e.rbCurrentSet->isChecked());
            EXPECT_EQ(e.rbSelected->text(), "Selected &glyphs");
            EXPECT_EQ(swatchColumn(e, 1), (std::vector<QString>{"2", "3", "5"}));
            e.btnCancel->click();
        });
    }
}

TEST_F(LetterEditorSelectionTest, ApplyRecoloursOnlyTheSelectedGlyphsAsOneUndoStep) {
    selectInSet(2, {IndexOfB, IndexOfC});
    const int steps = form.Document.undoStack().count();
    EXPECT_EQ(openEditor([](TfrmLetterEditor& e) {
                  typeWord(e, 1, "0x03e0"); // red becomes green, but only in 'C'
                  // The preview shows 'A' as it is, and 'C' turned.
                  e.show();
                  e.edtSample->setText("A");
                  QApplication::processEvents();
                  EXPECT_FALSE(shows(e.Preview->grab().toImage(), 0x00FF00));
                  e.edtSample->setText("C");
                  EXPECT_TRUE(shows(e.Preview->grab().toImage(), 0x00FF00));
                  e.btnApply->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(form.Document.undoStack().count(), steps + 1);
    EXPECT_EQ(form.Document.undoStack().undoText(), "Recolour 2 glyphs of set 2");
    TFontSets expected = setsFromBytes(original);
    expected[2]->Characters[IndexOfC].Pixels = {Green, 0x0123};
    EXPECT_EQ(windowBytes(), FontFileBytes(expected));

    form.Document.undoStack().undo();
    EXPECT_EQ(windowBytes(), original);
    EXPECT_FALSE(form.Modified);
    form.Document.undoStack().redo();
    EXPECT_EQ(windowBytes(), FontFileBytes(expected));
}

// Alt with a letter reaches one control only.
TEST_F(LetterEditorSelectionTest, AccessKeysDoNotClash) {
    selectInSet(2, {IndexOfB, IndexOfC});
    openEditor([](TfrmLetterEditor& e) {
        std::map<QChar, QString> owners;
        const auto take = [&](const QString& text) {
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp < 0 || amp + 1 >= text.size())
                return;
            const QChar key = text[amp + 1].toLower();
            EXPECT_TRUE(owners.emplace(key, text).second)
                << text.toStdString() << " and " << owners[key].toStdString();
        };
        for (const QAbstractButton* b : e.findChildren<QAbstractButton*>())
            take(b->text());
        for (const QLabel* l : e.findChildren<QLabel*>()) {
            take(l->text());
            // Without a buddy the key of a label does nothing.
            if (l->text().contains(QLatin1Char('&'))) {
                EXPECT_NE(l->buddy(), nullptr) << l->text().toStdString();
            }
        }
        EXPECT_EQ(owners.count(QLatin1Char('g')), 1u);
        e.btnCancel->click();
    });
}

TEST_F(LetterEditorTest, EachSliderAndItsSpinBoxSpanTheAdjustmentLimitsTogether) {
    openEditor([](TfrmLetterEditor& e) {
        const Ui::TfrmLetterEditor& ui = *e.ui;
        for (const auto& [slider, spin, limit] :
             {std::tuple{ui.sldHue, e.spnHue, MaxHueShift},
              std::tuple{ui.sldSaturation, e.spnSaturation, MaxPercent},
              std::tuple{ui.sldBrightness, e.spnBrightness, MaxPercent}}) {
            SCOPED_TRACE(spin->objectName().toStdString());
            EXPECT_EQ(spin->minimum(), -limit);
            EXPECT_EQ(spin->maximum(), limit);
            EXPECT_EQ(slider->minimum(), -limit);
            EXPECT_EQ(slider->maximum(), limit);
            slider->setValue(-limit);
            EXPECT_EQ(spin->value(), -limit);
            spin->setValue(limit / 2);
            EXPECT_EQ(slider->value(), limit / 2);
        }
        e.btnCancel->click();
    });
}

// Whether w is part of a compound control (a spin box's field, a list's scroll bar) or of a scroll
// area's content, which may be larger than the room it has by design.
bool insideAControl(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// The height the layout promised w: its wrapped lines, its own minimum or the one it hints.
int neededHeight(const QWidget& w) {
    if (w.hasHeightForWidth())
        return w.heightForWidth(w.width());
    return w.minimumHeight() > 0 ? w.minimumHeight() : w.minimumSizeHint().height();
}

// Each shown widget of window that is not whole inside it or is squeezed below its height.
QStringList squeezedWidgets(QWidget& window) {
    QStringList squeezed;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || insideAControl(*w, window))
            continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        const int needed = neededHeight(*w);
        if (!window.rect().contains(at) || w->height() < needed)
            squeezed << QStringLiteral("%1 at %2,%3 %4×%5, needs %6 high")
                            .arg(w->objectName())
                            .arg(at.x())
                            .arg(at.y())
                            .arg(at.width())
                            .arg(at.height())
                            .arg(needed);
    }
    return squeezed;
}

// At its smallest, in every language and with its longest note showing, the window fits with its
// frame into the room a small screen at a large scale leaves beside the task bar, its controls
// whole.
TEST_F(LetterEditorTest, ItsSmallestSizeFitsSmallScreensInEveryLanguage) {
    [[maybe_unused]] constexpr int FrameWidth = 16; // the window's borders, logical pixels
    constexpr int FrameHeight = 40;                 // its title bar and borders
    const struct {
        const char* screen;
        QSize room; // logical pixels
    } screens[] = {
        {"1366×768 at 125 %", {1093, 560}},
        {"1280×1024 at 200 %", {640, 470}},
    };
    for (const Language& language : editorLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        const SpokenLanguage speaking(language.code);
        TfrmLetterEditor e;
        e.edit(form.Document, 0, {IndexOfA, IndexOfA + 1}); // the selection's text with its count
        e.show();
        typeWord(e, 1, "0x0000"); // the note on pixels lifted from 0x0000, the longest text
        ASSERT_FALSE(e.ZeroNote->text().isEmpty());
        e.resize(e.minimumSizeHint());
        QApplication::processEvents();
        const QSize smallest = e.minimumSizeHint().expandedTo(e.size());
        for (const auto& s : screens) {
#ifndef _WIN32
            // The Windows build's offscreen fonts under Wine run a quarter wider than any
            // desktop's; there only the height, which the buttons were cut by, is held.
            EXPECT_LE(smallest.width() + FrameWidth, s.room.width()) << s.screen;
#endif
            EXPECT_LE(smallest.height() + FrameHeight, s.room.height()) << s.screen;
        }
        EXPECT_EQ(squeezedWidgets(e).join(u'\n').toStdString(), "");
    }
}

// Brackets every text of the colour editor, those of its .ui and those its code sets alike.
class BracketTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // uic names the context after the .ui's class, tr() after the C++ one.
        if (qstrcmp(context, "TfrmLetterEditor") != 0 &&
            qstrcmp(context, "glyvern::TfrmLetterEditor") != 0)
            return {};
        return u'[' + QString::fromUtf8(source) + u']';
    }
};

TEST_F(LetterEditorTest, TheOpenWindowFollowsAChangeOfLanguageAndKeepsItsState) {
    chooseSet(3);
    openEditor([](TfrmLetterEditor& e) {
        typeWord(e, 1, "0x0000"); // a change to keep, and a zero note to translate
        const auto texts = [&e] {
            QStringList shown{e.windowTitle(),
                              e.ui->PaletteBox->title(),
                              e.Swatches->horizontalHeaderItem(0)->text(),
                              e.spnHue->suffix(),
                              e.rbCurrentSet->text(),
                              e.PaletteNote->text(),
                              e.Swatches->item(0, 2)->text(),
                              e.ZeroNote->text().section(u' ', 0, 1)};
            // as std::string, which a failure prints readably
            std::vector<std::string> out;
            for (const QString& text : shown)
                out.push_back(text.toStdString());
            return out;
        };
        const std::vector<std::string> english = texts();
        EXPECT_EQ(english, (std::vector<std::string>{"Color Edit", "Palette", "Colour", "°",
                                                     "&Current set (3)",
                                                     "3 colours; glyph 'A' first, then by pixels.",
                                                     "0x7fff (kept)", "2 pixels"}));

        BracketTranslator brackets;
        QCoreApplication::installTranslator(&brackets);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(texts(), (std::vector<std::string>{
                               "[Color Edit]", "[Palette]", "[Colour]", "[°]", "[&Current set (3)]",
                               "[3 colours; glyph 'A' first, then by pixels.]", "[0x7fff (kept)]",
                               "[2 pixels"}));
        EXPECT_EQ(e.Swatches->rowCount(), 3);
        EXPECT_EQ(e.newColour(1), 0x0000);

        QCoreApplication::removeTranslator(&brackets);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(texts(), english);
        e.btnCancel->click();
    });
}

} // namespace
} // namespace glyvern::test
