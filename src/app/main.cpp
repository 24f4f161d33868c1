// Glyvern: an editor for the bitmap fonts of a game client's font file.

#include "ui/Application.h"

#include <QIcon>

int main(int argc, char* argv[]) {
    glyvern::TApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/glyvern.png")));
    application.createForms();
    return application.run();
}
