// Glyvern: an editor for the bitmap fonts of a game client's font file.

#include "app/console_output.h"
#include "platform/save_interrupt.h"
#include "ui/main_window/Application.h"

#include <QCoreApplication>
#include <QIcon>
#include <QStringList>

#include <optional>

int main(int argc, char* argv[]) {
    glyvern::installSaveInterruptHandlers(); // a save cut short leaves no temporary file
    QStringList files;
    {
        // --help and --version need no display, so they are answered before there is one.
        QCoreApplication commandLine(argc, argv);
        if (argc > 1)
            glyvern::useParentConsole();
        glyvern::describeApplication();
        glyvern::useStartLanguage();
        if (const std::optional<int> status =
                glyvern::parseCommandLine(commandLine.arguments(), files))
            return *status;
    }
    glyvern::TApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/glyvern.png")));
    application.setStartFiles(files);
    application.createForms();
    return application.run();
}
