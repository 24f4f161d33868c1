// The main window's menus: the form's actions wired to their handlers, and what is made from
// data: Undo and Redo naming their step, the code pages, the languages and the open windows.
#include "ui/main_window/MainForm.h"

#include "ui/main_window/FontWindows.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/Languages.h"
#include "ui/shared/Modal.h"
#include "ui/shared/UndoActions.h"
#include "ui_MainForm.h"

#include <QActionGroup>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

namespace glyvern {

// Fills in the menus the form only outlines and keeps pointers such as ViewMenu and
// BackgroundMenu, which the connections below and the later handlers use. It also runs
// buildCodePageMenu and buildLanguageMenu, so one call sets up the whole View menu.
void TfrmMain::buildViewMenu() {
    ViewMenu = ui->miView;
    BackgroundMenu = ui->miBackground;
    auto* choices = new QActionGroup(this);
    const std::pair<Background::Kind, QAction*> kinds[] = {
        {Background::Kind::White, ui->miBackground0},
        {Background::Kind::Black, ui->miBackground1},
        {Background::Kind::Grey, ui->miBackground2},
        {Background::Kind::Checkerboard, ui->miBackground3},
        {Background::Kind::Custom, ui->miBackground4},
    };
    for (const auto& [kind, item] : kinds) {
        // The kind travels as the item's data, and checkBackgroundItem finds the item to tick by
        // comparing it with the current kind.
        item->setData(static_cast<int>(kind));
        choices->addAction(item);
        // triggered comes from a user's choice and not from setChecked, so checkBackgroundItem can
        // move the tick without running the handler again.
        connect(item, &QAction::triggered, this,
                [this, kind = kind] { runHandler([&] { miBackgroundClick(kind); }); });
    }

    buildCodePageMenu();

    miPreview = ui->miPreview;
    connectHandler(miPreview, &QAction::triggered, this, &TfrmMain::miPreviewClick);
    // A setting of every window, remembered; here because it is about this window's work too.
    miKeepRecovery = ui->miKeepRecovery;
    // The setting is shared by every window, so another one may have changed it since this menu
    // was last open; the tick is read afresh each time.
    connect(ViewMenu, &QMenu::aboutToShow, this,
            [this] { miKeepRecovery->setChecked(EditorSettings::recoveryEnabled()); });
    // Set before toggled is connected, so that the first tick does not write the setting back.
    miKeepRecovery->setChecked(EditorSettings::recoveryEnabled());
    // toggled also fires when the refresh above changes the tick; the handler then passes on the
    // value just read.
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
    LanguageMenu = ui->miLanguage;
    auto* choices = new QActionGroup(this);
    for (const Language& language : editorLanguages()) {
        QAction* item = LanguageMenu->addAction(language.ownName);
        item->setObjectName(QStringLiteral("miLanguage_") + language.code);
        item->setCheckable(true);
        item->setData(language.code);
        choices->addAction(item);
        // The code is captured by value because the item outlives the loop's reference. It is
        // stored first, then applied to the running program.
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
    CodePageMenu = ui->miCodePage;
    auto* choices = new QActionGroup(this);
    for (const CodePage& page : CodePage::all()) {
        QAction* item = CodePageMenu->addAction(QString());
        // The item is created blank and gets its text from this callback alone, kept in codeTexts_
        // beside the one that retranslates Undo and Redo.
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
    // The page can change by other ways than this menu, so the tick follows the document as well
    // as the menu's opening.
    connect(&Document, &FontDocument::codePageChanged, this, checkCurrent);
    checkCurrent();
}

// Another page is another reading of the same bytes: nothing to undo and nothing to save, but
// remembered for the file.
void TfrmMain::miCodePageClick(CodePage page) {
    // The choice is stored under the file's name, while Document holds the page in use, which the
    // ticks and glyph titles read.
    EditorSettings::setCodePage(FileName, page.number());
    Document.setCodePage(page);
}

void TfrmMain::miBackgroundClick(Background::Kind kind) {
    // The fixed kinds apply at once; Custom waits for a colour, and the dialog starts from the
    // present one.
    if (kind != Background::Kind::Custom) {
        setBackground(Background(kind));
        return;
    }
    QColorDialog dialog(background_.colour(), this);
    dialog.setObjectName(QStringLiteral("BackgroundColourDialog"));
    // The click has already ticked Custom by now. If Black was in use and the dialog is cancelled,
    // the tick must go back to Black.
    if (execModal(dialog) == QDialog::Accepted)
        setBackground(Background::custom(dialog.currentColor()));
    else
        checkBackgroundItem(); // the old choice stays, and so its tick
}

void TfrmMain::checkBackgroundItem() {
    for (QAction* item : BackgroundMenu->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(background_.kind()));
}

// The field is set first because the tick and the grid's painting read it. The signal goes last,
// so that listeners such as the glyph editor find the new background in place.
void TfrmMain::setBackground(const Background& background) {
    background_ = background;
    EditorSettings::setBackground(static_cast<int>(background_.kind()), background_.colour());
    checkBackgroundItem();
    ui->FontGrid->update();
    emit backgroundChanged(background_);
}

void TfrmMain::buildEditMenu() {
    auto* steps = new UndoActions(Document.undoStack(), this);
    steps->undo()->setObjectName(QStringLiteral("miUndo"));
    steps->redo()->setObjectName(QStringLiteral("miRedo"));
    codeTexts_.add([steps] { steps->retranslate(); });
    // Each insertion goes directly before this same action, which gives Undo, Redo, separator,
    // then the form's own items. In an empty menu it is null, and insertAction then appends.
    QAction* first = ui->miEdit->actions().value(0);
    ui->miEdit->insertAction(first, steps->undo());
    ui->miEdit->insertAction(first, steps->redo());
    ui->miEdit->insertSeparator(first);

    connectHandler(ui->miCut, &QAction::triggered, this, &TfrmMain::miCutClick);
    connectHandler(ui->miCopy, &QAction::triggered, this, &TfrmMain::miCopyClick);
    connectHandler(ui->miPaste, &QAction::triggered, this, &TfrmMain::miPasteClick);
    connectHandler(ui->miDelete, &QAction::triggered, this, &TfrmMain::miDeleteClick);
    connect(ui->miSelectAll, &QAction::triggered, ui->FontGrid, &DrawGrid::selectAll);
    // The clipboard can change from another program too, and whether Paste is enabled depends on
    // what it holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TfrmMain::updateEditActions);
    connectHandler(ui->miRenderFont, &QAction::triggered, this, &TfrmMain::miRenderFontClick);
}

// The glyph menu takes the form's actions: a menu that is in no menu bar has no place in a main
// window's form. Save P&NG leaves Paste its P.
void TfrmMain::buildPopupMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addActions({ui->SaveBMP, ui->SavePNG, ui->LoadBMP});
    PopupMenu->addSeparator();
    // These are the same action objects as in the Edit menu, so updateEditActions enables or
    // disables them in both places.
    PopupMenu->addActions({ui->miCut, ui->miCopy, ui->miPaste, ui->miDelete});
    PopupMenu->addSeparator();
    PopupMenu->addMenu(ui->miGlyphs);
    PopupMenu->addSeparator();
    PopupMenu->addAction(ui->EditGlyph);
}

void TfrmMain::buildGlyphEditorCommands() {
    EditGlyph = ui->EditGlyph;
    connectHandler(EditGlyph, &QAction::triggered, this, &TfrmMain::EditGlyphClick);
    connectHandler(ui->FontGrid, &DrawGrid::doubleClicked, this, &TfrmMain::EditGlyphClick);
    connectHandler(ui->FontGrid, &DrawGrid::enterKey, this, &TfrmMain::EditGlyphClick);
    // announceSelection passes the new cell on as glyphSelected, which an open glyph editor
    // follows.
    connect(ui->FontGrid, &DrawGrid::selectionChanged, this, &TfrmMain::announceSelection);
}

void TfrmMain::buildWindowMenu() {
    WindowMenu = ui->miWindow;
    connect(WindowMenu, &QMenu::aboutToShow, this, &TfrmMain::fillWindowMenu);
    // Filled now as well, so that the menu is not empty before its first opening.
    fillWindowMenu();
}

// The windows in the order they were opened, with the access keys 1 to 9.
void TfrmMain::fillWindowMenu() {
    // clear also deletes the items made by the last filling, since the menu owns them, and their
    // connections go with them.
    WindowMenu->clear();
    const QList<TfrmMain*> windows = Windows ? Windows->windows() : QList<TfrmMain*>{this};
    for (int i = 0; i < windows.size(); ++i) {
        TfrmMain* window = windows[i];
        // "[*]" is Qt's title placeholder for unsaved changes, which a menu would show literally:
        // "a[*]" becomes "a*" when modified, else "a". Only a copy of the title is altered.
        const QString title = window->windowTitle().replace(
            QLatin1String("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
        // The first window gives "&1 title" and the ninth "&9 title"; from the tenth on there is
        // no single digit left, so the title stands alone.
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title;
        QAction* item = WindowMenu->addAction(text);
        item->setObjectName(QStringLiteral("miWindow%1").arg(i + 1));
        item->setCheckable(true);
        item->setChecked(window == this);
        // A window may be destroyed while its item still exists; the pointer then turns null and
        // the click does nothing.
        QPointer<TfrmMain> target(window);
        connect(item, &QAction::triggered, this, [target] {
            if (target)
                target->bringForward();
        });
    }
}

} // namespace glyvern
