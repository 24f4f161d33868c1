/*
 * Times one start of the editor or of a plain window, beginning before the application object
 * exists. An event filter on the main window ends the event loop after the first paint, and the
 * elapsed time then goes to standard output, where the benchmark reads it.
 */
#include "startup_probe.h"

#include "ui/main_window/Application.h"
#include "ui/main_window/MainForm.h"

#include <QMainWindow>
#include <QMenuBar>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Quits the loop once the watched window has handled its first paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // queued, so the loop ends after this paint has been done
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        // False passes the event on, so the window still does the paint being waited for.
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

} // namespace

int runStartupProbe(bool editor, int argc, char** argv) {
    const auto start = Clock::now();
    int exitCode = 0;
    if (editor) {
        glyvern::TApplication app(argc, argv);
        app.createForms();
        FirstPaint watch(app.mainForm());
        exitCode = app.run();
    } else {
        QApplication app(argc, argv);
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Load..."));
        window.menuBar()->addAction(QStringLiteral("About"));
        window.resize(623, 530);
        // Installed before show(), so the first paint cannot come before the filter.
        FirstPaint watch(&window);
        window.show();
        exitCode = app.exec();
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    // runProbe divides this by 1e6: a printed 250000 becomes 0.25 seconds.
    std::printf("%lld\n", static_cast<long long>(micros));
    return exitCode;
}
