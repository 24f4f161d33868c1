/*
 * Lets the user choose the width and height of a sheet cell. The constructor gives both boxes
 * their ranges before showCell() fills them, because a spin box holds a value to the range it has
 * at that moment; cell() reads the boxes back.
 */
#include "ui/dialogs/SheetCell.h"

#include "ui/shared/Guide.h"
#include "ui_SheetCell.h"

#include <QPushButton>

namespace glyvern {

TfrmSheetCell::TfrmSheetCell(SheetCell least, SheetCell proposed, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmSheetCell>()), least_(least) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("pictures-and-sheets"));
    ui->Width->setRange(least.width, MaxSheetCellSide);
    ui->Height->setRange(least.height, MaxSheetCellSide);
    ui->Least->setText(tr("At least %1 × %2 pixels: one more than the widest and the tallest "
                          "glyph of this set.")
                           .arg(least.width)
                           .arg(least.height));
    showCell(proposed);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Restore Defaults has the reset role, so the button box emits neither accepted nor rejected
    // and the dialog stays open.
    connect(ui->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { showCell(least_); });
}

TfrmSheetCell::~TfrmSheetCell() = default;

SheetCell TfrmSheetCell::cell() const {
    return {ui->Width->value(), ui->Height->value()};
}

// The boxes hold each side within their range.
void TfrmSheetCell::showCell(SheetCell cell) {
    ui->Width->setValue(cell.width);
    ui->Height->setValue(cell.height);
}

} // namespace glyvern
