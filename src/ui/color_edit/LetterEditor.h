#pragma once

#include "recolour/palette.h"
#include "recolour/recolour.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace Ui {
class TfrmLetterEditor;
}

namespace glyvern {

class Background;
class FontDocument;

// The colour editor window, "Color Edit": the palette of the set on show (glyph 'A' first),
// a new colour for any swatch, hue, saturation and brightness for the whole scope, what it
// applies to (the set, every set, or the glyphs selected in the grid), and a preview of a sample
// text before and after. Apply makes it one undo step of the document; Cancel or closing changes
// nothing.
class TfrmLetterEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLetterEditor(QWidget* parent = nullptr);
    ~TfrmLetterEditor() override;

    // Starts afresh on set of document: no swatch changed, no adjustment. With more than one
    // glyph index in selected (0 to 223) those glyphs of the set are the scope, else the set.
    // Call before each showing. Throws std::out_of_range for an index that is not a glyph's.
    void edit(FontDocument& document, int set, std::vector<int> selected = {});

    // What Apply would do now, and what it would lift to 0x0421 (see the note).
    RecolourTable table() const;
    SetScope scope() const;
    const Palette& palette() const { return palette_; }
    // The new colour of swatch row (the colour itself while unchanged).
    uint16_t newColour(int row) const;

    // Apply: the recolouring as one step of the document, then the window closes.
    void btnApplyClick();

    // The grid's background, which the preview shows the sample on; kept from one edit to the
    // next.
    void setBackground(const Background& background);

    std::unique_ptr<Ui::TfrmLetterEditor> ui;
    // The controls of ui most used, under their names in the layout.
    QTableWidget* Swatches = nullptr;
    QLabel* PaletteNote = nullptr;
    QPushButton* btnPick = nullptr;
    QPushButton* btnKeep = nullptr;
    QLineEdit* edtWord = nullptr;
    QSpinBox* spnRed = nullptr;
    QSpinBox* spnGreen = nullptr;
    QSpinBox* spnBlue = nullptr;
    QSpinBox* spnHue = nullptr;
    QSpinBox* spnSaturation = nullptr;
    QSpinBox* spnBrightness = nullptr;
    QRadioButton* rbCurrentSet = nullptr;
    QRadioButton* rbAllSets = nullptr;
    QRadioButton* rbSelected = nullptr;
    QLineEdit* edtSample = nullptr;
    QWidget* Preview = nullptr; // the sample before and after
    QLabel* ZeroNote = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeControls();
    void connectControls();
    // Every text the code sets from the state, in the language installed now.
    void retranslate();
    void showScopeTexts();
    void scopeChanged();
    QString stepText() const; // the undo step Apply makes
    void fillSwatches();
    QString paletteNote() const;
    QString zeroNote() const;
    void showZeroNote();
    void fitZeroNote();
    void showSwatchRow(int row);
    void swatchSelected();
    void setNewColour(uint16_t colour);
    // The colour word typed in edtWord, if the text is one.
    std::optional<uint16_t> typedWord() const;
    void wordEdited();
    void wordFinished(); // Enter in edtWord, or leaving it
    void channelsChanged();
    void pickColour();
    void mappingChanged();
    int selectedRow() const;

    FontDocument* document_ = nullptr;
    int set_ = 0;
    GlyphSelection selected_; // the grid's selection when edit began
    std::optional<ColourUsage> usage_;
    Palette palette_;
    std::map<uint16_t, uint16_t> swatches_; // only the swatches given a new colour
    bool typingWord_ = false;
};

} // namespace glyvern
