#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmLetterEditor;
}

namespace glyvern {

// The colour editor window, "Color Edit". The start-up creates it, but the only control that
// opens it, the main window's paint button, stays hidden: it has no content yet.
class TfrmLetterEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLetterEditor(QWidget* parent = nullptr);
    ~TfrmLetterEditor() override;

    std::unique_ptr<Ui::TfrmLetterEditor> ui;
};

} // namespace glyvern
