#include "ui/LetterEditor.h"

#include "ui/FormSettings.h"
#include "ui_LetterEditor.h"

namespace glyvern {

TfrmLetterEditor::TfrmLetterEditor(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmLetterEditor>()) {
    ui->setupUi(this);
    useFormFont(*this);
}

TfrmLetterEditor::~TfrmLetterEditor() = default;

} // namespace glyvern
