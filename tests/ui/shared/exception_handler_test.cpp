// The application's default exception handler: the error box, and the loop going on.

#include "document/message_text.h"
#include "drawing/glyph_operations.h"
#include "platform/errors.h"
#include "support/modal_script.h"
#include "ui/main_window/Application.h"

#include <QAbstractButton>
#include <QAction>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

namespace glyvern::test {
namespace {

// Checks how a thrown error becomes text for the user, from the exception object to the closed
// message box. The first tests call errorBoxText, exceptionMessage and messageText directly, some
// while a German translator is installed for the whole application. The later ones throw from an
// event, a slot and a paint and look at the box that results. The answer to a box is arranged
// before the code that raises it, because a modal box waits for the user and the test would wait
// with it.
struct FullStop {
    const char* message;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FullStop. Without it a failure would print the raw bytes of the two pointers.
void PrintTo(const FullStop& f, std::ostream* os) {
    *os << '"' << f.message << '"';
}

class FullStopTest : public testing::TestWithParam<FullStop> {};

TEST_P(FullStopTest, IsAddedUnlessTheMessageEndsInOneOrBelowIt) {
    EXPECT_EQ(errorBoxText(QString::fromUtf8(GetParam().message)),
              QString::fromUtf8(GetParam().shown));
}

// The cases lie on both sides of '.', code 46: '-' is 45 and gets no stop, '/' is 47 and gets one.
// The 'ä' tells characters from bytes: its last UTF-8 byte, 0xA4, is negative as a signed char and
// would pass for a sign below '.'.
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStopTest,
    testing::Values(FullStop{"Cannot open file /tmp/a", "Cannot open file /tmp/a."},
                    FullStop{"Stream read error", "Stream read error."},
                    FullStop{"Already ends.", "Already ends."},
                    FullStop{"Stop!", "Stop!"},         // '!' sorts before '.'
                    FullStop{"dash-", "dash-"},         // so does '-'
                    FullStop{"trailing ", "trailing "}, // and the space
                    FullStop{"Why?", "Why?."},          // '?' sorts after it
                    FullStop{"folder/", "folder/."},    // and so does '/'
                    FullStop{"Cannot open file /tmp/ä", "Cannot open file /tmp/ä."},
                    FullStop{"", ""}));

TEST(ExceptionMessage, NamesWhatWasThrown) {
    EXPECT_EQ(exceptionMessage(std::make_exception_ptr(std::runtime_error("Disk gone"))),
              "Disk gone");
    EXPECT_EQ(exceptionMessage(std::make_exception_ptr(std::bad_alloc())), "Out of memory");
    EXPECT_EQ(exceptionMessage(std::make_exception_ptr(42)), "Unknown error");
}

// German for a few library templates, one of them reordered, and a counted one with its forms.
class GermanMessages : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        // A null string means no translation here: Qt then asks the next translator and in the end
        // falls back to the source text.
        if (std::string(context) != "Messages")
            return {};
        // Just the form is chosen here; Qt puts the number in for %n afterwards, so 4 gives "4
        // Bits je Pixel". The form for one has no %n and shows no digit.
        if (std::string(source) == "%n bits per pixel")
            return n == 1 ? QStringLiteral("ein Bit je Pixel") : QStringLiteral("%n Bits je Pixel");
        const auto found = Texts.find(source);
        return found == Texts.end() ? QString() : QString::fromUtf8(found->second);
    }

private:
    const std::map<std::string, const char*> Texts{
        {"%1: %2", "%2 (bei %1)"},
        {"'%1' recolours 0x0000, which is transparent and stays so",
         "'%1' färbt 0x0000 um, das durchsichtig ist und bleibt"},
        {"Cannot open file %1: %2", "Datei %1 lässt sich nicht öffnen: %2"},
        {"not a regular file", "keine gewöhnliche Datei"},
    };
};

class TranslatedMessages : public testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&german_); }
    void TearDown() override { QCoreApplication::removeTranslator(&german_); }

    // The message is built inside the handler, where current_exception still holds what was
    // thrown. A call that throws nothing gives a text too, so it shows up as an ordinary mismatch.
    static QString shown(const std::function<void()>& fails) {
        try {
            fails();
        } catch (...) {
            return exceptionMessage(std::current_exception());
        }
        return QStringLiteral("nothing thrown");
    }

private:
    GermanMessages german_;
};

TEST_F(TranslatedMessages, ALibraryErrorIsShownTranslatedWithItsNestedReason) {
    // The operations' reader wraps the colour pairs' error in one of its own.
    const QString recolour = shown([] { ParseGlyphOperations({"recolour", "0x0000=0x001f"}); });
    // Both templates are translated: the inner one takes the colour pair as its %1, and the outer
    // "%1: %2" becomes "%2 (bei %1)", which moves "recolour" to the end.
    EXPECT_EQ(recolour, QString::fromUtf8("'0x0000=0x001f' färbt 0x0000 um, das durchsichtig ist "
                                          "und bleibt (bei recolour)"));
    // A path's own %2 is not filled in again.
    EXPECT_EQ(shown([] { throw FileOpenError::notRegular("/fonts/100%2"); }),
              QString::fromUtf8("Datei /fonts/100%2 lässt sich nicht öffnen: keine gewöhnliche "
                                "Datei"));
}

TEST_F(TranslatedMessages, WhatStaysEnglishAndFinalTextsStayAsTheyAre) {
    try {
        ParseGlyphOperations({"recolour", "0x0000=0x001f"});
        FAIL() << "nothing thrown";
    } catch (const OperationError& e) {
        EXPECT_STREQ(
            e.what(),
            "recolour: '0x0000=0x001f' recolours 0x0000, which is transparent and stays so");
    }
    // These words are a key in Texts, yet they stay English: an Error made from a std::string
    // counts as finished text and is not looked up.
    EXPECT_EQ(shown([] { throw Error(std::string("not a regular file")); }), "not a regular file");
    EXPECT_EQ(shown([] { throw StreamReadError(); }), "Stream read error"); // no translation
}

// The plural is the key a translator looks up, so it must match the source text in GermanMessages
// exactly. The singular is for English alone, where no translator supplies the forms.
Message depthMessage(int bits) {
    return Message::counted(QT_TRANSLATE_N_NOOP("Messages", "%n bits per pixel"),
                            "%n bit per pixel", bits);
}

TEST_F(TranslatedMessages, ACountedMessageTakesTheTranslatorsForm) {
    EXPECT_EQ(messageText(depthMessage(1)), "ein Bit je Pixel");
    EXPECT_EQ(messageText(depthMessage(4)), "4 Bits je Pixel");
}

TEST(UntranslatedMessages, ACountedMessageTakesTheEnglishSingularForOne) {
    EXPECT_EQ(messageText(depthMessage(1)), "1 bit per pixel");
    EXPECT_EQ(messageText(depthMessage(4)), "4 bits per pixel");
}

// An object whose events throw; later events still count.
class Thrower : public QObject {
public:
    int handled = 0;

protected:
    // The first event type throws before anything is counted, so handled can reach 1 just through
    // the second. Other events go to QObject, which needs them for its own work.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Cannot open file /nowhere/fonts.mul");
        if (event->type() == QEvent::Type(QEvent::User + 1)) {
            ++handled;
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ExceptionHandler, ShowsTheErrorBoxForAnEventThatThrowsAndTheLoopGoesOn) {
    Thrower thrower;
    QEventLoop loop;
    ModalWatch watch([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Glyvern");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), "Cannot open file /nowhere/fonts.mul.");
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons().first()->text(), "OK");
        // Return presses the box's one button. The box would otherwise stay open and the loop
        // below would not get to its end.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Posting only queues the events, so nothing is thrown until loop.exec() delivers them. At
    // equal priority they arrive in the order posted, the throwing one first.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTimer::singleShot(0, &loop, [&] {
        // Runs once both events are through: the loop survived the first.
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
    });
    loop.exec();
    EXPECT_TRUE(watch.fired());
    EXPECT_EQ(thrower.handled, 1);
}

TEST(ExceptionHandler, AHandlerThatThrowsEndsButItsCallerGoesOn) {
    QAction action;
    struct Target : QObject {
        void fail() { throw std::bad_alloc(); }
    } target;
    // trigger() calls the slot directly, so an exception that got past connectHandler's wrapping
    // would come out of trigger() and fail the test before the box is looked at.
    connectHandler(&action, &QAction::triggered, &target, &Target::fail);

    ModalScript script;
    script.press("OK");
    action.trigger();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].objectName, "ErrorBox");
    EXPECT_EQ(script.seen()[0].title, "Glyvern");
    EXPECT_EQ(script.seen()[0].text, "Out of memory.");
    EXPECT_EQ(script.seen()[0].buttons, QStringList{"OK"});
}

// A paint that throws: the box comes once the paint is over, not inside it.
class FailingPaint : public QWidget {
public:
    bool painting = false;

protected:
    void paintEvent(QPaintEvent*) override {
        painting = true;
        // The throw leaves paintEvent at once, so the flag is cleared by a destructor during
        // unwinding; a plain assignment after the throw would not run.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{painting};
        throw std::runtime_error("Bitmap image is not valid");
    }
};

TEST(ExceptionHandler, AFailedPaintIsReportedAfterThePaint) {
    FailingPaint widget;
    // Starts as true so that the last check also fails if the box is never asked.
    bool paintingWhenAsked = true;
    ModalScript script;
    script.answer([&](QDialog& box) {
        paintingWhenAsked = widget.painting;
        box.reject();
        return int(QDialog::Rejected);
    });
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // A further paint would throw again and could raise a second box, while exactly one is
    // expected below.
    widget.hide(); // one paint is enough
    EXPECT_TRUE(QTest::qWaitFor([&] { return !script.seen().empty(); }));
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text, "Bitmap image is not valid.");
    EXPECT_FALSE(paintingWhenAsked);
}

} // namespace
} // namespace glyvern::test
