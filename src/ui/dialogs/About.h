#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QUrl;

namespace Ui {
class TfrmAbout;
}

namespace glyvern {

// The author's e-mail address, opened by the credit line.
inline constexpr char AuthorMail[] = "vexmoor@example.org";
// The web address of the project the editor was made for, shown and opened by lblAddres.
inline constexpr char ProjectAddress[] = "http://orlesk.example";

// The modal About window: the program's name and version, the credit line with the author's
// e-mail link, the project's web link, and OK. Created once; each showing finds it as the last
// one left it. Escape does nothing here.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    std::unique_ptr<Ui::TfrmAbout> ui;

    // Opens a link with the desktop's program for it (QDesktopServices); tests put their own
    // here. Whether anything opened is not reported, and nothing is told the user either way.
    std::function<void(const QUrl&)> openLink;

    void btnOKClick();
    void lblMailClick();
    void lblAddresClick();
    // Underlines the link label under the mouse, for both link labels.
    void lblMailMouseMove(QLabel* sender);
    // Takes the underline off both links, for the window's background and Label1.
    void FormMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitTexts();

    QSize formSize_;                                 // the window as the form has it
    std::vector<std::pair<QWidget*, QRect>> places_; // and each control's place in it
};

} // namespace glyvern
