/*
 * Builds the About dialog from its generated form, then applies the shared form font.
 */
#include "ui/About.h"

#include "ui/FormSettings.h"
#include "ui_About.h"

namespace glyvern {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()) {
    ui->setupUi(this);
    useFormFont(*this);
}

TfrmAbout::~TfrmAbout() = default;

} // namespace glyvern
