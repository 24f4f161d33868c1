// Glyvern: an editor for the bitmap fonts of a game client's font file.

#include "platform/save_interrupt.h"
#include "ui/Application.h"

#include <QIcon>

int main(int argc, char* argv[]) {
    glyvern::installSaveInterruptHandlers(); // a save cut short leaves no temporary file
    glyvern::TApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/glyvern.png")));
    application.createForms();
    return application.run();
}
