// Where the tool windows open: the placement beside the main window and the fitting onto a
// screen over tables of rectangles, then the remembered places, sane and not, as the windows
// take them when they are shown.
#include "glyph_fixture.h"
#include "qt_printers.h"

#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/preview/Preview.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/WindowPlacement.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <climits>
#include <functional>

namespace glyvern::test {
namespace {

const QRect Screen(0, 0, 1280, 1024);
// A screen to the right of the first, with a panel along its top.
const QRect SecondScreen(1280, 30, 1920, 1050);

TEST(FrameBeside, OpensRightOfTheMainWindowElseLeftElseOverIt) {
    struct Case {
        const char* what;
        QRect main;
        QSize size;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {"fits right", {100, 100, 500, 400}, {300, 300}, Screen, {600, 100, 300, 300}},
        {"fits right exactly", {100, 100, 500, 400}, {680, 300}, Screen, {600, 100, 680, 300}},
        {"fits left", {700, 100, 500, 400}, {400, 300}, Screen, {300, 100, 400, 300}},
        {"fits left exactly", {700, 100, 500, 400}, {700, 300}, Screen, {0, 100, 700, 300}},
        {"fits nowhere: under it, where it covers nothing",
         {200, 100, 900, 600},
         {400, 300},
         Screen,
         {200, 724, 400, 300}},
        {"fits nowhere, the main window as tall as the screen: the side covering least",
         {150, 0, 1000, 1024},
         {400, 300},
         Screen,
         {0, 0, 400, 300}},
        {"beside, moved up off the bottom",
         {100, 700, 500, 300},
         {300, 500},
         Screen,
         {600, 524, 300, 500}},
        {"taller than the screen", {100, 100, 500, 400}, {300, 1500}, Screen, {600, 0, 300, 1024}},
        {"larger than the screen", {100, 100, 500, 400}, {2000, 2000}, Screen, Screen},
        {"main window partly off the left",
         {-300, 50, 500, 400},
         {400, 300},
         Screen,
         {200, 50, 400, 300}},
        {"main window partly off the right",
         {1000, 50, 500, 400},
         {400, 300},
         Screen,
         {600, 50, 400, 300}},
        {"a screen with an offset and a panel",
         {1300, 20, 600, 500},
         {500, 400},
         SecondScreen,
         {1900, 30, 500, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameBeside(c.size, c.size, c.main, c.available), c.expected) << c.what;
    // A window that can be narrower takes the room beside the main window instead.
    EXPECT_EQ(frameBeside({600, 300}, {300, 200}, {100, 100, 800, 400}, Screen),
              QRect(900, 100, 380, 300));
    EXPECT_EQ(frameBeside({600, 300}, {300, 200}, {380, 100, 800, 400}, Screen),
              QRect(0, 100, 380, 300));
    EXPECT_EQ(frameBeside({600, 300}, {400, 200}, {100, 100, 800, 400}, Screen),
              QRect(100, 724, 600, 300))
        << "too narrow a room: under it";
}

TEST(MainShift, MakesRoomBesideTheMainWindowOnlyWhereTheScreenHasIt) {
    struct Case {
        const char* what;
        QSize wanted;
        QSize minimum;
        QRect main;
        int expected;
    };
    const Case cases[] = {
        {"room at the right already", {300, 200}, {200, 200}, {100, 100, 500, 400}, 0},
        {"room at the left already", {300, 200}, {200, 200}, {700, 100, 500, 400}, 0},
        {"centred: moved left just enough", {400, 200}, {200, 200}, {340, 100, 600, 400}, -60},
        {"room at the left exactly", {400, 200}, {200, 200}, {400, 100, 600, 400}, 0},
        {"more room at the left, not enough: moved right",
         {500, 200},
         {200, 200},
         {400, 100, 600, 400},
         100},
        {"room enough for the minimum, not for the size: moved to the edge",
         {900, 200},
         {300, 200},
         {340, 100, 600, 400},
         -340},
        {"the screen too narrow for even the minimum",
         {800, 200},
         {700, 200},
         {340, 100, 600, 400},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainShift(c.wanted, c.minimum, c.main, Screen), c.expected) << c.what;
}

TEST(FittedFrame, MovesAndShrinksAFrameOntoTheScreen) {
    struct Case {
        const char* what;
        QRect frame;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {"on screen already", {10, 20, 300, 200}, Screen, {10, 20, 300, 200}},
        {"off the left and top", {-50, -8, 300, 200}, Screen, {0, 0, 300, 200}},
        {"off the right and bottom", {1100, 900, 300, 200}, Screen, {980, 824, 300, 200}},
        {"far off", {1000000, -1000000, 400, 300}, Screen, {880, 0, 400, 300}},
        {"too big", {100, 100, 3000, 2000}, Screen, Screen},
        {"too wide only", {100, 100, 3000, 200}, Screen, {0, 100, 1280, 200}},
        {"onto a screen with an offset", {0, 0, 300, 200}, SecondScreen, {1280, 30, 300, 200}},
        {"empty", {5, 5, 0, 0}, Screen, {5, 5, 1, 1}},
        {"the whole coordinate range", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)),
         Screen, Screen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedFrame(c.frame, c.available), c.expected) << c.what;
}

// saveGeometry's bytes for a window with this frame, as an earlier run kept them.
QByteArray rememberedAt(const QRect& frame, int screenNumber = 0) {
    QWidget earlier;
    earlier.setGeometry(frame);
    QByteArray bytes = earlier.saveGeometry();
    // Magic, two versions, the frame and the normal geometry come before the screen's number.
    constexpr int ScreenNumberAt = 4 + 2 + 2 + 16 + 16;
    EXPECT_GE(bytes.size(), ScreenNumberAt + 4);
    for (int i = 0; i < 4; ++i)
        bytes[ScreenNumberAt + i] = static_cast<char>(screenNumber >> (24 - 8 * i));
    return bytes;
}

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool onScreen(const QWidget& window) {
    return available().contains(window.frameGeometry());
}

// A window and the main one it opens beside, placed as the editor's tool windows are.
class RememberedPlace : public testing::Test {
protected:
    struct ClearedSettings {
        ClearedSettings() { QSettings().clear(); }
    } clearedSettings;
    QWidget mainWindow;
    QWidget window{&mainWindow, Qt::Tool};

    void SetUp() override {
        mainWindow.setGeometry(10, 20, 300, 200);
        window.resize(200, 150);
        EditorSettings::rememberPlace(window, QStringLiteral("test"), mainWindow);
    }
    void remember(const QVariant& value) {
        QSettings().setValue(QStringLiteral("windows/test"), value);
    }
};

TEST_F(RememberedPlace, AFirstOpeningSitsBesideTheMainWindow) {
    window.show();
    EXPECT_EQ(window.frameGeometry().topLeft(),
              QPoint(mainWindow.frameGeometry().right() + 1, mainWindow.frameGeometry().top()));
    EXPECT_EQ(window.size(), QSize(200, 150));

    // Hidden and shown again, it stays where the user put it, and a later run puts it there.
    window.move(250, 200);
    window.hide();
    window.show();
    EXPECT_EQ(window.pos(), QPoint(250, 200));
    window.hide();
    QWidget later{&mainWindow, Qt::Tool};
    EditorSettings::rememberPlace(later, QStringLiteral("test"), mainWindow);
    later.show();
    EXPECT_EQ(later.frameGeometry(), window.frameGeometry());
}

// Grown by what it shows (a panel, a note) across the screen's edge, a window comes back onto
// the screen; a size the window system gives it, as a user's drag does, is left as it is.
TEST_F(RememberedPlace, AWindowTheProgramGrowsComesBackOnTheScreen) {
    window.show();
    const QRect screen = available();
    window.move(screen.right() + 1 - window.frameGeometry().width(), screen.top() + 10);
    ASSERT_TRUE(onScreen(window));
    window.resize(window.width() + 150, window.height() + 20);
    EXPECT_TRUE(onScreen(window)) << testing::PrintToString(window.frameGeometry());
    EXPECT_EQ(window.size(), QSize(350, 170));

    window.move(screen.right() + 1 - window.frameGeometry().width(), screen.top() + 10);
    window.windowHandle()->resize(window.width() + 150, window.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() == 500; }));
    EXPECT_FALSE(onScreen(window)) << "moved from under the user's hand";
}

TEST_F(RememberedPlace, ABadRememberedPlaceGivesASaneWindowOnScreen) {
    struct Case {
        const char* what;
        QVariant remembered;
        QSize size; // invalid: any size the screen holds
    };
    const Case cases[] = {
        {"larger than the screen", rememberedAt({-40, -40, 5000, 4000}), QSize()},
        {"far off every screen", rememberedAt({900000, 800000, 220, 160}), {220, 160}},
        {"on a screen that is gone", rememberedAt({-700000, 30, 220, 160}, 7), {220, 160}},
        {"garbage bytes", QByteArray("\x01\xD9\xD0\xCB\x00\x03garbage", 13), {200, 150}},
        {"not bytes at all", QStringLiteral("banana"), {200, 150}},
    };
    for (const Case& c : cases) {
        remember(c.remembered);
        QWidget fresh{&mainWindow, Qt::Tool};
        fresh.resize(200, 150);
        EditorSettings::rememberPlace(fresh, QStringLiteral("test"), mainWindow);
        fresh.show();
        EXPECT_TRUE(onScreen(fresh)) << c.what;
        if (c.size.isValid()) {
            EXPECT_EQ(fresh.size(), c.size) << c.what;
        }
        fresh.hide();
    }
}

// Each tool window of the main one goes through the same placement.
class ToolWindowPlace : public GlyphGridTest {
protected:
    void SetUp() override {
        loadSets(makeSets([](int, int, TCharacter& glyph) {
            setGlyph(glyph, 6, 8, std::vector<uint16_t>(48, 0x7FFF));
        }));
    }
};

TEST_F(ToolWindowPlace, EveryToolWindowComesOnScreenFromAPlaceTooBigAndFarOff) {
    struct Case {
        const char* key;
        std::function<QRect()> open; // opens the window and gives its frame
    };
    const Case cases[] = {
        {"glyphEditor",
         [&] {
             form.EditGlyph->trigger();
             return form.frmGlyphEditor->frameGeometry();
         }},
        {"preview",
         [&] {
             form.findChild<QAction*>(QStringLiteral("miPreview"))->trigger();
             return form.frmPreview->frameGeometry();
         }},
        {"renderFont",
         [&] {
             QRect frame;
             ModalScript script;
             script.answer([&](QDialog& dialog) {
                 dialog.show();
                 frame = dialog.frameGeometry();
                 dialog.hide();
                 return int(QDialog::Rejected);
             });
             form.findChild<QAction*>(QStringLiteral("miRenderFont"))->trigger();
             return frame;
         }},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        // Offscreen on Windows every character is a box as wide as the font is high (no fonts
        // there), which makes the preview's least width wider than the 800-pixel screen.
        if (c.key == std::string("preview"))
            continue;
#endif
        QSettings().setValue(QStringLiteral("windows/") + c.key,
                             rememberedAt({300000, -200000, 9000, 7000}));
        const QRect frame = c.open();
        EXPECT_TRUE(available().contains(frame))
            << c.key << ": " << testing::PrintToString(frame) << " outside "
            << testing::PrintToString(available());
    }
}

} // namespace
} // namespace glyvern::test
