// The glyph editor through the main window: how it opens and what it follows, strokes and
// commands as single undo steps back to the exact bytes, the colours, and the canvas's mapping
// of the mouse to glyph pixels.
#include "glyph_fixture.h"
#include "spoken_language.h"

#include "drawing/glyph_palette.h"
#include "platform/rgb555.h"
#include "ui/glyph_editor/GlyphCanvas.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/glyph_editor/ResizeGlyphDialog.h"
#include "ui/shared/Background.h"
#include "ui/shared/Languages.h"
#include "ui_GlyphEditor.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace glyvern::test {
namespace {

constexpr int A = 33; // character 'A', code 65
constexpr int Wide = 40;

// Glyph i of set s is 5 × 4 of words of its own (bit 15 in some), except 'A' of set 0, 8 × 6
// with a ring of blue, glyph 40 of set 0, 0 × 0, and glyph 41 of set 0, 255 × 255.
void editorGlyph(int set, int index, TCharacter& glyph) {
    glyph.Extra = static_cast<uint8_t>(index);
    if (set == 0 && index == Wide)
        return;
    if (set == 0 && index == Wide + 1) {
        setGlyph(glyph, 255, 255, std::vector<uint16_t>(255 * 255, 0x03E0));
        return;
    }
    if (set == 0 && index == A) {
        std::vector<uint16_t> words(8 * 6, 0);
        for (int y = 1; y < 5; ++y) {
            for (int x = 1; x < 7; ++x)
                words[static_cast<size_t>(y * 8 + x)] =
                    (y == 1 || y == 4 || x == 1 || x == 6) ? 0x001F : 0;
        }
        words[0] = 0x801F;
        setGlyph(glyph, 8, 6, words);
        return;
    }
    std::vector<uint16_t> words(5 * 4);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>((index * 131 + set * 17 + i * 7) & 0xFFFF);
    setGlyph(glyph, 5, 4, words);
}

class GlyphEditorTest : public GlyphGridTest {
protected:
    void SetUp() override {
        loadSets(makeSets(editorGlyph));
        before = windowBytes();
        // Word 0 then shows apart from every colour the tests draw with.
        form.setBackground(Background(Background::Kind::Checkerboard));
    }

    TfrmGlyphEditor& open(int index = A) {
        grid().setSelection(index % GridColumns, index / GridColumns);
        form.EditGlyph->trigger();
        EXPECT_NE(form.frmGlyphEditor, nullptr);
        return *form.frmGlyphEditor;
    }

    // The widget point in the middle of glyph pixel (x, y) at the canvas's zoom.
    static QPoint pointOf(const GlyphCanvas& canvas, int x, int y) {
        const int z = canvas.zoom();
        return canvas.origin() + QPoint(x * z + z / 2, y * z + z / 2);
    }

    // A stroke as the mouse makes it: press at the first point, moves through the rest with the
    // button held, release at the last.
    static void stroke(GlyphCanvas& canvas, const std::vector<QPoint>& points,
                       Qt::MouseButton button = Qt::LeftButton,
                       Qt::KeyboardModifiers modifiers = {}) {
        const auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(p), canvas.mapToGlobal(QPointF(p)), button, held,
                              modifiers);
            QCoreApplication::sendEvent(&canvas, &event);
        };
        send(QEvent::MouseButtonPress, points.front(), button);
        for (size_t i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points[i], button);
        send(QEvent::MouseButtonRelease, points.back(), Qt::NoButton);
    }

    const TCharacter& docGlyph(int set, int index) { return form.Document.glyph(set, index); }
    // 'A' made 40 × 40 blue, as a paste would.
    void growA() {
        TCharacter big;
        setGlyph(big, 40, 40, std::vector<uint16_t>(40 * 40, 0x001F));
        GlyphChange change;
        change.replace(0, A, std::move(big));
        form.Document.change(std::move(change), QStringLiteral("Grow 'A'"));
    }
    QUndoStack& stack() { return form.Document.undoStack(); }

    std::vector<uint8_t> before;
};

TEST_F(GlyphEditorTest, OpensOnlyAfterALoadFromTheMenuADoubleClickAndEnter) {
    TfrmMain fresh;
    EXPECT_FALSE(fresh.EditGlyph->isEnabled());
    fresh.EditGlyphClick();
    EXPECT_EQ(fresh.frmGlyphEditor, nullptr);

    // "Edit..." comes below the glyph menu's other items.
    EXPECT_EQ(form.PopupMenu->actions().back(), form.EditGlyph);
    EXPECT_EQ(form.EditGlyph->text(), QStringLiteral("&Edit..."));
    EXPECT_TRUE(form.EditGlyph->isEnabled());

    const QRect cell = grid().cellRect(3, 2);
    QTest::mouseDClick(&grid(), Qt::LeftButton, {}, cell.center() + grid().clientRect().topLeft());
    ASSERT_NE(form.frmGlyphEditor, nullptr);
    TfrmGlyphEditor& editor = *form.frmGlyphEditor;
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(),
              QStringLiteral("'C' (code 67) in Fonts.mul \u2014 Glyph Editor"));
    EXPECT_TRUE(editor.windowFlags() & Qt::Tool);
    EXPECT_FALSE(editor.isModal());
    EXPECT_EQ(editor.index(), 2 * GridColumns + 3);

    editor.hide();
    grid().setSelection(A % GridColumns, A / GridColumns);
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.index(), A);
    EXPECT_EQ(form.frmGlyphEditor, &editor); // one window, made once
}

TEST_F(GlyphEditorTest, StartsWithThePencilWhiteAndTransparentAndKeepsLaterChoices) {
    TfrmGlyphEditor& editor = open();
    EXPECT_EQ(editor.tool(), TfrmGlyphEditor::Tool::Pencil);
    EXPECT_EQ(editor.primary(), 0x7FFF);
    EXPECT_EQ(editor.secondary(), 0);
    EXPECT_TRUE(editor.fitting());
    EXPECT_EQ(editor.ui->lblPrimary->text(), QStringLiteral("0x7FFF  R31 G31 B31"));

    editor.setTool(TfrmGlyphEditor::Tool::Fill);
    editor.setPrimary(0x8123);
    editor.close();
    open(5);
    EXPECT_EQ(editor.tool(), TfrmGlyphEditor::Tool::Fill);
    EXPECT_EQ(editor.primary(), 0x8123);
}

TEST_F(GlyphEditorTest, OneStrokeIsOneUndoStepAndUndoGivesBackTheBytes) {
    TfrmGlyphEditor& editor = open();
    editor.setZoom(8);
    GlyphCanvas& canvas = *editor.Canvas;
    const int steps = stack().count();
    // From pixel (0, 5) across the bottom row and off the right edge: clipped, not an error.
    stroke(canvas, {pointOf(canvas, 0, 5), pointOf(canvas, 3, 5), pointOf(canvas, 12, 5)});
    EXPECT_EQ(stack().count(), steps + 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Pencil on 'A'"));
    const TCharacter& g = docGlyph(0, A);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(g.Pixels[5 * 8 + x], 0x7FFF) << x;
    EXPECT_EQ(g.Pixels[4 * 8 + 0], 0);
    EXPECT_TRUE(form.Modified);
    const std::vector<uint8_t> after = windowBytes();

    // Undo from the main window shows in the editor too.
    form.findChild<QAction*>(QStringLiteral("miUndo"))->trigger();
    EXPECT_EQ(windowBytes(), before);
    EXPECT_FALSE(form.Modified);
    EXPECT_EQ(editor.glyph().Pixels, docGlyph(0, A).Pixels);
    QImage shown(canvas.size(), QImage::Format_RGB32);
    canvas.render(&shown);
    EXPECT_NE(shown.pixelColor(pointOf(canvas, 2, 5)), colourOf(0x7FFF));
    form.findChild<QAction*>(QStringLiteral("miRedo"))->trigger();
    EXPECT_EQ(windowBytes(), after);

    // The keys, pressed wherever the focus is in the active editor, run the editor's own Undo
    // and Redo, whether sent to the widget or coming from the window system as a person's
    // keys do. The main window's, on the same keys, must stay out: two actions would be
    // ambiguous and neither would run.
    form.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QSignalSpy editorSteps(editor.findChild<QAction*>(QStringLiteral("actUndo")),
                           &QAction::triggered);
    QSignalSpy editorRedos(editor.findChild<QAction*>(QStringLiteral("actRedo")),
                           &QAction::triggered);
    QSignalSpy mainSteps(form.findChild<QAction*>(QStringLiteral("miUndo")), &QAction::triggered);
    using KeyStep = std::tuple<Qt::Key, Qt::KeyboardModifiers, const std::vector<uint8_t>*>;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QWidget* const focused[] = {&canvas, editor.ui->PaletteList, editor.ui->cbZoom,
                                editor.ui->btnCrop};
    const int rounds = 2 * static_cast<int>(std::size(focused));
    for (QWidget* widget : focused) {
        widget->setFocus();
        for (const bool fromWindow : {false, true}) {
            for (const auto& [key, modifiers, expected] :
                 {KeyStep{Qt::Key_Z, ctrl, &before}, KeyStep{Qt::Key_Y, ctrl, &after},
                  KeyStep{Qt::Key_Z, ctrl, &before},
                  KeyStep{Qt::Key_Z, ctrl | Qt::ShiftModifier, &after}}) {
                if (fromWindow)
                    QTest::keyClick(editor.windowHandle(), key, modifiers);
                else
                    QTest::keyClick(widget, key, modifiers);
                EXPECT_EQ(windowBytes(), *expected)
                    << widget->objectName().toStdString() << (fromWindow ? " window " : " ") << key
                    << " " << modifiers;
            }
        }
    }
    EXPECT_EQ(editorSteps.count(), 2 * rounds);
    EXPECT_EQ(editorRedos.count(), 2 * rounds);
    EXPECT_EQ(mainSteps.count(), 0);

    // In the main window the keys are its own again.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    QTest::keyClick(form.windowHandle(), Qt::Key_Z, ctrl);
    EXPECT_EQ(windowBytes(), before);
    EXPECT_EQ(mainSteps.count(), 1);
    EXPECT_EQ(editorSteps.count(), 2 * rounds);
}

// Edit > Undo and Redo: the main window's keys, on the document's stack, each naming the step
// it would take, whichever window made it.
TEST_F(GlyphEditorTest, ItsEditMenuUndoesAndRedoesTheDocumentsSteps) {
    TfrmGlyphEditor& editor = open();
    auto* bar = editor.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0)); // above everything else
    QStringList titles;
    for (const QAction* menu : bar->actions())
        titles << menu->text();
    ASSERT_EQ(titles, QStringList({"&Edit", "&Glyph", "&View"}));
    QMenu* edit = bar->actions().front()->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->title(), QStringLiteral("&Edit"));
    ASSERT_EQ(edit->actions().size(), 2);
    QAction* undo = edit->actions()[0];
    QAction* redo = edit->actions()[1];
    const auto* mainUndo = form.findChild<QAction*>(QStringLiteral("miUndo"));
    const auto* mainRedo = form.findChild<QAction*>(QStringLiteral("miRedo"));
    EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(undo->shortcuts(), mainUndo->shortcuts());
    EXPECT_EQ(redo->shortcuts(), mainRedo->shortcuts());
    EXPECT_EQ(redo->shortcuts().size(), 2);

    struct State {
        const char* undoText;
        const char* redoText;
        const std::vector<uint8_t>* bytes;
    };
    const auto expect = [&](const State& state, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(undo->text(), QString::fromUtf8(state.undoText));
        EXPECT_EQ(redo->text(), QString::fromUtf8(state.redoText));
        EXPECT_EQ(undo->isEnabled(), stack().canUndo());
        EXPECT_EQ(redo->isEnabled(), stack().canRedo());
        EXPECT_EQ(windowBytes(), *state.bytes);
    };
    expect({"&Undo", "&Redo", &before}, "after the load");
    EXPECT_FALSE(undo->isEnabled());
    editor.ui->btnFlipHorizontally->click();
    const std::vector<uint8_t> flipped = windowBytes();
    expect({"&Undo Flip horizontally on 'A'", "&Redo", &flipped}, "after a flip");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    expect({"&Undo", "&Redo Flip horizontally on 'A'", &before}, "after Undo");
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    expect({"&Undo Flip horizontally on 'A'", "&Redo", &flipped}, "after Redo");
    form.ui->miDelete->trigger();
    const std::vector<uint8_t> deleted = windowBytes();
    expect({"&Undo Delete 'A'", "&Redo", &deleted}, "after Delete in the main window");
    undo->trigger();
    undo->trigger();
    expect({"&Undo", "&Redo Flip horizontally on 'A'", &before}, "after two Undos");
}

// Undo and Redo in both windows speak the language of the moment around the step's own name.
TEST_F(GlyphEditorTest, UndoAndRedoInBothWindowsFollowTheLanguage) {
    TfrmGlyphEditor& editor = open();
    editor.ui->btnFlipHorizontally->click();
    form.ui->miDelete->trigger();
    stack().undo();
    const QAction* const actions[] = {form.findChild<QAction*>(QStringLiteral("miUndo")),
                                      form.findChild<QAction*>(QStringLiteral("miRedo")),
                                      editor.findChild<QAction*>(QStringLiteral("actUndo")),
                                      editor.findChild<QAction*>(QStringLiteral("actRedo"))};
    const auto texts = [&] {
        QStringList result;
        for (const QAction* action : actions)
            result << action->text();
        return result;
    };
    const QString undo = QStringLiteral("&Undo Flip horizontally on 'A'");
    const QString redo = QStringLiteral("&Redo Delete 'A'");
    ASSERT_EQ(texts(), QStringList({undo, redo, undo, redo}));
    {
        const SpokenLanguage german(QStringLiteral("de"));
        const auto translated = [](const char* text, const QString& step) {
            return QCoreApplication::translate("glyvern::UndoActions", text).arg(step);
        };
        const QString germanUndo = translated("&Undo %1", stack().undoText());
        const QString germanRedo = translated("&Redo %1", stack().redoText());
        ASSERT_NE(germanUndo, undo);
        EXPECT_EQ(texts(), QStringList({germanUndo, germanRedo, germanUndo, germanRedo}));
    }
    EXPECT_EQ(texts(), QStringList({undo, redo, undo, redo}));
}

// Each language places the glyphs where its sentence wants them, in its own quotation marks: an
// operation on several glyphs from the main window, a command on one in the editor, and the
// editor's status line.
TEST_F(GlyphEditorTest, UndoStepsAndTheStatusLineSpeakEachLanguage) {
    const struct {
        const char* language;
        const char* quoted; // 'A'
        const char* flip;   // Undo after the editor's horizontal flip of 'A'
        const char* bold;   // Undo after Glyphs > Bold on 'A' and the two after it
    } cases[] = {
        {"en", "'A'", "&Undo Flip horizontally on 'A'", "&Undo Bold on 3 glyphs from 'A'"},
        {"de", "„A“", "&Rückgängig: „A“ horizontal spiegeln",
         "&Rückgängig: 3 Glyphen ab „A“ fett machen"},
        {"es", "«A»", "&Deshacer: Voltear «A» horizontalmente",
         "&Deshacer: Poner 3 glifos a partir de «A» en negrita"},
        {"fr", "«\u00a0A\u00a0»", "&Annuler\u00a0: Retourner «\u00a0A\u00a0» horizontalement",
         "&Annuler\u00a0: Mettre 3 glyphes à partir de «\u00a0A\u00a0» en gras"},
        {"pl", "„A”", "&Cofnij odbicie w poziomie: „A”", "&Cofnij pogrubienie: 3 glify od „A”"},
        {"pt_BR", "“A”", "&Desfazer: Espelhar “A” horizontalmente",
         "&Desfazer: Colocar 3 glifos a partir de “A” em negrito"},
        {"ru", "«A»", "&Отменить отражение по горизонтали: «A»",
         "&Отменить утолщение: 3 глифа начиная с «A»"},
    };
    TfrmGlyphEditor& editor = open();
    const QAction* undo = form.findChild<QAction*>(QStringLiteral("miUndo"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const SpokenLanguage language(QString::fromLatin1(c.language));
        grid().setSelection(A % GridColumns, A / GridColumns);
        const QString quoted = QString::fromUtf8(c.quoted);
        EXPECT_EQ(glyphTitle(A + FirstCharCode, CodePage()), quoted);
        EXPECT_TRUE(editor.ui->StatusLine->text().contains(quoted))
            << editor.ui->StatusLine->text().toStdString();
        editor.ui->btnFlipHorizontally->click();
        EXPECT_EQ(undo->text(), QString::fromUtf8(c.flip));
        grid().selectRun(A, A + 2);
        form.ui->miBold->trigger();
        EXPECT_EQ(undo->text(), QString::fromUtf8(c.bold));
        stack().undo();
        stack().undo();
    }
    EXPECT_EQ(windowBytes(), before);
}

// The title names the glyph on show and its file, and follows whatever changes either.
TEST_F(GlyphEditorTest, TheTitleNamesTheGlyphAndTheFile) {
    FontDocument empty;
    EXPECT_EQ(TfrmGlyphEditor(empty).windowTitle(), QStringLiteral("Glyph Editor"));

    const auto select = [this](int code) {
        const int index = code - FirstCharCode;
        grid().setSelection(index % GridColumns, index / GridColumns);
    };
    const auto choosePage = [this](int number) {
        form.findChild<QAction*>(QStringLiteral("miCodePage%1").arg(number))->trigger();
    };
    choosePage(1252);
    TfrmGlyphEditor& editor = open();
    const auto title = [](const char* glyph, const char* file) {
        return QString::fromUtf8(glyph) + QStringLiteral(" in ") + QString::fromUtf8(file) +
               QStringLiteral(" \u2014 Glyph Editor");
    };
    EXPECT_EQ(editor.windowTitle(), title("'A' (code 65)", "Fonts.mul"));
    const struct {
        const char* what;
        std::function<void()> act;
        QString expected;
    } steps[] = {
        {"another glyph selected", [&] { select('B'); }, title("'B' (code 66)", "Fonts.mul")},
        {"Ctrl+Right in the editor",
         [&] { editor.findChild<QAction*>(QStringLiteral("actNextGlyph"))->trigger(); },
         title("'C' (code 67)", "Fonts.mul")},
        {"another set", [&] { form.ui->FontNum->setCurrentRow(3); },
         title("'C' (code 67)", "Fonts.mul")},
        {"a code without a character", [&] { select(0x81); }, title("code 129", "Fonts.mul")},
        {"another code page", [&] { choosePage(1251); }, title("'\u0403' (code 129)", "Fonts.mul")},
        {"Save as", [&] { form.Document.saveAs(path("Other.mul")); },
         title("'\u0403' (code 129)", "Other.mul")},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(editor.windowTitle(), step.expected) << step.what;
        EXPECT_EQ(editor.index(), form.SelectedCharacter()) << step.what;
    }

    load(writeFont("Third.mul", 9));
    EXPECT_TRUE(editor.windowTitle().endsWith(QStringLiteral(" in Third.mul \u2014 Glyph Editor")))
        << editor.windowTitle().toStdString();
    {
        const SpokenLanguage german(QStringLiteral("de"));
        const QString name = QCoreApplication::translate("TfrmGlyphEditor", "Glyph Editor");
        ASSERT_NE(name, QStringLiteral("Glyph Editor"));
        EXPECT_TRUE(editor.windowTitle().endsWith(QStringLiteral("Third.mul \u2014 ") + name))
            << editor.windowTitle().toStdString();
    }
    EXPECT_TRUE(editor.windowTitle().endsWith(QStringLiteral(" in Third.mul \u2014 Glyph Editor")))
        << editor.windowTitle().toStdString();
}

TEST_F(GlyphEditorTest, ToolsChangeTheDocumentOnlyOnRelease) {
    TfrmGlyphEditor& editor = open();
    editor.setTool(TfrmGlyphEditor::Tool::Line);
    editor.canvasPressed({0, 0}, Qt::LeftButton, {});
    editor.canvasDragged({7, 2}, Qt::ShiftModifier); // kept horizontal
    EXPECT_TRUE(editor.stroking());
    EXPECT_EQ(editor.glyph().Pixels[7], 0x7FFF); // shown at once
    EXPECT_EQ(windowBytes(), before);            // but not yet in the document
    editor.canvasReleased({7, 2}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Line on 'A'"));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(docGlyph(0, A).Pixels[static_cast<size_t>(x)], 0x7FFF) << x;

    // A fill with the right button (the secondary, transparent) inside the ring.
    editor.setTool(TfrmGlyphEditor::Tool::Fill);
    editor.setSecondary(0x7C00);
    editor.canvasPressed({3, 3}, Qt::RightButton, {});
    EXPECT_EQ(stack().undoText(), QStringLiteral("Fill on 'A'"));
    EXPECT_EQ(docGlyph(0, A).Pixels[3 * 8 + 3], 0x7C00);
    EXPECT_EQ(docGlyph(0, A).Pixels[2 * 8 + 1], 0x001F);

    // Escape drops a stroke in progress; a click that changes nothing makes no step.
    const int steps = stack().count();
    editor.setTool(TfrmGlyphEditor::Tool::Rectangle);
    editor.canvasPressed({0, 0}, Qt::LeftButton, {});
    editor.canvasDragged({5, 5}, {});
    editor.cancelStroke();
    editor.canvasReleased({5, 5}, Qt::LeftButton, {});
    editor.setTool(TfrmGlyphEditor::Tool::Pencil);
    editor.canvasPressed({1, 0}, Qt::LeftButton, {}); // already white
    editor.canvasReleased({1, 0}, Qt::LeftButton, {});
    EXPECT_EQ(stack().count(), steps);
}

TEST_F(GlyphEditorTest, EyedropperAndAltClickKeepBit15AndTheDialogClearsIt) {
    TfrmGlyphEditor& editor = open();
    editor.canvasPressed({0, 0}, Qt::LeftButton, Qt::AltModifier); // Alt+click with the pencil
    EXPECT_EQ(editor.primary(), 0x801F);
    editor.setTool(TfrmGlyphEditor::Tool::Eyedropper);
    editor.canvasPressed({1, 1}, Qt::RightButton, {});
    EXPECT_EQ(editor.secondary(), 0x001F);
    EXPECT_EQ(windowBytes(), before);

    EXPECT_EQ(editor.ui->btnSwapColours->shortcut(), QKeySequence(Qt::Key_X));
    editor.ui->btnSwapColours->click();
    EXPECT_EQ(editor.primary(), 0x001F);
    EXPECT_EQ(editor.secondary(), 0x801F);

    {
        ModalScript script;
        script.answer([](QDialog& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(255, 128, 7));
            return int(QDialog::Accepted);
        });
        editor.ui->PrimarySwatch->click();
        EXPECT_EQ(script.seen().at(0).objectName, QStringLiteral("ColourDialog"));
    }
    EXPECT_EQ(editor.primary(), 0x7E00); // 31, 16, 0 with bit 15 clear
    EXPECT_EQ(editor.ui->lblPrimary->text(), QStringLiteral("0x7E00  R31 G16 B0"));
    {
        ModalScript script;
        script.cancel();
        editor.ui->SecondarySwatch->click();
    }
    EXPECT_EQ(editor.secondary(), 0x801F);
}

TEST_F(GlyphEditorTest, ThePaletteListsTheSetsWordsMostUsedFirst) {
    TfrmGlyphEditor& editor = open();
    std::vector<uint16_t> expected = paletteOfSet(*form.Sets[0]);
    ASSERT_GT(expected.size(), 3u);
    std::vector<uint16_t> shown = editor.paletteWords();
    expected.resize(shown.size());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shown.front(), 0x03E0); // the 255 × 255 glyph's green
    QListWidget& list = *editor.ui->PaletteList;
    QListWidgetItem* third = list.item(2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(third).center());
    EXPECT_EQ(editor.primary(), shown[2]);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.visualItemRect(third).center());
    EXPECT_EQ(editor.secondary(), shown[2]);

    form.ui->FontNum->setCurrentRow(4);
    EXPECT_EQ(editor.paletteWords().front(), paletteOfSet(*form.Sets[4]).front());
}

TEST_F(GlyphEditorTest, FollowsTheGridAndTheSetListAndMovesTheGrid) {
    TfrmGlyphEditor& editor = open();
    grid().setSelection(7, 3);
    EXPECT_EQ(editor.index(), 3 * GridColumns + 7);
    form.ui->FontNum->setCurrentRow(6);
    EXPECT_EQ(editor.set(), 6);
    EXPECT_EQ(editor.glyph().Pixels, docGlyph(6, 3 * GridColumns + 7).Pixels);

    editor.findChild<QAction*>(QStringLiteral("actNextGlyph"))->trigger();
    EXPECT_EQ(grid().selection(), QPoint(8, 3));
    EXPECT_EQ(editor.index(), 3 * GridColumns + 8);
    editor.findChild<QAction*>(QStringLiteral("actPreviousGlyph"))->trigger();
    editor.findChild<QAction*>(QStringLiteral("actPreviousGlyph"))->trigger();
    EXPECT_EQ(grid().selection(), QPoint(6, 3));
    EXPECT_EQ(form.SelectedCharacter(), editor.index());

    grid().setSelection(0, 0);
    editor.previousGlyph(); // nothing before the first glyph
    EXPECT_EQ(editor.index(), 0);
    EXPECT_EQ(grid().selection(), QPoint(0, 0));
}

TEST_F(GlyphEditorTest, TheGridRepaintsTheEditedCell) {
    TfrmGlyphEditor& editor = open(5);
    const QRect cell = grid().cellRect(5, 0);
    const QImage was = clientImage().copy(cell);
    editor.setTool(TfrmGlyphEditor::Tool::Rectangle);
    editor.ui->cbFilled->setChecked(true);
    editor.setPrimary(0x7C00);
    editor.canvasPressed({0, 0}, Qt::LeftButton, {});
    editor.canvasReleased({4, 3}, Qt::LeftButton, {});
    const QImage now = clientImage().copy(cell);
    EXPECT_NE(now, was);
    EXPECT_EQ(now.pixelColor(2, 2), colourOf(0x7C00));
}

TEST_F(GlyphEditorTest, CommandsAreEachOneStep) {
    TfrmGlyphEditor& editor = open();
    const int steps = stack().count();
    editor.ui->btnFlipHorizontally->click();
    EXPECT_EQ(docGlyph(0, A).Pixels[7], 0x801F);
    editor.ui->btnFlipVertically->click();
    EXPECT_EQ(docGlyph(0, A).Pixels[5 * 8 + 7], 0x801F);
    editor.findChild<QAction*>(QStringLiteral("actShiftLeft"))->trigger();
    EXPECT_EQ(docGlyph(0, A).Pixels[5 * 8 + 6], 0x801F);
    EXPECT_EQ(docGlyph(0, A).Pixels[5 * 8 + 7], 0); // transparent comes in
    editor.ui->btnCrop->click();
    EXPECT_EQ(docGlyph(0, A).Width, 7);
    EXPECT_EQ(docGlyph(0, A).Height, 5); // the top row held no ink
    EXPECT_EQ(stack().count(), steps + 4);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Crop on 'A'"));

    {
        ModalScript script;
        script.answer([](QDialog& dialog) {
            auto& resize = static_cast<TfrmResizeGlyph&>(dialog);
            EXPECT_EQ(resize.glyphWidth(), 7);
            resize.WidthEdit->setValue(300); // cannot be entered
            EXPECT_EQ(resize.glyphWidth(), 255);
            resize.WidthEdit->setValue(9);
            resize.HeightEdit->setValue(2);
            resize.AnchorButtons[8]->click(); // bottom right
            return int(QDialog::Accepted);
        });
        editor.ui->btnResize->click();
    }
    const TCharacter& g = docGlyph(0, A);
    EXPECT_EQ(g.Width, 9);
    EXPECT_EQ(g.Height, 2);
    EXPECT_EQ(g.Pixels[9 + 8], 0x801F);
    EXPECT_EQ(g.Extra, A);
    for (int i = 0; i < 5; ++i)
        stack().undo();
    EXPECT_EQ(windowBytes(), before);
}

TEST_F(GlyphEditorTest, AnEmptyGlyphShowsAnEmptyCanvasThatOnlyResizeChanges) {
    TfrmGlyphEditor& editor = open(Wide);
    EXPECT_TRUE(editor.Canvas->glyphSize().isEmpty());
    const int steps = stack().count();
    editor.canvasPressed({0, 0}, Qt::LeftButton, {});
    editor.canvasReleased({0, 0}, Qt::LeftButton, {});
    editor.ui->btnFlipHorizontally->click();
    editor.ui->btnCrop->click();
    editor.shiftContents(1, 0);
    EXPECT_EQ(stack().count(), steps);
    {
        ModalScript script;
        script.answer([](QDialog& dialog) {
            auto& resize = static_cast<TfrmResizeGlyph&>(dialog);
            resize.WidthEdit->setValue(3);
            resize.HeightEdit->setValue(4);
            return int(QDialog::Accepted);
        });
        editor.ui->btnResize->click();
    }
    EXPECT_EQ(docGlyph(0, Wide).Pixels, std::vector<uint16_t>(12, 0));
    EXPECT_EQ(editor.Canvas->glyphSize(), QSize(3, 4));
}

// The colours shown inside glyph pixel (x, y) of the canvas, the grid lines left out.
std::set<QRgb> pixelColours(const GlyphCanvas& canvas, const QImage& shown, int x, int y) {
    const int z = canvas.zoom();
    const int grid = z >= GlyphCanvas::GridFromZoom ? 1 : 0;
    const QPoint corner = canvas.origin() + QPoint(x * z, y * z);
    std::set<QRgb> colours;
    for (int dy = grid; dy < z; ++dy)
        for (int dx = grid; dx < z; ++dx)
            colours.insert(shown.pixel(corner + QPoint(dx, dy)));
    return colours;
}

// Whether every channel of a is within one step of b's.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// Word 0 never looks like a colour. On each background and at each zoom a transparent pixel
// shows the background (a tone of it) but only in tones no word gives, so not even white on
// white or the checkerboard's grey on it; and from 2× up it shows two tones where a coloured
// pixel shows its one colour, so that it reads as a pattern, not as a colour, to the eye too.
TEST_F(GlyphEditorTest, TransparentPixelsNeverLookLikeAColour) {
    constexpr uint16_t White = 0x7FFF, CheckerGrey = 0x4E73, Custom = 0x405F;
    TCharacter g;
    setGlyph(g, 6, 2,
             {0, White, 0, CheckerGrey, 0, Custom, //
              0x8000, 0, 0x4210, 0, White, 0});
    GlyphChange change;
    change.replace(0, A, g);
    form.Document.change(std::move(change), QStringLiteral("Mixed 'A'"));
    TfrmGlyphEditor& editor = open();
    GlyphCanvas& canvas = *editor.Canvas;
    std::set<QRgb> wordColours;
    for (uint32_t word = 0; word <= 0x7FFF; ++word)
        wordColours.insert(0xFF000000u | rgbFrom555(word));
    ASSERT_EQ(colourOf(CheckerGrey).rgb(), GlyphCanvas::CheckerLight);
    ASSERT_EQ(colourOf(Custom), QColor(0x84, 0x10, 0xFF));

    const struct {
        Background background;
        QRgb near; // what a transparent pixel shows a tone of
    } backgrounds[] = {
        {Background(Background::Kind::White), 0xFFFFFFFFu},
        {Background(Background::Kind::Black), 0xFF000000u},
        {Background(Background::Kind::Grey), 0xFF808080u},
        {Background(Background::Kind::Checkerboard), GlyphCanvas::CheckerLight},
        {Background::custom(QColor(0x84, 0x10, 0xFF)), 0xFF8410FFu},
    };
    for (const auto& [background, tone] : backgrounds) {
        form.setBackground(background);
        for (const int zoom : {1, 2, 3, 4, 8, 9, 16, 32}) {
            SCOPED_TRACE(testing::Message() << "background " << static_cast<int>(background.kind())
                                            << " at " << zoom << "x");
            editor.setZoom(zoom);
            const QImage shown = canvas.grab().toImage();
            std::set<QRgb> transparent;
            for (int i = 0; i < g.Width * g.Height; ++i) {
                const int x = i % g.Width, y = i / g.Width;
                const std::set<QRgb> colours = pixelColours(canvas, shown, x, y);
                const uint16_t word = g.Pixels[static_cast<size_t>(i)];
                if (word != 0) {
                    EXPECT_EQ(colours, std::set<QRgb>{colourOf(word).rgb()}) << x << ", " << y;
                    continue;
                }
                EXPECT_EQ(colours.size(), zoom >= 2 ? 2u : 1u) << x << ", " << y;
                transparent.insert(colours.begin(), colours.end());
            }
            for (const QRgb c : transparent)
                EXPECT_FALSE(wordColours.count(c)) << std::hex << c << " is a word's colour";
            EXPECT_TRUE(std::any_of(transparent.begin(), transparent.end(),
                                    [&](QRgb c) { return near(c, tone); }))
                << "no tone of " << std::hex << tone;
            EXPECT_NE(transparent, pixelColours(canvas, shown, 1, 0)) << "white";
        }
    }
}

TEST_F(GlyphEditorTest, TheLargestGlyphAt32TimesPaintsAndDraws) {
    TfrmGlyphEditor& editor = open(Wide + 1);
    editor.setZoom(32);
    GlyphCanvas& canvas = *editor.Canvas;
    EXPECT_EQ(canvas.size(), QSize(255 * 32 + 8, 255 * 32 + 8));
    QImage image(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image, QPoint(),
                  QRegion(canvas.width() - 1280, canvas.height() - 1024, 1280, 1024));
    stroke(canvas, {pointOf(canvas, 254, 254), pointOf(canvas, 254, 254) + QPoint(100, 100)});
    EXPECT_EQ(docGlyph(0, Wide + 1).Pixels.back(), 0x7FFF);
}

// Fit is the largest zoom at which the whole glyph shows in the canvas's room: the canvas fits
// the viewport and one step more would not.
::testing::AssertionResult fitsTheRoom(const TfrmGlyphEditor& editor) {
    const GlyphCanvas& canvas = *editor.Canvas;
    const QSize room = editor.ui->CanvasArea->viewport()->size();
    const QSize glyph = canvas.glyphSize();
    const int z = canvas.zoom();
    const QSize margins = QSize(2, 2) * GlyphCanvas::Margin;
    const QSize shown = glyph * z + margins;
    const QSize next = glyph * (z + 1) + margins;
    const bool fits = shown.width() <= room.width() && shown.height() <= room.height();
    const bool largest =
        z == GlyphCanvas::MaxZoom || next.width() > room.width() || next.height() > room.height();
    const QString label = QStringLiteral("Fit (%1\u00d7)").arg(z);
    if (fits && largest && editor.fitting() && editor.ui->cbZoom->currentIndex() == 0 &&
        editor.ui->cbZoom->currentText() == label)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "zoom " << z << " in a room of " << room.width() << " × " << room.height()
           << ", zoom box '" << editor.ui->cbZoom->currentText().toStdString() << "'";
}

// In a real window the viewport gets its size after the editor is built and shown, and again
// on every resize; Fit follows each, not only the size it had at first.
TEST_F(GlyphEditorTest, FitFollowsTheCanvasRoomThroughShowResizesAndGlyphChanges) {
    TfrmGlyphEditor& editor = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_TRUE(fitsTheRoom(editor));
    // A glyph grown elsewhere (a paste, say) is fitted anew, now below the largest zoom.
    growA();
    EXPECT_TRUE(fitsTheRoom(editor)) << fitsTheRoom(editor).message();
    EXPECT_LT(editor.zoom(), GlyphCanvas::MaxZoom);

    const QSize sizes[] = {{1000, 800}, editor.minimumSize(), {700, 900}};
    for (const QSize size : sizes) {
        editor.resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(fitsTheRoom(editor)); }))
            << fitsTheRoom(editor).message() << " at " << size.width() << " × " << size.height();
    }
    // So is another glyph.
    editor.showGlyph(0, 5);
    EXPECT_TRUE(fitsTheRoom(editor));

    // A chosen zoom stays through a resize; the Fit item reads plain "Fit" then.
    editor.setZoom(3);
    editor.resize(1000, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.zoom(), 3);
    EXPECT_EQ(editor.ui->cbZoom->currentText(), QStringLiteral("3\u00d7"));
    EXPECT_EQ(editor.ui->cbZoom->itemText(0), QStringLiteral("Fit"));
    editor.findChild<QAction*>(QStringLiteral("actFit"))->trigger();
    EXPECT_TRUE(fitsTheRoom(editor));
}

TEST_F(GlyphEditorTest, FitsTheRoomOfARememberedSize) {
    // The size and place the editor had in an earlier run.
    QWidget earlier;
    earlier.setGeometry(40, 30, 760, 580);
    QSettings().setValue(QStringLiteral("windows/glyphEditor"), earlier.saveGeometry());

    growA();
    TfrmGlyphEditor& editor = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_EQ(editor.size(), QSize(760, 580));
    EXPECT_LT(editor.zoom(), GlyphCanvas::MaxZoom);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(fitsTheRoom(editor)); }))
        << fitsTheRoom(editor).message();
}

// The canvas as it is meant to look, drawn the plain way with a painter: the window around, a
// frame just outside the glyph, the glyph scaled over a checkerboard from its corner (8-pixel
// squares at 1×, never more than half a glyph pixel above; the light grey one step off the
// 5-5-5 level 0x9C), and from 4× a half-opaque grey grid between the pixels.
QImage expectedCanvas(const GlyphCanvas& canvas, const TCharacter& glyph, int zoom) {
    const int side = zoom >= 2 ? std::min(8, zoom / 2) : 8;
    QImage image(canvas.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), canvas.palette().window());
    const QRect glyphRect(canvas.origin(), QSize(glyph.Width, glyph.Height) * zoom);
    painter.setPen(canvas.palette().color(QPalette::WindowText));
    painter.drawRect(glyphRect.adjusted(-1, -1, 0, 0));
    for (int y = 0; y < glyphRect.height(); ++y) {
        for (int x = 0; x < glyphRect.width(); ++x) {
            const uint16_t word = glyph.Pixels[size_t(y / zoom) * glyph.Width + size_t(x / zoom)];
            const QRgb square =
                ((x / side) ^ (y / side)) & 1 ? qRgb(0x6C, 0x6C, 0x6C) : qRgb(0x9D, 0x9D, 0x9D);
            image.setPixel(glyphRect.topLeft() + QPoint(x, y),
                           word == 0 ? square : 0xFF000000u | rgbFrom555(word));
        }
    }
    if (zoom >= GlyphCanvas::GridFromZoom) {
        painter.setPen(QColor(0x40, 0x40, 0x40, 0x80));
        for (int x = 1; x < glyph.Width; ++x)
            painter.drawLine(glyphRect.left() + x * zoom, glyphRect.top(),
                             glyphRect.left() + x * zoom, glyphRect.bottom());
        for (int y = 1; y < glyph.Height; ++y)
            painter.drawLine(glyphRect.left(), glyphRect.top() + y * zoom, glyphRect.right(),
                             glyphRect.top() + y * zoom);
    }
    return image;
}

// Whole and in part (an exposed rectangle starting on a pixel's edge and one inside a pixel),
// at 1×, 2×, 4×, 8× and 20×, the canvas shows exactly the plain drawing.
TEST(CanvasPicture, ShowsTheGlyphCheckerboardGridAndFrameAtEachZoom) {
    TCharacter glyph;
    glyph.Width = 5;
    glyph.Height = 4;
    glyph.Pixels = {0,      0x7FFF, 0x001F, 0,      0x8000, //
                    0x03E0, 0,      0,      0x7C00, 0x1234, //
                    0,      0x4210, 0,      0,      0,      //
                    0x7FFF, 0x0001, 0x2000, 0,      0x7FFF};
    GlyphCanvas canvas;
    canvas.setGlyph(glyph);
    for (const int zoom : {1, 2, 4, 8, 20}) {
        canvas.setZoom(zoom);
        const QImage expected = expectedCanvas(canvas, glyph, zoom);
        const QPoint corner = canvas.origin();
        for (const QRect part : {canvas.rect(), QRect(corner + QPoint(zoom, zoom), QSize(21, 13)),
                                 QRect(corner + QPoint(zoom + 1, 2), QSize(17, 9))}) {
            QImage shown = expected.copy();
            shown.fill(Qt::magenta);
            canvas.render(&shown, part.topLeft(), QRegion(part));
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (!canvas.rect().contains(x, y))
                        continue;
                    ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(expected.pixel(x, y)))
                        << "at (" << x << ", " << y << ") at " << zoom << "x, part " << part.x()
                        << "," << part.y();
                }
            }
        }
    }
}

// Widget point to glyph pixel: the canvas's own mapping, at several zooms, for the first and
// the last pixel and for points just off each edge.
TEST(CanvasMapping, MapsWidgetPointsToPixelsAtEveryZoom) {
    struct Case {
        int zoom;
        QPoint point;
        std::optional<PixelPoint> pixel;
    };
    const QPoint o(4, 4);
    const Case cases[] = {
        {1, o, PixelPoint{0, 0}},
        {1, o + QPoint(9, 5), PixelPoint{9, 5}},
        {1, o + QPoint(10, 5), std::nullopt},
        {1, o + QPoint(-1, 0), std::nullopt},
        {4, o + QPoint(3, 3), PixelPoint{0, 0}},
        {4, o + QPoint(4, 3), PixelPoint{1, 0}},
        {4, o + QPoint(39, 23), PixelPoint{9, 5}},
        {4, o + QPoint(40, 23), std::nullopt},
        {4, o + QPoint(39, 24), std::nullopt},
        {8, o + QPoint(79, 47), PixelPoint{9, 5}},
        {8, o + QPoint(0, -1), std::nullopt},
        {32, o + QPoint(319, 191), PixelPoint{9, 5}},
        {32, o + QPoint(31, 32), PixelPoint{0, 1}},
        {32, o + QPoint(320, 0), std::nullopt},
    };
    GlyphCanvas canvas;
    TCharacter glyph;
    setGlyph(glyph, 10, 6, std::vector<uint16_t>(60, 1));
    canvas.setGlyph(glyph);
    for (const Case& c : cases) {
        canvas.setZoom(c.zoom);
        const auto got = canvas.pixelAt(c.point);
        EXPECT_EQ(got.has_value(), c.pixel.has_value())
            << c.zoom << "× at " << c.point.x() << ", " << c.point.y();
        if (got && c.pixel) {
            EXPECT_EQ(*got, *c.pixel) << c.zoom << "× at " << c.point.x() << ", " << c.point.y();
        }
    }
    // Off the glyph a stroke keeps counting pixels, below zero too.
    EXPECT_EQ(canvasPixel(o + QPoint(-1, -9), o, 8), (PixelPoint{-1, -2}));
    EXPECT_EQ(canvasPixel(o + QPoint(330, 0), o, 32), (PixelPoint{10, 0}));
}

} // namespace
} // namespace glyvern::test
