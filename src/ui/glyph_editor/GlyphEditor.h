#pragma once

#include "document/font_document.h"
#include "drawing/glyph_paint.h"
#include "fonts/font_set.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QKeyEvent;

namespace Ui {
class TfrmGlyphEditor;
}

namespace glyvern {

class FontComparison;
class GlyphCanvas;
class TfrmResizeGlyph;
class UndoActions;

// "Glyph Editor": a tool window beside the main one that draws on one glyph of the document in
// place. There is no OK or Cancel: each stroke (press to release) and each command changes the
// document at once as one undo step, and whatever changes the glyph elsewhere (undo in the main
// window, a load) shows here at once. The main window tells it which glyph to show and moves
// its grid when the editor asks for another glyph. Its title names the glyph and the file; its
// Edit menu undoes and redoes the document's steps.
class TfrmGlyphEditor : public QWidget {
    Q_OBJECT
public:
    enum class Tool { Pencil, Eraser, Line, Rectangle, Fill, Eyedropper };

    static constexpr uint16_t DefaultPrimary = 0x7FFF; // white
    static constexpr uint16_t DefaultSecondary = 0;    // transparent

    explicit TfrmGlyphEditor(FontDocument& document, QWidget* parent = nullptr);
    ~TfrmGlyphEditor() override;

    std::unique_ptr<Ui::TfrmGlyphEditor> ui;
    GlyphCanvas* Canvas = nullptr;  // the glyph magnified, in ui->CanvasArea
    GlyphCanvas* Preview = nullptr; // the glyph at 1×
    // The compared font's glyph at 1×, beside Preview while comparing.
    GlyphCanvas* Compared = nullptr;

    // The comparison of the document with another font, followed until it ends or goes; null
    // while not comparing.
    void setComparison(const FontComparison* comparison);

    // Shows glyph index of set (clamped to the sets' range); nothing to show before a load.
    void showGlyph(int set, int index);
    int set() const { return set_; }
    int index() const { return index_; }
    // The glyph on show: the stroke in progress, else the document's glyph.
    const TCharacter& glyph() const;

    Tool tool() const;
    void setTool(Tool tool);
    uint16_t primary() const { return primary_; }
    uint16_t secondary() const { return secondary_; }
    void setPrimary(uint16_t word);
    void setSecondary(uint16_t word);
    void swapColours();
    // The Qt colour dialog for the primary or the secondary colour; its choice reduced to 5-5-5
    // with bit 15 clear.
    void chooseColour(bool primaryColour);

    // 0 for Fit: the largest zoom at which the whole glyph shows in the canvas's room, kept
    // so whenever that room or the glyph changes; the zoom box then reads "Fit (N×)".
    void setZoom(int zoom);
    int zoom() const;
    bool fitting() const { return fit_; }
    void zoomIn();
    void zoomOut();

    // The glyph commands, each one undo step; on a 0 × 0 glyph only Resize acts.
    void resizeClick();
    void flipHorizontallyClick();
    void flipVerticallyClick();
    void cropClick();
    void shiftContents(int dx, int dy);
    // Ctrl+Left and Ctrl+Right.
    void previousGlyph();
    void nextGlyph();

    // The mouse on the canvas, in glyph pixels (positions off the glyph are clipped).
    void canvasPressed(PixelPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void canvasDragged(PixelPoint p, Qt::KeyboardModifiers modifiers);
    void canvasReleased(PixelPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void canvasHovered(std::optional<PixelPoint> p);
    bool stroking() const { return stroke_.has_value(); }
    // Drops the stroke in progress, changing nothing (Escape).
    void cancelStroke();

    // The words the palette shows, in order.
    std::vector<uint16_t> paletteWords() const;

signals:
    // The user moved to glyph index of the current set from the editor.
    void selectRequested(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Stroke {
        Tool tool;
        Qt::MouseButton button;
        uint16_t word;
        PixelPoint start;
        PixelPoint last;
        TCharacter before;
        TCharacter working;
    };

    void buildActions();
    void buildEditMenu();
    void connectControls();
    void connectDocument();
    bool editable() const;
    // The glyph on show becomes glyph, one undo step named step with %1 filled in with the glyph.
    void commit(TCharacter glyph, const QString& step);
    void strokeTo(PixelPoint p, Qt::KeyboardModifiers modifiers);
    void pick(PixelPoint p, Qt::MouseButton button);
    void refreshGlyph();
    void refreshPalette();
    void refreshSwatches();
    void refreshStatus();
    void refreshTitle();
    void refreshUndoTexts();
    void refreshCompared();
    void dropComparison();
    // The enabled Edit menu item whose key event is, if any.
    QAction* editAction(const QKeyEvent& event) const;
    void applyFit();
    void zoomBy(int steps);
    void documentGlyphChanged(int set, int index);
    void documentSetChanged(int set);

    FontDocument& document_;
    int set_ = 0;
    int index_ = 0;
    uint16_t primary_ = DefaultPrimary;
    uint16_t secondary_ = DefaultSecondary;
    bool fit_ = true;
    std::optional<Stroke> stroke_;
    std::optional<PixelPoint> hover_;
    TfrmResizeGlyph* resizeDialog_ = nullptr;
    UndoActions* undoActions_ = nullptr;
    QPointer<const FontComparison> comparison_;
    QString windowName_; // the .ui's title, in the language of the moment
};

// The undo step a stroke of tool makes, %1 standing for the glyph: "Pencil on %1" ...; empty for
// the eyedropper, which changes nothing.
QString toolStep(TfrmGlyphEditor::Tool tool);
// A word as the editor shows it: "0x7FFF  R31 G31 B31", in hex and as 5-bit red, green, blue.
QString wordText(uint16_t word);

} // namespace glyvern
