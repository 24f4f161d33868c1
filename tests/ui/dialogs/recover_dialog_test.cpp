// The recovery dialog at start: a row per store left by a run that died; Recover (the default
// button, so Enter), Discard and Later take the rows they act on off the list, the dialog closes
// once it is empty, and what is not decided when it closes stays for next time.
#include "qt_printers.h"

#include "ui/dialogs/Recover.h"
#include "ui_Recover.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace glyvern {

inline void PrintTo(TfrmRecover::Choice choice, std::ostream* os) {
    *os << (choice == TfrmRecover::Choice::Recover   ? "Recover"
            : choice == TfrmRecover::Choice::Discard ? "Discard"
                                                     : "Later");
}

namespace {

using Choice = TfrmRecover::Choice;

// A store named by its folder, for the messages; its file is name.mul in /fonts.
LeftStore store(const char* name, const QString& problem = {}) {
    LeftStore s;
    s.folder = QString::fromLatin1(name);
    s.originalPath = QStringLiteral("/fonts/%1.mul").arg(s.folder);
    s.written = QDateTime(QDate(2024, 3, 5), QTime(14, 30), QTimeZone::utc());
    s.glyphs = 2;
    s.problem = problem;
    return s;
}

// "folder:choice" for each store, in the order choices() gives them.
std::vector<std::string> outcome(const TfrmRecover& dialog) {
    std::vector<std::string> result;
    for (const auto& [s, choice] : dialog.choices()) {
        std::ostringstream text;
        PrintTo(choice, &text);
        result.push_back(s.folder.toStdString() + ":" + text.str());
    }
    return result;
}

std::vector<std::string> rows(const TfrmRecover& dialog) {
    std::vector<std::string> result;
    for (int i = 0; i < dialog.ui->Stores->topLevelItemCount(); ++i)
        result.push_back(dialog.ui->Stores->topLevelItem(i)->text(0).toStdString());
    return result;
}

// The dialog open and active, as at start, so that keys go where a person's would.
class RecoverDialog : public testing::Test {
protected:
    void open(std::vector<LeftStore> stores) {
        dialog = std::make_unique<TfrmRecover>(std::move(stores));
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // A key typed with the focus where it is.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    // Through the window, as the window system delivers a click: the button takes the focus.
    void click(QPushButton* button) {
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(dialog.get(), button->rect().center()));
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualItemRect(list()->topLevelItem(row)).center());
    }

    QTreeWidget* list() const { return dialog->ui->Stores; }

    std::unique_ptr<TfrmRecover> dialog;
};

TEST_F(RecoverDialog, ListsEachStoreWithWhatItChanged) {
    LeftStore both = store("a");
    both.originalPath = QStringLiteral("/home/u/game/Fonts.mul");
    both.glyphs = 1;
    both.headers = 2;
    LeftStore changed = store("b");
    changed.glyphs = 3;
    changed.originalChanged = true;
    LeftStore headers = store("c");
    headers.glyphs = 0;
    headers.headers = 1;
    headers.old = true;
    LeftStore broken = store("d", QStringLiteral("Its recovery point is cut short"));
    broken.written = QDateTime();
    broken.glyphs = 0;
    open({both, changed, headers, broken});

    EXPECT_EQ(dialog->windowTitle(), "Recover unsaved work");
    EXPECT_TRUE(dialog->ui->Intro->text().contains("did not end normally"));
    const QString kept = QLocale().toString(both.written.toLocalTime(), QLocale::ShortFormat);
    // The folders as the system names them (on Windows with their drive).
    const auto folder = [](const QString& path) {
        return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    };
    const QString fonts = folder(QStringLiteral("/fonts/b.mul"));
    const std::vector<QStringList> want = {
        {"Fonts.mul", folder(both.originalPath), kept, "1 glyph, 2 header bytes", ""},
        {"b.mul", fonts, kept, "3 glyphs", "The original file has changed since"},
        {"c.mul", fonts, kept, "1 header byte",
         "Over 30 days old: Later keeps it only until the next start"},
        {"d.mul", fonts, "unknown", "", "Its recovery point is cut short"},
    };
    ASSERT_EQ(list()->topLevelItemCount(), static_cast<int>(want.size()));
    ASSERT_EQ(list()->columnCount(), 5);
    for (size_t row = 0; row < want.size(); ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(list()->topLevelItem(static_cast<int>(row))->text(column).toStdString(),
                      want[row][column].toStdString())
                << "row " << row << ", column " << column;
}

TEST_F(RecoverDialog, EnterRecoversEveryStore) {
    open({store("a"), store("b"), store("c")});
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->selectedItems().size(), 3);
    EXPECT_TRUE(dialog->ui->Recover->isDefault());

    type(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(outcome(*dialog), (std::vector<std::string>{"a:Recover", "b:Recover", "c:Recover"}));
}

// Each button takes only the rows selected; the focus is on the list after it, so that Enter
// after clicking Discard is Recover, for the one row then selected, not every row left.
TEST_F(RecoverDialog, EachButtonTakesTheSelectedRowsOffTheList) {
    open({store("a"), store("b"), store("c"), store("d")});
    clickRow(1);
    type(Qt::Key_Down, Qt::ShiftModifier); // b and c
    click(dialog->ui->Discard);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(rows(*dialog), (std::vector<std::string>{"a.mul", "d.mul"}));
    EXPECT_EQ(QApplication::focusWidget(), list());

    type(Qt::Key_Return); // d, the row after those discarded
    EXPECT_EQ(rows(*dialog), (std::vector<std::string>{"a.mul"}));
    click(dialog->ui->Later);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(outcome(*dialog),
              (std::vector<std::string>{"a:Later", "b:Discard", "c:Discard", "d:Recover"}));
}

// A single store is what the buttons act on even when a person has unselected it.
TEST_F(RecoverDialog, TheOnlyStoreIsTakenUnselected) {
    open({store("a")});
    clickRow(0, Qt::ControlModifier);
    ASSERT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_TRUE(dialog->ui->Recover->isEnabled());
    type(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(outcome(*dialog), (std::vector<std::string>{"a:Recover"}));
}

// Escape and the close box both end the dialog with every row not decided kept for next time.
TEST_F(RecoverDialog, ClosingKeepsTheRestForNextTime) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        open({store("a"), store("b"), store("c")});
        clickRow(0);
        click(dialog->ui->Discard);
        if (escape)
            type(Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(outcome(*dialog), (std::vector<std::string>{"a:Discard", "b:Later", "c:Later"}));
    }
}

// Recover passes over a store with a problem, and is off while only such rows are selected, so
// that Enter leaves it on the list for a person to discard or leave.
TEST_F(RecoverDialog, AStoreWithAProblemCannotBeRecovered) {
    open({store("a"), store("b", QStringLiteral("Its copy of the font is gone")), store("c")});
    EXPECT_EQ(outcome(*dialog), (std::vector<std::string>{"a:Later", "b:Later", "c:Later"}));
    type(Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(rows(*dialog), (std::vector<std::string>{"b.mul"}));
    EXPECT_FALSE(dialog->ui->Recover->isEnabled());
    EXPECT_TRUE(dialog->ui->Discard->isEnabled());

    type(Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(outcome(*dialog), (std::vector<std::string>{"a:Recover", "b:Later", "c:Recover"}));
    click(dialog->ui->Discard);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(outcome(*dialog), (std::vector<std::string>{"a:Recover", "b:Discard", "c:Recover"}));
}

// How many pixels of row's line in image are of colour or near it (the style may shade the
// selection).
int pixelsOf(const QImage& image, const QTreeWidget& list, const QTreeWidgetItem* row,
             const QColor& colour) {
    const auto near = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - colour.red()) <= 24 &&
               std::abs(qGreen(pixel) - colour.green()) <= 24 &&
               std::abs(qBlue(pixel) - colour.blue()) <= 24;
    };
    const QRect line = list.visualItemRect(row);
    int n = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixel(x, y));
    return n;
}

// Greyed whether selected or not: none of the colours of an enabled row, selected or not.
TEST_F(RecoverDialog, AStoreWithAProblemShowsGreyed) {
    open({store("a"), store("b", QStringLiteral("Its copy of the font is gone"))});
    // The same look everywhere (the Windows styles draw the selection their own way).
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_NE(fusion, nullptr);
    fusion->setParent(dialog.get());
    list()->setStyle(fusion);
    QPalette palette = list()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, QColor(0x10, 0x20, 0x30));
        palette.setColor(group, QPalette::Highlight, QColor(0x20, 0x50, 0xC0));
        palette.setColor(group, QPalette::HighlightedText, QColor(0xF0, 0xFF, 0xE0));
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xA0, 0xA8, 0xA0));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(0x60, 0x60, 0x60));
    list()->setPalette(palette);
    const QTreeWidgetItem* good = list()->topLevelItem(0);
    const QTreeWidgetItem* broken = list()->topLevelItem(1);

    const QImage selected = list()->viewport()->grab().toImage();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        const QColor colour = palette.color(QPalette::Active, role);
        EXPECT_GT(pixelsOf(selected, *list(), good, colour), 0) << role;
        EXPECT_EQ(pixelsOf(selected, *list(), broken, colour), 0) << role;
    }
    EXPECT_GT(
        pixelsOf(selected, *list(), broken, palette.color(QPalette::Disabled, QPalette::Highlight)),
        0);

    list()->clearSelection();
    const QImage plain = list()->viewport()->grab().toImage();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    EXPECT_GT(pixelsOf(plain, *list(), good, text), 0);
    EXPECT_EQ(pixelsOf(plain, *list(), broken, text), 0);
    EXPECT_GT(pixelsOf(plain, *list(), broken, palette.color(QPalette::Disabled, QPalette::Text)),
              0);
}

} // namespace
} // namespace glyvern
