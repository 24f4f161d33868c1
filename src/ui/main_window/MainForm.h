#pragma once

#include "document/document_recovery.h"
#include "document/font_comparison.h"
#include "document/font_document.h"
#include "drawing/glyph_operations.h"
#include "fonts/font_file.h"
#include "platform/bitmap.h"
#include "ui/main_window/DrawGrid.h"
#include "ui/shared/Background.h"
#include "ui/shared/CodeTexts.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/GlyphCellPainter.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QByteArray;
class QDropEvent;
class QMimeData;
class QFileDialog;
class QLabel;
class QMenu;
class QPainter;

namespace Ui {
class TfrmMain;
}

namespace glyvern {

class ElidedLabel;
class FontWindows;
class TfrmAbout;
class TfrmLetterEditor;
class TfrmGlyphEditor;
class TfrmPreview;

// The glyph grid: 16 × 14 cells, one per glyph; the cell in column c and row r shows glyph
// r × 16 + c. CellPitch is the distance from one cell to the next, a 35-pixel cell and its line.
inline constexpr int GridColumns = 16;
inline constexpr int GridRows = 14;
inline constexpr int CellPitch = 36;

// The main window: the menu bar with the file commands, the list of the ten font sets and the
// glyph grid. It owns the font sets and everything that changes while the program runs.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The font: its sets, its file and every change made to it, undoable. The window is a view
    // of it and changes glyphs only through its commands.
    FontDocument Document;
    // The document's state under the names the window has always had, read-only: the ten sets
    // (empty slots until the first load), the file last chosen in Load... or Save as... (the
    // target of Save), whether a file was loaded, and whether the font differs from what was
    // loaded or last saved.
    const TFontSets& Sets;
    const QString& FileName;
    const bool& Loaded;
    const bool& Modified;
    uint8_t CurrentSet = 0; // the set on show, 0 to 9

    // The other two windows, linked by the start-up; while null their commands do nothing.
    TfrmAbout* frmAbout = nullptr;
    TfrmLetterEditor* frmLetterEditor = nullptr;
    // The open windows this one is among, linked by whoever made it; while null the commands
    // that open or reach other windows do nothing, and Exit closes this window alone.
    FontWindows* Windows = nullptr;
    // Keeps the unsaved work for recovery after a crash, when the windows have a run for it.
    std::unique_ptr<DocumentRecovery> Recovery;

    // The form's controls and actions under their form names (ui->FontNum, ui->miSave ...).
    // The menus and actions below that are the form's (RecentMenu, ViewMenu, EditGlyph ...) are
    // the same objects under the names the window has always had.
    std::unique_ptr<Ui::TfrmMain> ui;
    // The two file dialogs live as long as the window, so each keeps its filter, folder and last
    // name from one command to the next. Qt's own dialogs on Linux, Explorer's on Windows (see
    // makeFileDialog); offscreen, where tests drive them, Qt's. Each is made on first use: building
    // a file dialog costs more than the rest of the window, and start-up should not wait for it.
    QFileDialog& OpenDialog();
    QFileDialog& SaveDialog();
    // The glyph menu (Save BMP, Save PNG, Load BMP, then Cut, Copy, Paste and Delete, Glyphs and
    // Edit...). Not the grid's context menu: a right click, Shift+F10 or the Menu key opens it
    // once a font is loaded.
    QMenu* PopupMenu = nullptr;

    // The glyph index of the grid's selection (its focus cell), 0 to 223.
    int SelectedCharacter() const;
    // The glyph indexes of every selected cell, in code order; empty when a Ctrl+click took
    // the last one away.
    std::vector<int> SelectedCharacters() const;

    // "Edit..." in the glyph menu; a double-click on a cell and Enter on the grid do the same.
    QAction* EditGlyph = nullptr;
    // The glyph editor, made on first use; null until then.
    TfrmGlyphEditor* frmGlyphEditor = nullptr;
    // After a load, shows the glyph editor on the selected glyph of the current set.
    void EditGlyphClick();

    // The event handlers. Each lets a failure pass as an exception; the connections run them
    // through the application's default exception handler.
    void FormCreate();
    void FontNumClick();
    void miLoadClick();
    void miSaveClick();
    void miSaveAsClick();
    // File > Exit (Ctrl+Q): every window, each asking about its own unsaved changes, a Cancel
    // keeping them all; File > Close (Ctrl+W): this window.
    void miExitClick();
    void miCloseClick();
    // File > Open in New Window... (Ctrl+Shift+O): a font file in a window of its own.
    void miOpenInNewWindowClick();
    // Edit > Copy set: the current set, header and glyphs, on the clipboard; Edit > Paste set:
    // replaces the current set from it as one undo step (a damaged one changes nothing and
    // says why).
    void miCopySetClick();
    void miPasteSetClick();
    // File > Compare with...: another open window's font (chosen from a list when there are
    // others) or a font file chosen in OpenDialog. The grid, the set list and the line under
    // the grid then mark what differs until File > Stop comparing. The same file as this
    // window's is refused.
    void miCompareWithClick();
    void compareWithFile(const QString& path);
    void compareWithWindow(TfrmMain& other);
    void miStopComparingClick();
    // Edit > Take from compared file: the compared font's glyph into the selected cell, one
    // undo step.
    void miTakeFromComparedClick();
    // View > Next difference (F7) and Previous difference (Shift+F7), across the sets.
    void miNextDifferenceClick();
    void miPreviousDifferenceClick();
    // The comparison on show; null while not comparing.
    FontComparison* comparison() const { return comparison_.get(); }
    // Raises and activates the window, unminimised.
    void bringForward();
    // Places a window not yet shown a step down and right of from.
    void placeAfter(const TfrmMain& from);
    // Closes the window without asking: its unsaved changes have been settled already.
    void closeSettled();
    void miHelpClick(); // the user guide's contents
    void miAboutClick();
    void btnPAintClick();
    // Paints cell (column, row) through FontGrid's canvas: nothing before a load; then the
    // window-coloured cell, the character in silver at its bottom right and the glyph at its
    // top left with black left out.
    void FontGridDrawCell(int column, int row, const QRect& rect, DrawGrid::DrawState state);
    // Selects the cell under client point (x, y) for every button, clamped into the grid; a
    // right press after a load then opens PopupMenu at (x + 2, y + 2).
    void FontGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Save BMP: writes the selected glyph of the current set as a BMP picture to a file chosen
    // in SaveDialog (".bmp" added to a name without an extension), which proposes the glyph's
    // own name in the last picture folder. Refuses the open font file, under any of its names.
    // Changes nothing in the font.
    void SaveBMPClick();
    // Load BMP: replaces the selected glyph of the current set with a BMP picture chosen in
    // OpenDialog (which proposes the last picture), sets Modified and enables Save; a picture
    // that cannot be read or that is larger than 255 × 255 (known from its header) changes
    // nothing. Repaints the grid unless a failure stops it.
    void LoadBMPClick();
    // Save PNG: as Save BMP, but a PNG picture (".png" added to a name without an extension):
    // word 0 transparent, every other word opaque; bit 15 is not kept.
    void SavePNGClick();
    // File > Export set sheet...: the current set as one sheet picture (see fonts/glyph_sheet.h)
    // chosen in SaveDialog, PNG unless the name ends in ".bmp" (".png" added to a name without
    // an extension), with cells of the size then chosen in the sheet cell dialog (the last
    // choice proposed, never less than the set takes). Changes nothing in the font.
    void miExportSheetClick();
    // File > Import set sheet...: replaces the current set's glyphs with a sheet's, chosen in
    // OpenDialog, as one undo step; a sheet that cannot be read or does not fit changes nothing.
    void miImportSheetClick();
    // Lets event close the window unless unsaved changes must be kept: asks first when Modified.
    void FormClose(QCloseEvent* event);
    // The session is ending with the window open: asks as FormClose does, and returns whether
    // it may end (nothing unsaved, saved, or let go); false on Cancel or a save that failed,
    // whose message has been shown.
    bool mayEndSession();
    // Loads the font file at path as File > Load... would, after the question about unsaved
    // changes has been settled.
    void openFile(const QString& path);
    // File > Open Recent: a file that no longer exists is removed from the list, with a message.
    // With Shift held (or inNewWindow) it opens in a window of its own.
    void openRecentFile(const QString& path, bool inNewWindow = false);
    // The files named on the command line: the first is opened (a failure shows the error box
    // over the window, which then works as usual); the others are named as not opened.
    void openAtStart(const QStringList& files);
    // File > Open Recent, the last font files loaded or saved.
    QMenu* RecentMenu = nullptr;

    // View: Background (what the grid, the glyph editor and the preview show behind glyphs)
    // and Preview (F3), the non-modal text preview, made on first use.
    QMenu* ViewMenu = nullptr;
    QMenu* LanguageMenu = nullptr;
    QMenu* CodePageMenu = nullptr;
    QMenu* BackgroundMenu = nullptr;
    QAction* miPreview = nullptr;
    // View > Keep recovery data: the unsaved work of every window kept for after a crash.
    QAction* miKeepRecovery = nullptr;
    TfrmPreview* frmPreview = nullptr;
    const Background& background() const { return background_; }
    void setBackground(const Background& background);
    // Custom... asks for the colour; a cancelled question keeps the background as it was.
    void miBackgroundClick(Background::Kind kind);
    void miPreviewClick();

    // Glyphs: transforms of every selected glyph, each one undo step (also in the glyph menu);
    // those that take values ask in the transform dialog, which shows the result first. Scale
    // set... selects the whole set first.
    QMenu* GlyphsMenu = nullptr;
    void transformClick(GlyphOperation::Kind kind, bool asks);
    void miScaleSetClick();

    // Window: the open windows, this one ticked; choosing one brings it forward.
    QMenu* WindowMenu = nullptr;
    // The line under the grid while comparing: how many glyphs differ in how many sets.
    ElidedLabel* CompareLine = nullptr;
    // What the notice bar says of the file last loaded, when it is not a whole font file.
    ElidedLabel* NoticeLine = nullptr;

signals:
    // A comparison began (comparison() is set) or ended (it is null).
    void comparisonChanged();
    // The window closed for good (its question settled); it is deleted later when it was made
    // to be.
    void closed();
    void backgroundChanged(const glyvern::Background& background);
    // The set on show changed: a click in the list, or a load.
    void currentSetChanged(int set);

public:
    // The Menu key or Shift+F10 on the grid: after a load, opens PopupMenu at the selected cell.
    void FontGridMenuKey();
    // The Edit menu's glyph commands on the selected glyph of the current set, each one undo
    // step: Copy puts the glyph on the clipboard exactly and as a picture; Cut copies, then
    // deletes; Paste replaces the glyph from the clipboard; Delete makes the glyph 0 × 0, its
    // third byte kept.
    void miCutClick();
    void miCopyClick();
    void miPasteClick();
    void miDeleteClick();
    // Edit > "Render set from font...": the dialog's glyphs replace the current set's as one
    // undo step.
    void miRenderFontClick();
    // A drop on the grid at client point pos: picture files fill the cell there and the cells
    // after it, one file each, as one step; a glyph dragged from another cell is copied there,
    // or with Shift swapped with it.
    void FontGridDrop(QDropEvent* event);
    // What a drag of glyph index of the current set carries: the glyph, its picture, and the
    // cell it comes from, so that a drop on this grid copies or swaps.
    QMimeData* glyphDragData(int index) const;

signals:
    // The glyph on show moved: another cell selected, another set chosen, or a load.
    void glyphSelected(int set, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
    QFileDialog* folderDialog_ = nullptr; // Save BMP and Save PNG of several glyphs
    enum class SaveChoice { Yes, No, Cancel };

    SaveChoice askToSaveChanges();
    // The shared dialogs remember the last file of each kind apart, so a picture command never
    // proposes the font file and a font command never proposes a picture.
    void proposeFontFile(QFileDialog& dialog, const QString& file);
    void proposePicture(QFileDialog& dialog, const QString& name);
    QString pictureFolder() const;
    void rememberPicture(const QString& file);
    void refuseOpenFontFile(const QString& picture) const;

    bool settleUnsavedChanges();
    QString chooseFontFile();
    void executeSave();
    void buildEditMenu();
    void buildPopupMenu();
    void buildRecentMenu();
    void buildViewMenu();
    void buildLanguageMenu();
    void buildCodePageMenu();
    void miCodePageClick(CodePage page);
    void takeFilesCodePage();
    // Says, without stopping the user, when the file just loaded is not a whole font file.
    void showFileNotice();
    void codePageChanged();
    void buildWindowMenu();
    void buildGlyphsMenu();
    void updateGlyphActions();
    int transformZoom() const;
    void applyOperation(const std::vector<int>& indexes, const GlyphOperation& operation);
    void fillWindowMenu();
    void updateTitle();
    CodeTexts codeTexts_;
    void startComparing(std::unique_ptr<FontComparison> comparison);
    void showDifferences(int set, int index);
    void markSets();
    void goToDifference(bool forward);
    void refuseSameFile(const QString& other) const;
    void refuseIncompleteFont(const QString& path) const;
    void updateCompareActions();
    void updateSetActions();
    void checkBackgroundItem();
    void fillRecentMenu();
    void addRecentFile(const QString& path);
    void rememberFontFile(const QString& path);
    // Save PNG in the glyph menu and the sheet commands in the File menu (MainFormSheets.cpp).
    void buildPictureCommands();
    void savePictures(PictureFormat format);
    void buildGlyphEditorCommands();
    void announceSelection();
    void showBackdropInEditor();
    void updateEditActions();
    void updateRecolourTexts();
    void fileLoaded();
    void glyphChanged(int set, int index);
    void setChanged(int set);
    bool acceptsDrop(const QDropEvent* event) const;
    int dropCell(const QDropEvent* event) const;
    void dropFiles(const QStringList& files, int index);
    void dropGlyph(int from, int to, bool swap);
    void startGlyphDrag(int column, int row);
    void replaceGlyph(int index, TCharacter glyph, const QString& text);
    const TCharacter& selectedGlyph() const;
    QByteArray cellToken(const std::vector<int>& indexes) const;
    struct DraggedCell {
        TfrmMain* window; // null: closed, or another font loaded since the drag began
        int set;
        std::vector<int> indexes; // in order
    };
    std::optional<DraggedCell> draggedCell(const QMimeData* mime) const;
    void dropGlyphFrom(const DraggedCell& from, int to);
    void dropRun(std::vector<TCharacter> glyphs, int to, const char* text);
    QString selectionTitle(const std::vector<int>& indexes) const;
    std::vector<TCharacter> glyphsAt(const std::vector<int>& indexes) const;
    QMimeData* selectionMimeData(const std::vector<int>& indexes) const;
    void deleteGlyphs(const std::vector<int>& indexes, const QString& text);
    void drawSelection(QPainter& painter, const QRect& rect) const;

    bool shownBefore_ = false;
    bool placed_ = false;  // placed by placeAfter before its first showing
    bool settled_ = false; // closeSettled: the close asks nothing
    std::unique_ptr<FontComparison> comparison_;
    std::vector<QAction*> glyphActions_;
    std::map<int, GlyphOperation> lastOperations_; // by kind: the values asked for last
    // The glyph images the grid draws, kept between paints.
    GlyphCellPainter glyphCells_;
    Background background_;
};

} // namespace glyvern
