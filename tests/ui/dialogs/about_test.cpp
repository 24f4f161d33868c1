// The About window: its look, its links, the underline rules and how it closes.

#include "support/modal_script.h"
#include "support/system_skips.h"
#include "ui/dialogs/About.h"
#include "ui/main_window/MainForm.h"
#include "ui/shared/FormSettings.h"
#include "ui_About.h"
#include "ui_MainForm.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace glyvern::test {
namespace {

// Drives a TfrmAbout window and checks its look, its link labels, its underlines and the ways it
// closes. The fixture owns the window and routes openLink into a vector, so a click on a link can
// be checked by the URLs recorded. Mouse input goes through the window's native handle, which
// exists once the window has been shown, so tests call show() or execModal() before they move or
// click. Parameterised fixtures built on it repeat one test body per control, link or way of
// closing. The last test goes through the main form's menu action instead.
class AboutTest : public testing::Test {
protected:
    AboutTest() {
        about.openLink = [this](const QUrl& url) { opened.push_back(url); };
    }

    void show() {
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    // Input as the window system delivers it, to whatever lies at point.
    void moveTo(QPoint point) { QTest::mouseMove(about.windowHandle(), point); }
    void clickAt(QPoint point) {
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, point);
    }

    // geometry() is in the parent's coordinates, so the point suits moveTo and clickAt when the
    // widget's parent is the window itself. For btnOK at (48, 88), 89 by 25, it is (92, 100).
    static QPoint centreOf(const QWidget* w) { return w->geometry().center(); }

    TfrmAbout about;
    std::vector<QUrl> opened;
};

TEST_F(AboutTest, WindowHasItsCaptionFixedClientSizeAndDialogBorder) {
    SKIP_TEXT_ON_WINDOWS();
    show();
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(188, 121));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(about.minimumSize(), QSize(188, 121));
    EXPECT_EQ(about.maximumSize(), QSize(188, 121));
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // manhattanLength() adds the horizontal and vertical distances, so the centres may differ by
    // one pixel each way, which leaves room for rounding when a size is halved.
    EXPECT_LE(
        (about.frameGeometry().center() - about.screen()->geometry().center()).manhattanLength(),
        2);
    // QFontInfo reports the font actually matched on this system, where font() alone would give
    // only what was asked for.
    EXPECT_EQ(QFontInfo(about.font()).pixelSize(), FormFontPixelHeight);
}

struct Control {
    const char* name;
    QRect geometry;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Control; a failure then shows the control's name as its parameter.
void PrintTo(const Control& c, std::ostream* os) {
    *os << c.name;
}

class AboutControl : public AboutTest, public testing::WithParamInterface<Control> {};

TEST_P(AboutControl, SitsAtItsPlaceWithItsTextWhole) {
    SKIP_TEXT_ON_WINDOWS();
    auto* control = about.findChild<QWidget*>(GetParam().name);
    ASSERT_TRUE(control);
    const QRect place = GetParam().geometry;
    const QString text = QString::fromUtf8(GetParam().text);
    auto* label = qobject_cast<QLabel*>(control);
    // The cast gives null for btnOK, the one control in the list that is not a label. Its geometry
    // must match exactly, while a label may grow with its text.
    if (!label) {
        EXPECT_EQ(control->geometry(), place);
        EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), text);
        return;
    }
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(label->pos(), place.topLeft());
    // A label holds its text whole: at its size in the form when that is enough for the face
    // on show, wider or taller when not, and always inside the window.
    const QSize needed = label->fontMetrics().boundingRect(QRect(), 0, text).size();
    // expandedTo takes the larger width and the larger height separately: a place of 136 by 52 and
    // a need of 150 by 40 give 150 by 52.
    EXPECT_EQ(label->size(), place.size().expandedTo(needed));
    // right() is left + width - 1, so the last column inside a window 188 wide is 187.
    EXPECT_LE(label->geometry().right(), about.width() - 1);
    EXPECT_LE(label->geometry().bottom(), about.ui->btnOK->geometry().top());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AboutControl,
    testing::Values(Control{"Label1", QRect(28, 8, 136, 52),
                            "   Glyvern Alpha2\n \n \nspecial for Orlesk`s project:"},
                    Control{"lblMail", QRect(37, 26, 104, 13), "crafted by Vexmoor"},
                    Control{"lblAddres", QRect(32, 67, 122, 13), ProjectAddress},
                    Control{"btnOK", QRect(48, 88, 89, 25), "OK"}),
    [](const auto& info) { return std::string(info.param.name); });

// Label1's text three times over, as a language whose words run long might have it.
class LongLabelTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator sends no
    // LanguageChange for an empty one, so the window would never take up the new text.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string means no translation here, so every text but Label1's keeps its source
        // wording.
        if (qstrcmp(context, "TfrmAbout") != 0 || !QByteArray(source).contains("special for"))
            return {};
        const QString text = QString::fromUtf8(source);
        // section(u'\n', -1) is the last line of the text. Adding it twice to the end makes that
        // line about three times as long and leaves the number of lines as it was, so the label
        // needs more width but no more height.
        return text + u' ' + text.section(u'\n', -1) + u' ' + text.section(u'\n', -1);
    }
};

// A text wider than the form widens the window around it, the rest kept where it was in the
// middle, and the form's own size comes back with the form's own text.
TEST_F(AboutTest, ALongTranslationWidensTheWindowAroundItsText) {
    SKIP_TEXT_ON_WINDOWS();
    show();
    const std::vector<QWidget*> centred{about.ui->btnOK, about.ui->lblAddres};
    // Twice its distance from the middle, which takes no rounding.
    const auto offCentre = [&](const QWidget* w) {
        // left + right + 1 is twice the widget's centre. For btnOK in the form's own size that is
        // 48 + 136 + 1 - 188 = -3, a centre one and a half pixels left of the middle.
        return w->geometry().left() + w->geometry().right() + 1 - about.width();
    };
    std::vector<int> inTheForm;
    // Measured before the translator goes in, as the baseline for the widened window.
    for (const QWidget* w : centred)
        inTheForm.push_back(offCentre(w));

    LongLabelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // QApplication posts LanguageChange to the top-level widgets rather than sending it, so it is
    // delivered here, before the geometry is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QRect label = about.ui->Label1->geometry();
    EXPECT_GT(about.width(), 188);
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "still of a fixed size";
    EXPECT_EQ(label.left(), 28);
    EXPECT_EQ(label.width(), about.ui->Label1->sizeHint().width());
    EXPECT_LT(label.right(), about.width() - 1);
    // The offsets are doubled, so a difference of 1 is half a pixel, what centring on whole pixels
    // can cost.
    for (size_t i = 0; i < centred.size(); ++i)
        EXPECT_LE(std::abs(offCentre(centred[i]) - inTheForm[i]), 1)
            << centred[i]->objectName().toStdString();

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(about.size(), QSize(188, 121));
    EXPECT_EQ(about.ui->btnOK->geometry(), QRect(48, 88, 89, 25));
}

TEST_F(AboutTest, LinksAreBlueWithAPointingHandAndTheCreditLineLiesAboveLabel1) {
    for (QLabel* link : {about.ui->lblMail, about.ui->lblAddres}) {
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255))
            << link->objectName().toStdString();
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(link->font().underline());
    }
    // The credit line lies inside Label1's rectangle and gets what happens over it.
    const QPoint credit = centreOf(about.ui->lblMail);
    EXPECT_TRUE(about.ui->Label1->geometry().contains(credit));
    // childAt returns the topmost child at a point. Both labels cover this one, so it would give
    // Label1 if the stacking order were reversed.
    EXPECT_EQ(about.childAt(credit), about.ui->lblMail);
}

struct Link {
    const char* label;
    const char* url;
};

void PrintTo(const Link& l, std::ostream* os) {
    *os << l.label;
}

class LinkTest : public AboutTest, public testing::WithParamInterface<Link> {};

TEST_P(LinkTest, AClickOpensItsAddress) {
    show();
    clickAt(centreOf(about.findChild<QLabel*>(GetParam().label)));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(GetParam().url)));
    // Following a link must not close the window.
    EXPECT_TRUE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTest,
                         testing::Values(Link{"lblMail", "mailto:vexmoor@example.org"},
                                         Link{"lblAddres", ProjectAddress}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AboutTest, OnlyAClickOnALinkOpensAnything) {
    show();
    clickAt(QPoint(30, 10)); // Label1's first line
    clickAt(QPoint(4, 100)); // the background
    // Pressed on the link, released away from it.
    QTest::mousePress(about.windowHandle(), Qt::LeftButton, {}, centreOf(about.ui->lblMail));
    QTest::mouseRelease(about.windowHandle(), Qt::LeftButton, {}, QPoint(4, 100));
    EXPECT_TRUE(opened.empty());
}

// A walk of the mouse over the window, with the underlines expected after each step.
TEST_F(AboutTest, ALinkStaysUnderlinedUntilAMoveOverTheBackgroundOrLabel1) {
    SKIP_TEXT_ON_WINDOWS();
    show();
    struct Step {
        const char* over;
        QPoint point;
        bool mail;
        bool addres;
    };
    const QPoint background(4, 100);
    const QPoint label1(30, 10);
    // The order matters, since each step starts from the underlines the one before left. The
    // button clears nothing, and entering the second link leaves the first underlined; only Label1
    // and the background clear both.
    const std::vector<Step> walk{
        {"credit line", centreOf(about.ui->lblMail), true, false},
        {"button", centreOf(about.ui->btnOK), true, false},
        {"web address", centreOf(about.ui->lblAddres), true, true},
        {"button again", centreOf(about.ui->btnOK) + QPoint(5, 0), true, true},
        {"Label1", label1, false, false},
        {"web address again", centreOf(about.ui->lblAddres) + QPoint(3, 0), false, true},
        {"background", background, false, false},
        {"credit line again", centreOf(about.ui->lblMail) + QPoint(3, 0), true, false},
        {"background again", background + QPoint(0, 3), false, false},
    };
    for (const Step& step : walk) {
        moveTo(step.point);
        EXPECT_EQ(about.ui->lblMail->font().underline(), step.mail) << step.over;
        EXPECT_EQ(about.ui->lblAddres->font().underline(), step.addres) << step.over;
    }
    // Underlined only: no other style comes with it.
    moveTo(centreOf(about.ui->lblMail));
    EXPECT_FALSE(about.ui->lblMail->font().bold());
    EXPECT_FALSE(about.ui->lblMail->font().italic());
    EXPECT_EQ(QFontInfo(about.ui->lblMail->font()).pixelSize(), FormFontPixelHeight);
}

// Shown modally, then ended (or not) by one of the ways out.
struct WayOut {
    const char* name;
    // Runs while the dialog is showing modally, so it can use the window handle and the focus.
    std::function<void(TfrmAbout&)> act;
    bool closes;
};

void PrintTo(const WayOut& w, std::ostream* os) {
    *os << w.name;
}

class WayOutTest : public AboutTest, public testing::WithParamInterface<WayOut> {};

TEST_P(WayOutTest, EndsTheModalShowingOnlyWhenItShould) {
    bool stillOpen = false;
    ModalWatch watch([&](QWidget* modal) {
        ASSERT_EQ(modal, &about);
        GetParam().act(about);
        // Lets events queued by the act take effect before visibility is read.
        QApplication::processEvents();
        stillOpen = about.isVisible();
        // A way out that leaves the dialog open, such as Escape, would otherwise keep execModal
        // from returning.
        if (stillOpen)
            about.ui->btnOK->click();
    });
    execModal(about);
    // stillOpen was noted inside the modal showing, because by now the dialog is hidden whichever
    // way it ended.
    EXPECT_EQ(stillOpen, !GetParam().closes);
    EXPECT_FALSE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayOutTest,
    testing::Values(WayOut{"ClickOK",
                           [](TfrmAbout& a) {
                               QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {},
                                                 a.ui->btnOK->geometry().center());
                           },
                           true},
                    WayOut{"EnterOnOK",
                           [](TfrmAbout& a) {
                               // The key is sent straight to btnOK, so this check is what shows
                               // that a person's Enter would reach it.
                               EXPECT_EQ(QApplication::focusWidget(), a.ui->btnOK);
                               QTest::keyClick(a.ui->btnOK, Qt::Key_Return);
                           },
                           true},
                    WayOut{"CloseBox", [](TfrmAbout& a) { a.close(); }, true},
                    WayOut{"EscapeDoesNothing",
                           [](TfrmAbout& a) { QTest::keyClick(a.ui->btnOK, Qt::Key_Escape); },
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutTest, ShownAgainItIsAsItWasLeft) {
    ModalWatch first([&](QWidget*) {
        moveTo(centreOf(about.ui->lblAddres));
        // click() presses the button without moving the mouse, so the pointer's last move is still
        // the one onto the link and its underline should survive the close.
        about.ui->btnOK->click();
    });
    execModal(about);
    ModalWatch second([&](QWidget*) {
        EXPECT_TRUE(about.ui->lblAddres->font().underline());
        EXPECT_FALSE(about.ui->lblMail->font().underline());
        about.ui->btnOK->click();
    });
    execModal(about);
}

TEST(AboutFromMainWindow, MenuBarAboutShowsItModally) {
    TfrmMain form;
    TfrmAbout about;
    // The menu action is to show this instance, which the address comparison below confirms.
    form.frmAbout = &about;
    ModalScript script;
    // Set before the trigger, because the modal dialog has to be answered while trigger() is still
    // running.
    script.answer([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &about);
        return int(QDialog::Accepted);
    });
    form.ui->miAbout->trigger();
    // Comparing the whole list also proves that just one dialog came up.
    EXPECT_EQ(script.titles(), QStringList{"About"});
}

} // namespace
} // namespace glyvern::test
