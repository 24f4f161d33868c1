#pragma once

#include "fonts/glyph_sheet.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSheetCell;
}

namespace glyvern {

// The cell size of File > Export set sheet...: each side from the least the set takes (see
// DefaultSheetCell), so that no glyph is cut and every cell keeps a pixel of the outside colour,
// to MaxSheetCellSide. A smaller number typed in becomes the least. Restore Defaults goes back
// to the least cell, the one a sheet has unless told otherwise.
class TfrmSheetCell : public QDialog {
    Q_OBJECT

public:
    // Opens on proposed, held between least and MaxSheetCellSide.
    TfrmSheetCell(SheetCell least, SheetCell proposed, QWidget* parent = nullptr);
    ~TfrmSheetCell() override;

    SheetCell cell() const;

    std::unique_ptr<Ui::TfrmSheetCell> ui;

private:
    void showCell(SheetCell cell);

    SheetCell least_;
};

} // namespace glyvern
