#include "ui/dialogs/About.h"

#include "ui/shared/ErrorHandling.h"
#include "ui/shared/FormSettings.h"
#include "ui_About.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>

namespace glyvern {

namespace {

void setUnderlined(QLabel* label, bool underlined) {
    QFont font = label->font();
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(underlined);
    label->setFont(font);
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()),
      openLink([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    ui->setupUi(this);
    useFormFont(*this);
    formSize_ = size();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->Label1, ui->lblAddres, ui->lblMail, ui->btnOK})
        places_.emplace_back(control, control->geometry());
    fitTexts();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Moves over these arrive with no button held; the button gets none, so a move over it
    // changes nothing.
    for (QWidget* watched : {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->lblMail),
                             static_cast<QWidget*>(ui->lblAddres)})
        watched->installEventFilter(this);
    connectHandler(ui->btnOK, &QPushButton::clicked, this, &TfrmAbout::btnOKClick);
}

TfrmAbout::~TfrmAbout() = default;

// Labels take the size of their text, never less than their place in the form, and the window
// widens where one then comes closer to its right edge than the form's top margin, the controls
// that grew less moved to the middle: the face that stands in for the form's font, or a
// translation, may be wider than the one the places were measured in.
void TfrmAbout::fitTexts() {
    constexpr int Margin = 8; // Label1's distance from the top
    int right = 0;
    for (auto& [control, place] : places_) {
        QRect at = place;
        if (auto* label = qobject_cast<QLabel*>(control))
            at.setSize(place.size().expandedTo(label->sizeHint()));
        control->setGeometry(at);
        right = std::max(right, at.right() + 1 + Margin);
    }
    const int wider = std::max(right - formSize_.width(), 0);
    for (auto& [control, place] : places_) {
        const int grown = control->width() - place.width();
        control->move(place.topLeft() + QPoint(std::max(wider - grown, 0) / 2, 0));
    }
    setFixedSize(formSize_ + QSize(wider, 0));
}

void TfrmAbout::btnOKClick() {
    close();
}

void TfrmAbout::lblMailClick() {
    openLink(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(AuthorMail)));
}

void TfrmAbout::lblAddresClick() {
    openLink(QUrl(QString::fromLatin1(ProjectAddress)));
}

void TfrmAbout::lblMailMouseMove(QLabel* sender) {
    setUnderlined(sender, true);
}

void TfrmAbout::FormMouseMove() {
    setUnderlined(ui->lblMail, false);
    setUnderlined(ui->lblAddres, false);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label)
        return QDialog::eventFilter(watched, event);
    const bool link = label == ui->lblMail || label == ui->lblAddres;
    switch (event->type()) {
    case QEvent::MouseMove:
        runHandler([&] {
            if (link)
                lblMailMouseMove(label);
            else
                FormMouseMove();
        });
        // Taken here, so the window's background does not see it as well.
        return true;
    case QEvent::MouseButtonPress:
        return link;
    case QEvent::MouseButtonRelease: {
        if (!link)
            break;
        // A click: pressed and released over the label with the left button.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint()))
            runHandler([&] {
                if (label == ui->lblMail)
                    lblMailClick();
                else
                    lblAddresClick();
            });
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::mouseMoveEvent(QMouseEvent* event) {
    runHandler([&] { FormMouseMove(); });
    QDialog::mouseMoveEvent(event);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // No button is the window's cancel button, so Escape does nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfrmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitTexts();
    }
    QDialog::changeEvent(event);
}

} // namespace glyvern
