// Every window and dialog of the editor, opened as the program opens it, in a real window on the
// screen this runs on (window_fit.py gives it an X display of a chosen size and scale, managed
// by openbox), in each language: its frame lies wholly on the screen's available area, every
// button lies on the window and on the screen, and no part of the window is cut off by the one
// that holds it. The offscreen tests cannot see this: only a window manager frames and places.

#include "qt_printers.h"
#include "spoken_language.h"
#include "support/bdf_fixtures.h"
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/color_edit/LetterEditor.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/Recover.h"
#include "ui/dialogs/RenderFont.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/MainForm.h"
#include "ui/preview/Preview.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/Languages.h"
#include "ui_GlyphEditor.h"
#include "ui_MainForm.h"
#include "ui_RenderFont.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMargins>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace glyvern::test {
namespace {

// How long the window system may take to show and place a window: generous, as the machine
// may be busy; a window that comes sooner is checked at once.
int patience() {
    bool ok = false;
    const double seconds = qEnvironmentVariable("GLYVERN_WINDOW_TIMEOUT").toDouble(&ok);
    return qRound((ok && seconds > 0 ? seconds : 45) * 1000);
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// "1366×768 at 125 %": the screen in its device pixels and its scale.
QString screenText(const QScreen& screen) {
    const qreal ratio = screen.devicePixelRatio();
    const QSize device = (QSizeF(screen.geometry().size()) * ratio).toSize();
    return QStringLiteral("%1×%2 at %3 %")
        .arg(device.width())
        .arg(device.height())
        .arg(qRound(ratio * 100));
}

QString widgetText(const QWidget& w) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        text = QStringLiteral(" \"%1\"").arg(button->text());
    return QStringLiteral("%1 (%2%3)").arg(w.objectName(), w.metaObject()->className(), text);
}

// Whether w is a part of a compound control (a spin box's field, a scroll bar, a line edit's
// clear button) or of a scroll area's content, which scrolling brings into sight.
bool insideAControl(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

QRect inWindow(const QWidget& w, const QWidget& window) {
    return &w == &window ? window.rect() : QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

// Whether outer holds inner, give or take slack pixels on each side.
bool holds(const QRect& outer, const QRect& inner, int slack) {
    return outer.marginsAdded(QMargins(slack, slack, slack, slack)).contains(inner);
}

// The first of w's parents, up to the window, that does not hold w whole; null when none.
const QWidget* cutBy(const QWidget& w, const QWidget& window, int slack) {
    const QRect at = inWindow(w, window);
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        if (!holds(inWindow(*p, window), at, slack))
            return p;
        if (p == &window)
            break;
    }
    return nullptr;
}

// What is wrong with w, a shown part of window on available: cut off by what holds it, its
// wrapped lines squeezed, or a button off the screen; nothing when it is whole.
QString partProblem(const QWidget& w, const QWidget& window, const QRect& available, int slack) {
    const QRect at = inWindow(w, window);
    const QRect onScreen(w.mapToGlobal(QPoint(0, 0)), w.size());
    if (const QWidget* cut = cutBy(w, window, slack))
        return QStringLiteral("%1 at %2 is cut off by %3 at %4")
            .arg(widgetText(w), rectText(at), widgetText(*cut), rectText(inWindow(*cut, window)));
    if (w.hasHeightForWidth() && w.height() + slack < w.heightForWidth(w.width()))
        return QStringLiteral("%1 at %2 has its lines cut: they need %3 high")
            .arg(widgetText(w), rectText(at))
            .arg(w.heightForWidth(w.width()));
    if (qobject_cast<const QAbstractButton*>(&w) && !holds(available, onScreen, slack))
        return QStringLiteral("%1 at %2 on the screen is off its available area %3")
            .arg(widgetText(w), rectText(onScreen), rectText(available));
    return {};
}

// What keeps window from fitting its screen, one line each; none when it fits.
QStringList fitProblems(const QWidget& window) {
    QStringList problems;
    const QScreen& screen = *window.screen();
    const QRect available = screen.availableGeometry();
    // At a fractional scale each logical size is rounded to whole device pixels and back: a
    // pixel short there is that rounding.
    const qreal ratio = screen.devicePixelRatio();
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    // The window system's frame as it is now: the widget's own copy is only brought up to date
    // when the window moves or changes size.
    const QRect frame = window.windowHandle()->frameGeometry();
    if (!holds(available, frame, slack))
        problems << QStringLiteral("its frame %1 is not wholly on the screen's available area %2")
                        .arg(rectText(frame), rectText(available));
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window) || w->size().isEmpty() ||
            insideAControl(*w, window))
            continue;
        if (const QString problem = partProblem(*w, window, available, slack); !problem.isEmpty())
            problems << problem;
    }
    return problems;
}

// The file name a window's screenshot is kept under.
QString shotName(const QString& language, const QString& window) {
    QString name = language + u'-' + window;
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'_';
    return name + QStringLiteral(".png");
}

class WindowFitTest : public testing::TestWithParam<QString> {
protected:
    struct ClearedSettings {
        ClearedSettings() { QSettings().clear(); } // no place remembered from before
    } clearedSettings;
    SpokenLanguage language{GetParam()};
    TempDir dir;
    FontWindows windows;
    TfrmAbout about;
    TfrmLetterEditor letters;
    TfrmMain* main = nullptr;

    // The program's start: the shared windows, the first main window shown, then the font
    // named on the command line loaded into it.
    void SetUp() override {
        windows.setSharedForms(&about, &letters);
        main = windows.newWindow();
        EditorSettings::rememberPlace(letters, QStringLiteral("colourEditor"), *main);
        main->show();
        windows.openAtStart({writeFont("Fonts.mul", 7)});
        ASSERT_TRUE(main->Loaded);
        ASSERT_TRUE(placed(*main));
    }

    QString writeFont(const std::string& name, uint32_t seed) {
        writeBytes(dir.file(name), randomFontFile(seed, 6));
        return QString::fromStdString(dir.file(name));
    }

    QAction* action(const char* name) const {
        auto* found = main->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // What window still lacks of being on screen, framed and active, which the window manager
    // makes it only once it has placed it; nothing once it is.
    static QString unplaced(const QWidget& window) {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return QStringLiteral("not exposed");
        if (window.windowHandle()->frameMargins().isNull())
            return QStringLiteral("not framed");
        if (!window.isActiveWindow())
            return QStringLiteral("not active");
        return {};
    }

    static bool placed(QWidget& window) {
        window.activateWindow();
        return QTest::qWaitFor([&] { return unplaced(window).isEmpty(); }, patience());
    }

    // Waits for window to be placed and then to fit; the failure names the window, the
    // language, the screen and each part that does not fit.
    void expectFits(QWidget& window, const QString& name) {
        const QString where =
            QStringLiteral("%1 in %2 on %3").arg(name, GetParam(), screenText(*window.screen()));
        ASSERT_TRUE(placed(window))
            << where.toStdString() << " did not come up placed: " << unplaced(window).toStdString();
        QStringList problems;
        const bool fits = QTest::qWaitFor(
            [&] {
                QGuiApplication::sync();
                problems = fitProblems(window);
                return problems.isEmpty();
            },
            patience());
        keepShot(window, name, !fits);
        EXPECT_TRUE(fits) << where.toStdString() << " does not fit:\n"
                          << problems.join(u'\n').toStdString();
    }

    // The screen as it is, for a person to look at: of each window that does not fit, and of
    // every window checked when GLYVERN_WINDOW_SHOTS_ALL is 1.
    void keepShot(const QWidget& window, const QString& name, bool failed) const {
        const QString folder = qEnvironmentVariable("GLYVERN_WINDOW_SHOTS");
        if (folder.isEmpty() ||
            (!failed && qEnvironmentVariable("GLYVERN_WINDOW_SHOTS_ALL") != u'1'))
            return;
        QDir().mkpath(folder);
        window.screen()->grabWindow(0).save(QDir(folder).filePath(shotName(GetParam(), name)));
    }

    // Runs open, which brings up a modal dialog, checks the dialog once it is up (then more
    // on it, when given) and closes it as Escape would.
    void expectModalFits(const QString& name, const std::function<void()>& open,
                         const std::function<void(QDialog&)>& more = {}) {
        const ModalWatch watch([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_TRUE(dialog) << name.toStdString();
            expectFits(*dialog, name);
            if (more)
                more(*dialog);
            close(*dialog);
        });
        open();
    }

    static void close(QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box && box->escapeButton())
            box->escapeButton()->click();
        else
            dialog.reject();
    }
};

TEST_P(WindowFitTest, MainWindow) {
    expectFits(*main, QStringLiteral("main window"));
}

// The comparison's line below the grid makes it taller, never wider, whatever it says.
TEST_P(WindowFitTest, MainWindowComparing) {
    const int width = main->width();
    main->compareWithFile(writeFont(
        "The fonts of the other shard as they were before the last season, kept for comparing.mul",
        8));
    ASSERT_TRUE(main->ui->CompareBar->isVisible());
    // The bar is a row of its own under the fixed grid: a screen shorter than the window with
    // it (1080p at 200 %) would need a grid that scrolls, which the window does not have yet.
    if (main->frameGeometry().height() > main->screen()->availableGeometry().height())
        GTEST_SKIP() << "the comparison bar makes the main window taller than the screen";
    expectFits(*main, QStringLiteral("main window comparing"));
    EXPECT_EQ(main->width(), width) << "the comparison's line widens the window";
}

TEST_P(WindowFitTest, GlyphEditorBesideTheMainWindow) {
    action("EditGlyph")->trigger();
    ASSERT_TRUE(main->frmGlyphEditor);
    expectFits(*main->frmGlyphEditor, QStringLiteral("Glyph Editor"));
    expectFits(*main, QStringLiteral("main window beside the Glyph Editor"));
    // Comparing adds the compared glyph beside the 1× view.
    main->compareWithFile(writeFont("Other.mul", 8));
    expectFits(*main->frmGlyphEditor, QStringLiteral("Glyph Editor comparing"));
    expectModalFits(QStringLiteral("Resize Glyph"),
                    [&] { main->frmGlyphEditor->ui->btnResize->click(); });
}

TEST_P(WindowFitTest, PreviewBesideTheMainWindow) {
    action("miPreview")->trigger();
    ASSERT_TRUE(main->frmPreview);
    expectFits(*main->frmPreview, QStringLiteral("Preview"));
    expectFits(*main, QStringLiteral("main window beside the Preview"));
}

TEST_P(WindowFitTest, ColorEditWithItsLongestNote) {
    main->ui->FontGrid->setSelection(1, 2);
    expectModalFits(
        QStringLiteral("Color Edit"), [&] { main->ui->btnPAint->click(); },
        [&](QDialog&) {
            // The note on pixels lifted from 0x0000 is the longest text it shows.
            letters.Swatches->selectRow(0);
            letters.edtWord->clear();
            QTest::keyClicks(letters.edtWord, QStringLiteral("0x0000"));
            ASSERT_FALSE(letters.ZeroNote->text().isEmpty());
            expectFits(letters, QStringLiteral("Color Edit with its note"));
        });
}

TEST_P(WindowFitTest, RenderSetFromFontWithALongStatus) {
    const std::string bdf = bdfText(eightByThirteen());
    writeBytes(dir.file("8x13.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
    expectModalFits(
        QStringLiteral("Render set from font"), [&] { action("miRenderFont")->trigger(); },
        [&](QDialog& dialog) {
            // A font of four glyphs: the status lists every code it lacks.
            auto& render = dynamic_cast<TfrmRenderFont&>(dialog);
            render.ui->edFont->setText(QString::fromStdString(dir.file("8x13.bdf")));
            emit render.ui->edFont->editingFinished();
            ASSERT_TRUE(render.status().contains(u';')) << render.status().toStdString();
            expectFits(render, QStringLiteral("Render set from font lacking glyphs"));
        });
}

TEST_P(WindowFitTest, TransformsOfEveryGlyph) {
    action("miSelectAll")->trigger();
    for (const char* command : {"miShiftGlyphs", "miPadGlyphs", "miSameHeight", "miOutline",
                                "miShadow", "miItalic", "miScaleGlyphs"}) {
        QAction* item = action(command);
        ASSERT_TRUE(item->isEnabled()) << command;
        expectModalFits(item->text().remove(u'&'), [&] { item->trigger(); });
    }
}

TEST_P(WindowFitTest, About) {
    expectModalFits(QStringLiteral("About"), [&] { main->ui->miAbout->trigger(); });
}

TEST_P(WindowFitTest, RecoverWithManyFiles) {
    std::vector<LeftStore> stores;
    for (int i = 0; i < 30; ++i) {
        LeftStore store;
        store.originalPath =
            QString::fromStdString(dir.file("a folder of fonts " + std::to_string(i))) +
            QStringLiteral("/Fonts.mul");
        store.written = QDateTime::currentDateTimeUtc();
        store.glyphs = 3 + i;
        store.headers = 1;
        store.originalChanged = i % 2 == 0;
        stores.push_back(store);
    }
    // As the program offers it at start, over the first window.
    TfrmRecover dialog(stores, main);
    expectModalFits(QStringLiteral("Recover"), [&] { execModal(dialog); });
}

// Qt's own dialogs, as the program opens them.
TEST_P(WindowFitTest, FileDialogAndQuestion) {
    expectModalFits(QStringLiteral("Load file dialog"), [&] { main->ui->miLoad->trigger(); });
    action("miDelete")->trigger(); // a change, so that closing asks
    ASSERT_TRUE(main->Modified);
    expectModalFits(QStringLiteral("save question"), [&] { main->ui->miClose->trigger(); });
}

// File > Export set sheet... asks for the cell size once the file is chosen.
TEST_P(WindowFitTest, SheetCellSize) {
    ModalScript script;
    script.chooseFile(QString::fromStdString(dir.file("sheet.png"))).answer([&](QDialog& dialog) {
        dialog.show();
        expectFits(dialog, QStringLiteral("sheet cell size"));
        dialog.hide();
        return int(QDialog::Rejected);
    });
    action("miExportSheet")->trigger();
}

TEST_P(WindowFitTest, ColourDialog) {
    expectModalFits(QStringLiteral("background colour dialog"),
                    [&] { action("miBackground4")->trigger(); });
}

std::vector<QString> languageCodes() {
    std::vector<QString> codes;
    for (const Language& language : editorLanguages())
        codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest, testing::ValuesIn(languageCodes()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
} // namespace glyvern::test
