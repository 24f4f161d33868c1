// The main window's menus built in code: Edit's undo and glyph commands, View with its
// backgrounds, and the glyph editor's entries.
#include "ui/main_window/MainForm.h"

#include "ui/main_window/FontWindows.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/Languages.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QActionGroup>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QUndoStack>

namespace glyvern {

void TfrmMain::buildViewMenu() {
    ViewMenu = new QMenu(this);
    ViewMenu->setObjectName(QStringLiteral("miView"));
    ui->MainMenu1->insertMenu(ui->miWindow->menuAction(), ViewMenu);
    codeTexts_.add([this] { ViewMenu->setTitle(tr("&View")); });

    BackgroundMenu = ViewMenu->addMenu(QString());
    BackgroundMenu->setObjectName(QStringLiteral("miBackground"));
    codeTexts_.add([this] { BackgroundMenu->setTitle(tr("&Background")); });
    auto* choices = new QActionGroup(this);
    const std::pair<Background::Kind, const char*> kinds[] = {
        {Background::Kind::White, QT_TR_NOOP("&White")},
        {Background::Kind::Black, QT_TR_NOOP("&Black")},
        {Background::Kind::Grey, QT_TR_NOOP("&Grey")},
        {Background::Kind::Checkerboard, QT_TR_NOOP("C&heckerboard")},
        {Background::Kind::Custom, QT_TR_NOOP("&Custom...")},
    };
    for (const auto& [kind, text] : kinds) {
        QAction* item = BackgroundMenu->addAction(QString());
        codeTexts_.add([item, text = text] { item->setText(tr(text)); });
        item->setObjectName(QStringLiteral("miBackground%1").arg(static_cast<int>(kind)));
        item->setCheckable(true);
        item->setChecked(kind == Background::Kind::White);
        item->setData(static_cast<int>(kind));
        choices->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, kind = kind] { runHandler([&] { miBackgroundClick(kind); }); });
    }

    buildCodePageMenu();

    miPreview = ViewMenu->addAction(QString());
    miPreview->setObjectName(QStringLiteral("miPreview"));
    codeTexts_.add([this] { miPreview->setText(tr("&Preview")); });
    miPreview->setShortcut(Qt::Key_F3);
    connectHandler(miPreview, &QAction::triggered, this, &TfrmMain::miPreviewClick);
    ViewMenu->addSeparator();
    ViewMenu->addAction(ui->miNextDifference);
    ViewMenu->addAction(ui->miPreviousDifference);
    ViewMenu->addSeparator();
    // A setting of every window, remembered; here because it is about this window's work too.
    miKeepRecovery = ViewMenu->addAction(QString());
    miKeepRecovery->setObjectName(QStringLiteral("miKeepRecovery"));
    codeTexts_.add([this] { miKeepRecovery->setText(tr("Keep &recovery data")); });
    miKeepRecovery->setCheckable(true);
    connect(ViewMenu, &QMenu::aboutToShow, this,
            [this] { miKeepRecovery->setChecked(EditorSettings::recoveryEnabled()); });
    miKeepRecovery->setChecked(EditorSettings::recoveryEnabled());
    connect(miKeepRecovery, &QAction::toggled, this, [this](bool on) {
        if (Windows)
            Windows->setRecoveryEnabled(on);
        else
            EditorSettings::setRecoveryEnabled(on);
    });
    buildLanguageMenu();
}

// The languages by their own names, so that each can be found whatever the editor speaks now.
void TfrmMain::buildLanguageMenu() {
    LanguageMenu = ViewMenu->addMenu(QString());
    LanguageMenu->setObjectName(QStringLiteral("miLanguage"));
    codeTexts_.add([this] { LanguageMenu->setTitle(tr("&Language")); });
    auto* choices = new QActionGroup(this);
    for (const Language& language : editorLanguages()) {
        QAction* item = LanguageMenu->addAction(language.ownName);
        item->setObjectName(QStringLiteral("miLanguage_") + language.code);
        item->setCheckable(true);
        item->setData(language.code);
        choices->addAction(item);
        connect(item, &QAction::triggered, this, [code = language.code] {
            EditorSettings::setLanguage(code);
            useLanguage(code);
        });
    }
    const auto checkCurrent = [this] {
        for (QAction* item : LanguageMenu->actions())
            item->setChecked(item->data().toString() == currentLanguage());
    };
    connect(LanguageMenu, &QMenu::aboutToShow, this, checkCurrent);
    checkCurrent();
}

// The ten pages by number and script; the file's own is checked.
void TfrmMain::buildCodePageMenu() {
    CodePageMenu = ViewMenu->addMenu(QString());
    CodePageMenu->setObjectName(QStringLiteral("miCodePage"));
    codeTexts_.add([this] { CodePageMenu->setTitle(tr("&Code page")); });
    auto* choices = new QActionGroup(this);
    for (const CodePage& page : CodePage::all()) {
        QAction* item = CodePageMenu->addAction(QString());
        codeTexts_.add([item, page = page] { item->setText(codePageName(page)); });
        item->setObjectName(QStringLiteral("miCodePage%1").arg(page.number()));
        item->setCheckable(true);
        item->setData(page.number());
        choices->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, page = page] { runHandler([&] { miCodePageClick(page); }); });
    }
    const auto checkCurrent = [this] {
        for (QAction* item : CodePageMenu->actions())
            item->setChecked(item->data().toInt() == Document.codePage().number());
    };
    connect(CodePageMenu, &QMenu::aboutToShow, this, checkCurrent);
    connect(&Document, &FontDocument::codePageChanged, this, checkCurrent);
    checkCurrent();
}

// Another page is another reading of the same bytes: nothing to undo and nothing to save, but
// remembered for the file.
void TfrmMain::miCodePageClick(CodePage page) {
    EditorSettings::setCodePage(FileName, page.number());
    Document.setCodePage(page);
}

void TfrmMain::miBackgroundClick(Background::Kind kind) {
    if (kind != Background::Kind::Custom) {
        setBackground(Background(kind));
        return;
    }
    QColorDialog dialog(background_.colour(), this);
    dialog.setObjectName(QStringLiteral("BackgroundColourDialog"));
    if (execModal(dialog) == QDialog::Accepted)
        setBackground(Background::custom(dialog.currentColor()));
    else
        checkBackgroundItem(); // the old choice stays, and so its tick
}

void TfrmMain::checkBackgroundItem() {
    for (QAction* item : BackgroundMenu->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(background_.kind()));
}

void TfrmMain::setBackground(const Background& background) {
    background_ = background;
    EditorSettings::setBackground(static_cast<int>(background_.kind()), background_.colour());
    checkBackgroundItem();
    ui->FontGrid->update();
    emit backgroundChanged(background_);
}

void TfrmMain::buildEditMenu() {
    QUndoStack& stack = Document.undoStack();
    // Made here rather than by the stack, whose actions keep the words they were made with:
    // these name the step in the language of the moment.
    auto* undo = new QAction(this);
    undo->setObjectName(QStringLiteral("miUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setEnabled(stack.canUndo());
    connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    const auto undoText = [undo, &stack] {
        undo->setText(stack.undoText().isEmpty() ? tr("&Undo")
                                                 : tr("&Undo %1").arg(stack.undoText()));
    };
    connect(&stack, &QUndoStack::undoTextChanged, undo, undoText);
    codeTexts_.add(undoText);
    auto* redo = new QAction(this);
    redo->setObjectName(QStringLiteral("miRedo"));
    redo->setEnabled(stack.canRedo());
    connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    const auto redoText = [redo, &stack] {
        redo->setText(stack.redoText().isEmpty() ? tr("&Redo")
                                                 : tr("&Redo %1").arg(stack.redoText()));
    };
    connect(&stack, &QUndoStack::redoTextChanged, redo, redoText);
    codeTexts_.add(redoText);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QAction* first = ui->miEdit->actions().value(0);
    ui->miEdit->insertAction(first, undo);
    ui->miEdit->insertAction(first, redo);
    ui->miEdit->insertSeparator(first);

    PopupMenu->addSeparator();
    for (QAction* action : {ui->miCut, ui->miCopy, ui->miPaste, ui->miDelete})
        PopupMenu->addAction(action);
    connectHandler(ui->miCut, &QAction::triggered, this, &TfrmMain::miCutClick);
    connectHandler(ui->miCopy, &QAction::triggered, this, &TfrmMain::miCopyClick);
    connectHandler(ui->miPaste, &QAction::triggered, this, &TfrmMain::miPasteClick);
    connectHandler(ui->miDelete, &QAction::triggered, this, &TfrmMain::miDeleteClick);
    connect(ui->miSelectAll, &QAction::triggered, ui->FontGrid, &DrawGrid::selectAll);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TfrmMain::updateEditActions);

    ui->miEdit->addSeparator();
    QAction* renderFont = ui->miEdit->addAction(QString());
    renderFont->setObjectName(QStringLiteral("miRenderFont"));
    codeTexts_.add([renderFont] { renderFont->setText(tr("Re&nder set from font...")); });
    connectHandler(renderFont, &QAction::triggered, this, &TfrmMain::miRenderFontClick);
}

void TfrmMain::buildGlyphEditorCommands() {
    EditGlyph = new QAction(this);
    EditGlyph->setObjectName(QStringLiteral("EditGlyph"));
    codeTexts_.add([this] { EditGlyph->setText(tr("&Edit...")); });
    EditGlyph->setEnabled(false);
    PopupMenu->addSeparator();
    PopupMenu->addAction(EditGlyph);
    connectHandler(EditGlyph, &QAction::triggered, this, &TfrmMain::EditGlyphClick);
    connectHandler(ui->FontGrid, &DrawGrid::doubleClicked, this, &TfrmMain::EditGlyphClick);
    connectHandler(ui->FontGrid, &DrawGrid::enterKey, this, &TfrmMain::EditGlyphClick);
    connect(ui->FontGrid, &DrawGrid::selectionChanged, this, &TfrmMain::announceSelection);
}

void TfrmMain::buildWindowMenu() {
    WindowMenu = ui->miWindow;
    connect(WindowMenu, &QMenu::aboutToShow, this, &TfrmMain::fillWindowMenu);
    fillWindowMenu();
}

// The windows in the order they were opened, with the access keys 1 to 9.
void TfrmMain::fillWindowMenu() {
    WindowMenu->clear();
    const QList<TfrmMain*> windows = Windows ? Windows->windows() : QList<TfrmMain*>{this};
    for (int i = 0; i < windows.size(); ++i) {
        TfrmMain* window = windows[i];
        const QString title = window->windowTitle().replace(
            QLatin1String("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title;
        QAction* item = WindowMenu->addAction(text);
        item->setObjectName(QStringLiteral("miWindow%1").arg(i + 1));
        item->setCheckable(true);
        item->setChecked(window == this);
        QPointer<TfrmMain> target(window);
        connect(item, &QAction::triggered, this, [target] {
            if (target)
                target->bringForward();
        });
    }
}

} // namespace glyvern
