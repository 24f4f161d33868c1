// The main window's layout, menus and font-set list.

#include "form_fixture.h"
#include "support/system_skips.h"

#include "ui/color_edit/LetterEditor.h"
#include "ui/shared/FormSettings.h"

#include <QFontInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace glyvern::test {
namespace {

// The access keys the platform gives one menu level: going from its first caption, each takes
// the first letter or digit that no earlier caption of the level has taken.
QStringList withAccessKeys(const QStringList& captions) {
    // Keys are kept in upper case, so "S" and "s" count as the same key.
    QSet<QChar> taken;
    QStringList result;
    for (const QString& caption : captions) {
        QString marked = caption;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar key = caption[i].toUpper();
            // Spaces and punctuation are passed over, as they cannot serve as keys.
            if (caption[i].isLetterOrNumber() && !taken.contains(key)) {
                taken.insert(key);
                // The mark goes into a copy and the search ends at once, so the index found in the
                // caption is still right for the copy. In "Save as...", after "Save" has taken S,
                // the A at index 1 is free, which gives "S&ave as...".
                marked.insert(i, u'&');
                break;
            }
        }
        // A caption whose letters and digits are all taken is kept without a mark, so the result
        // has as many entries as the input.
        result << marked;
    }
    return result;
}

// A separator gives an empty string, so expected lists hold "" where a menu has a dividing line.
QStringList texts(const QList<QAction*>& actions) {
    QStringList result;
    for (const QAction* a : actions)
        result << a->text();
    return result;
}

// ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper: the test
// is marked as failed but its body goes on.
void showAndActivate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(MainFormTest, WindowHasItsCaptionFixedClientSizeAndBorder) {
    // The window is shown first so that the menu bar has been laid out; its height depends on the
    // platform and enters the checks below.
    showAndActivate(form);
    EXPECT_EQ(form.windowTitle(), "Glyvern");
    EXPECT_EQ(form.ui->ClientArea->size(), QSize(623, 509));
    // The client area lies right below the menu bar and the window holds nothing else.
    const QRect bar = form.menuBar()->geometry();
    // bottom() is the last row inside the bar, so the next row is the first of the client area: a
    // bar of 22 rows from 0 ends at 21 and the area starts at 22.
    EXPECT_EQ(form.ui->ClientArea->geometry(), QRect(0, bar.bottom() + 1, 623, 509));
    EXPECT_EQ(form.size(), QSize(623, bar.height() + 509));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainFormTest, WindowIsCentredOnTheScreenWhenFirstShown) {
    showAndActivate(form);
    // The whole screen counts here, without taking off any space that panels or a taskbar reserve.
    const QPoint centre = form.screen()->geometry().center();
    // The frame is measured with its title bar. Two pixels of slack cover the rounding of centres
    // when sizes are odd or even.
    EXPECT_LE((form.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST_F(MainFormTest, FontIsTheRequestedFaceElevenPixelsHigh) {
    SKIP_TEXT_ON_WINDOWS();
    // QFont reports the family that was asked for, installed or not. QFontInfo, used further down,
    // reports the face really in use.
    EXPECT_EQ(form.font().family(), "MS Sans Serif");
    EXPECT_EQ(form.font().pixelSize(), FormFontPixelHeight);
    // Whatever face stands in, it is drawn at that height.
    EXPECT_EQ(QFontInfo(form.ui->FontNum->font()).pixelSize(), FormFontPixelHeight);
}

// The name is both the object name used for the lookup and the suffix of the test's name.
struct Place {
    const char* name;
    QRect geometry;
};

// GoogleTest finds this by argument type and uses it to print the parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.name;
}

class ControlPlace : public MainFormTest, public testing::WithParamInterface<Place> {};

TEST_P(ControlPlace, SitsAtItsPlaceInTheClientArea) {
    auto* control = form.findChild<QWidget*>(GetParam().name);
    // The lookup by name gives null if the control is missing or renamed, so the test stops before
    // using it.
    ASSERT_TRUE(control);
    // A widget's geometry counts from its parent, so the place is meaningful only once the parent
    // is known to be the client area.
    EXPECT_EQ(control->parentWidget(), form.ui->ClientArea);
    EXPECT_EQ(control->geometry(), GetParam().geometry);
}

// The grid's 579 × 507 is its 16 columns and 14 rows at 36 pixels less the last line, 575 × 503,
// with a border of 2 on each side.
INSTANTIATE_TEST_SUITE_P(Controls, ControlPlace,
                         testing::Values(Place{"FontGrid", QRect(40, 0, 579, 507)},
                                         Place{"FontNum", QRect(7, 216, 25, 137)},
                                         Place{"btnPAint", QRect(6, 368, 28, 28)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainFormTest, GridHasTheFocusFirstAndTabGoesToTheListButNotToTheDisabledButton) {
    showAndActivate(form);
    EXPECT_EQ(QApplication::focusWidget(), form.ui->FontGrid);
    EXPECT_TRUE(form.ui->btnPAint->isVisible());
    EXPECT_FALSE(form.ui->btnPAint->isEnabled()); // until a font is loaded
    // Each key goes to whichever widget has the focus at that moment, as a real key press would.
    // The second Tab passes over the disabled button and comes round to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui->FontNum);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ui->FontGrid);
}

TEST_F(MainFormTest, MenuBarAndFileMenuCarryTheAccessKeysThePlatformWouldGive) {
    EXPECT_EQ(form.menuBar()->objectName(), "MainMenu1");
    EXPECT_EQ(texts(form.menuBar()->actions()),
              withAccessKeys({"File", "Edit", "Glyphs", "View", "Window", "Help", "About"}));
    // value() gives null for a position that does not exist, so a missing menu shows as a failed
    // comparison and not as an access out of range.
    EXPECT_EQ(form.menuBar()->actions().value(0), form.ui->miFile->menuAction());
    EXPECT_EQ(form.menuBar()->actions().value(1), form.ui->miEdit->menuAction());
    EXPECT_EQ(form.menuBar()->actions().value(2), form.GlyphsMenu->menuAction());
    EXPECT_EQ(form.menuBar()->actions().value(3), form.ViewMenu->menuAction());
    EXPECT_EQ(form.menuBar()->actions().value(4), form.WindowMenu->menuAction());
    // Help and About are plain actions on the bar without a menu of their own, so they are
    // compared directly and not through menuAction().
    EXPECT_EQ(form.menuBar()->actions().value(5), form.ui->miHelp);
    EXPECT_EQ(form.ui->miHelp->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form.menuBar()->actions().value(6), form.ui->miAbout);
    // Only some of the File items follow the rule of withAccessKeys. The separators and the items
    // with keys chosen by hand are taken out first, since they would change which letters count as
    // taken.
    QStringList older = texts(form.ui->miFile->actions());
    older.removeAll(QString());
    for (const char* later : {"Open in &New Window...", "Co&mpare with...", "S&top comparing",
                              "E&xport set sheet...", "&Import set sheet...", "&Close"})
        older.removeAll(QString::fromLatin1(later));
    EXPECT_EQ(older, withAccessKeys({"Load...", "Open Recent", "Save", "Save as...", "Exit"}));
    // The full menu is compared with its marks written out. Each marked letter occurs once in it,
    // so a new item needs a letter that is still free.
    EXPECT_EQ(texts(form.ui->miFile->actions()),
              QStringList({"&Load...", "Open in &New Window...", "&Open Recent", "&Save",
                           "S&ave as...", "", "Co&mpare with...", "S&top comparing", "",
                           "E&xport set sheet...", "&Import set sheet...", "", "&Close", "&Exit"}));
    // Here too the marked letters are all different, among them the Y of "Cop&y set" beside the C
    // of "&Copy".
    EXPECT_EQ(texts(form.ui->miEdit->actions()),
              QStringList({"&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "&Delete",
                           "Select &all", "", "Cop&y set", "Paste &set", "Take from co&mpared file",
                           "", "R&ecolour set...", "", "Re&nder set from font..."}));
}

TEST_F(MainFormTest, GlyphsAndViewMenusHoldTheirCommandsInOrder) {
    // Pad has P and Shift has S, so later captions mark letters further in, as "Scale set..." does
    // with T. A new command has to avoid the letters in use.
    EXPECT_EQ(texts(form.GlyphsMenu->actions()),
              QStringList({"&Shift...", "Flip &horizontally", "Flip &vertically", "&Crop to ink",
                           "&Pad...", "Same h&eight...", "", "&Outline...", "Sha&dow...", "&Bold",
                           "&Italic...", "", "Sc&ale...", "", "Scale se&t..."}));
    EXPECT_EQ(texts(form.ViewMenu->actions()),
              QStringList({"&Background", "&Code page", "&Preview", "", "&Next difference",
                           "Pre&vious difference", "", "Keep &recovery data", "&Language"}));
    EXPECT_EQ(form.miPreview->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(form.miKeepRecovery->isCheckable());
    EXPECT_EQ(texts(form.BackgroundMenu->actions()),
              QStringList({"&White", "&Black", "&Grey", "C&heckerboard", "&Custom..."}));

    // One background ticked at a time: White at first, then the one chosen.
    const auto ticked = [&] {
        // All ticked items are gathered, not just the first, so two ticks at once would fail the
        // comparison as surely as none.
        QStringList result;
        for (const QAction* item : form.BackgroundMenu->actions())
            if (item->isChecked())
                result << item->objectName();
        return result;
    };
    EXPECT_EQ(ticked(), QStringList{"miBackground0"});
    // The names count from 0, so miBackground3 is the fourth entry, the checkerboard.
    form.findChild<QAction*>(QStringLiteral("miBackground3"))->trigger();
    EXPECT_EQ(ticked(), QStringList{"miBackground3"});
    // The tick alone would not prove that the choice took effect, so the form's own background is
    // checked too.
    EXPECT_EQ(form.background().kind(), Background::Kind::Checkerboard);
}

// An empty key sequence means that the item must have no shortcut. The enabled state is that of a
// new form, before any font is loaded.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabledAtStart;
};

// This gives GoogleTest a readable parameter in place of the raw bytes of the struct.
void PrintTo(const MenuItem& m, std::ostream* os) {
    *os << m.name;
}

class MenuItemTest : public MainFormTest, public testing::WithParamInterface<MenuItem> {};

TEST_P(MenuItemTest, HasItsCaptionShortcutAndStartState) {
    // The lookup goes by object name and covers every action below the form, so it also finds
    // those that are in no menu.
    auto* action = form.findChild<QAction*>(GetParam().name);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), GetParam().caption);
    EXPECT_EQ(action->shortcut(), GetParam().shortcut);
    EXPECT_EQ(action->isEnabled(), GetParam().enabledAtStart);
}

// Of the menu items listed, only load, exit, close, open in new window and about start enabled.
// The names serve as test names, so each may occur once.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuItemTest,
    testing::Values(
        MenuItem{"miLoad", "&Load...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        MenuItem{"miSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), false},
        MenuItem{"miSaveAs", "S&ave as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false},
        MenuItem{"miExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
        MenuItem{"miClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_W), true},
        MenuItem{"miOpenInNewWindow", "Open in &New Window...",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), true},
        MenuItem{"miCompareWith", "Co&mpare with...", QKeySequence(), false},
        MenuItem{"miStopComparing", "S&top comparing", QKeySequence(), false},
        MenuItem{"miCopySet", "Cop&y set", QKeySequence(), false},
        MenuItem{"miPasteSet", "Paste &set", QKeySequence(), false},
        MenuItem{"miTakeFromCompared", "Take from co&mpared file",
                 QKeySequence(Qt::CTRL | Qt::Key_T), false},
        MenuItem{"miNextDifference", "&Next difference", QKeySequence(Qt::Key_F7), false},
        MenuItem{"miPreviousDifference", "Pre&vious difference",
                 QKeySequence(Qt::SHIFT | Qt::Key_F7), false},
        MenuItem{"miAbout", "&About", QKeySequence(), true},
        MenuItem{"miUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        MenuItem{"miRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false},
        MenuItem{"miCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), false},
        MenuItem{"miCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), false},
        MenuItem{"miPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), false},
        MenuItem{"miDelete", "&Delete", QKeySequence(Qt::Key_Delete), false},
        MenuItem{"miSelectAll", "Select &all", QKeySequence(Qt::CTRL | Qt::Key_A), false},
        // the two actions, which no menu item is linked to
        MenuItem{"Save", "Save", QKeySequence(), true},
        MenuItem{"SaveAs", "SaveAs", QKeySequence(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainFormTest, StartsUnloadedWithNoSetChosen) {
    EXPECT_FALSE(form.Loaded);
    EXPECT_FALSE(form.Modified);
    // Set 0 is current from the start although no row of the list is selected: the two are
    // separate until a set is chosen.
    EXPECT_EQ(form.CurrentSet, 0);
    EXPECT_TRUE(form.FileName.isEmpty());
    for (const auto& slot : form.Sets)
        EXPECT_FALSE(slot);
    EXPECT_TRUE(form.ui->FontNum->selectedItems().isEmpty());
}

TEST_F(MainFormTest, ListHoldsTheTenSetsInRowsThirteenPixelsHigh) {
    // The rows are measured as laid out, so the window has to be on screen first.
    showAndActivate(form);
    QListWidget* list = form.ui->FontNum;
    ASSERT_EQ(list->count(), SetCount);
    // Ten rows of 13 pixels take 130, which fits the list's height of 137. A taller row would soon
    // bring in scrolling.
    for (int row = 0; row < SetCount; ++row) {
        EXPECT_EQ(list->item(row)->text(), QString::number(row));
        EXPECT_EQ(list->visualItemRect(list->item(row)).height(), 13) << row;
    }
    // All ten show without scrolling.
    EXPECT_LE(list->visualItemRect(list->item(SetCount - 1)).bottom(), list->viewport()->height());
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // The counter sees the widget's events before the widget does. Qt drops the filter when the
    // counter is destroyed, so it has to live as long as the counting is needed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
};

TEST_F(MainFormTest, ChoosingASetWithMouseOrKeyboardShowsItEvenBeforeALoad) {
    showAndActivate(form);
    QListWidget* list = form.ui->FontNum;
    PaintCounter paints(form.ui->FontGrid);
    // Showing the window causes paints of its own. They are worked off first and the count is
    // reset, so that only those after the click are counted.
    QApplication::processEvents();
    paints.count = 0;

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(5)).center());
    EXPECT_EQ(form.CurrentSet, 5);
    // A repaint is normally queued and not done at once, so the events must run before the count
    // means anything.
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0) << "the grid was not repainted";

    // The click left row 5 current, so the key moves to row 6, and the set must follow without the
    // mouse.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form.CurrentSet, 6);

    // A load chooses set 0 again.
    load(writeFont("fonts.mul", 1));
    EXPECT_EQ(form.CurrentSet, 0);
    // A list keeps its current row apart from its selection, so both are checked: a load must move
    // the two to row 0 and drop the earlier selection.
    EXPECT_EQ(list->currentRow(), 0);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().first()), 0);
}

TEST_F(MainFormTest, ClearingTheChoiceWithCtrlClickKeepsTheSetOnShow) {
    showAndActivate(form);
    QListWidget* list = form.ui->FontNum;
    const QPoint third = list->visualItemRect(list->item(3)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    // A click with Ctrl takes the row out of the selection. With no row selected the form must
    // keep set 3 and not fall back to set 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third);
    EXPECT_EQ(form.CurrentSet, 3);
}

TEST_F(MainFormTest, PaintButtonOpensTheColourEditorOnlyOnceAFileIsLoaded) {
    // The editor lives on the test's stack and the form is only given its address, so it may be
    // used no longer than this test body runs.
    TfrmLetterEditor editor;
    form.frmLetterEditor = &editor;
    EXPECT_EQ(editor.windowTitle(), "Color Edit");
    QPushButton* button = form.ui->btnPAint;
    // The form is never shown by this test, so isVisible() would be false whatever the button's
    // state. isHidden() tells whether the button itself was hidden.
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->geometry(), QRect(6, 368, 28, 28));
    EXPECT_EQ(button->toolTip(), "Recolour set...");
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(form.ui->miRecolour->isEnabled());
    EXPECT_TRUE(form.ui->miEdit->actions().contains(form.ui->miRecolour));
    EXPECT_EQ(form.ui->miRecolour->text(), "R&ecolour set...");

    {
        ModalScript script; // no dialog may come
        // The handler is called directly because a disabled button ignores clicks. It has to turn
        // the request down by itself when nothing is loaded.
        form.btnPAintClick();
    }
    load(writeFont("fonts.mul", 1));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(form.ui->miRecolour->isEnabled());
    ModalScript script;
    // One cancel is lined up for each dialog to come, the first for the button and the second for
    // the menu item.
    script.cancel().cancel();
    button->click();
    form.ui->miRecolour->trigger();
    // Two equal titles show that the button and the menu item open the same dialog, and that each
    // opened it once.
    EXPECT_EQ(script.titles(), (QStringList{"Color Edit", "Color Edit"}));

    // With several glyphs selected it is they that are recoloured, and the commands say so.
    form.ui->miSelectAll->trigger();
    EXPECT_EQ(button->toolTip(), "Recolour selection...");
    EXPECT_EQ(form.ui->miRecolour->text(), "R&ecolour selection...");
    // Selecting a single cell ends the multiple selection, so the wording must go back to the
    // whole set.
    form.ui->FontGrid->setSelection(3, 2);
    EXPECT_EQ(button->toolTip(), "Recolour set...");
    EXPECT_EQ(form.ui->miRecolour->text(), "R&ecolour set...");
}

} // namespace
} // namespace glyvern::test
