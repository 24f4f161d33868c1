// The main window's commands between font files: Copy set and Paste set through the clipboard,
// and comparing with another font, marking what differs and taking its glyphs.
#include "ui/main_window/MainForm.h"

#include "platform/errors.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/GlyphClipboard.h"
#include "ui/shared/ElidedLabel.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/GlyphCellPainter.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidgetItem>
#include <QStatusBar>

#include <algorithm>
#include <climits>

namespace glyvern {

void TfrmMain::miCopySetClick() {
    if (!Loaded || !Sets[CurrentSet])
        return;
    QGuiApplication::clipboard()->setMimeData(setMimeData(*Sets[CurrentSet]));
}

void TfrmMain::miPasteSetClick() {
    if (!Loaded || !Sets[CurrentSet])
        return;
    // Read whole before anything changes: a damaged set throws here.
    TCharacterSet pasted = pastedSet(QGuiApplication::clipboard()->mimeData());
    const int set = CurrentSet;
    GlyphChange change;
    for (int index = 0; index < CharacterCount; ++index)
        change.replace(set, index, std::move(pasted.Characters[static_cast<size_t>(index)]));
    if (pasted.Header != Sets[set]->Header)
        change.replaceHeader(set, pasted.Header);
    //: An undo step's name, which "&Undo %1" and "&Redo %1" put in
    Document.change(std::move(change), tr("Paste set into set %1").arg(set));
}

void TfrmMain::updateSetActions() {
    ui->miCopySet->setEnabled(Loaded);
    ui->miPasteSet->setEnabled(Loaded && canPasteSet(QGuiApplication::clipboard()->mimeData()));
}

void TfrmMain::refuseSameFile(const QString& other) const {
    if (sameFile(other, FileName))
        throw Error(
            tr("%1 and %2: the files are the same file").arg(other, FileName).toStdString());
}

void TfrmMain::miCompareWithClick() {
    if (!Loaded)
        return;
    QList<TfrmMain*> others;
    if (Windows) {
        for (TfrmMain* window : Windows->windows()) {
            if (window != this && window->Loaded)
                others << window;
        }
    }
    if (!others.isEmpty()) {
        QStringList choices;
        for (const TfrmMain* window : others)
            choices << window->windowTitle().remove(QLatin1String("[*]"));
        const QString fromFile = tr("A font file...");
        choices << fromFile;
        QInputDialog dialog(this);
        dialog.setObjectName(QStringLiteral("CompareChoice"));
        dialog.setWindowTitle(tr("Compare with"));
        dialog.setLabelText(tr("Compare %1 with:").arg(QFileInfo(FileName).fileName()));
        dialog.setComboBoxItems(choices);
        dialog.setComboBoxEditable(false);
        dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 50);
        if (execModal(dialog) != QDialog::Accepted)
            return;
        const qsizetype chosen = choices.indexOf(dialog.textValue());
        if (chosen >= 0 && chosen < others.size()) {
            compareWithWindow(*others[chosen]);
            return;
        }
    }
    const QString name = chooseFontFile();
    if (!name.isEmpty())
        compareWithFile(name);
}

void TfrmMain::compareWithFile(const QString& path) {
    if (!Loaded)
        return;
    refuseSameFile(path);
    refuseIncompleteFont(path);
    startComparing(std::make_unique<FontComparison>(Document, path));
}

// The reader takes a file cut short as what it holds, the rest empty; marks against that would
// show differences that are not there, so such a file (or one that is no font file at all,
// whose sizes run past its end) is not compared.
void TfrmMain::refuseIncompleteFont(const QString& path) const {
    TFontSets heads;
    uint64_t size = 0;
    ReadFontLayout(localPath(path), heads, -1, size);
    const uint64_t needed = FontFileSize(heads);
    if (size < needed)
        //: %n is the bytes the file's sets need, %1 the file, %2 the bytes it holds
        throw Error(tr("%1 is not a complete font file: its sets take %n bytes, but it holds "
                       "%2. It may be cut short, or not a font file at all; nothing was compared",
                       nullptr, static_cast<int>(std::min<uint64_t>(needed, INT_MAX)))
                        .arg(path, QString::number(size))
                        .toStdString());
}

void TfrmMain::compareWithWindow(TfrmMain& other) {
    if (!Loaded || !other.Loaded || &other == this)
        return;
    refuseSameFile(other.FileName);
    startComparing(std::make_unique<FontComparison>(Document, other.Document));
    // Closed, the window is deleted only later; the comparison ends with the window.
    connect(&other, &TfrmMain::closed, comparison_.get(), [this] { miStopComparingClick(); });
}

void TfrmMain::startComparing(std::unique_ptr<FontComparison> comparison) {
    comparison_ = std::move(comparison);
    connect(comparison_.get(), &FontComparison::marksChanged, this, &TfrmMain::showDifferences);
    // The other window closed: nothing is left to compare with.
    connect(comparison_.get(), &FontComparison::ended, this, &TfrmMain::miStopComparingClick,
            Qt::QueuedConnection);
    ui->CompareBar->show();
    showDifferences(-1, -1);
    updateCompareActions();
    emit comparisonChanged();
}

void TfrmMain::miStopComparingClick() {
    if (!comparison_)
        return;
    comparison_.reset();
    ui->CompareBar->hide();
    showDifferences(-1, -1);
    updateCompareActions();
    emit comparisonChanged();
}

void TfrmMain::updateCompareActions() {
    const bool comparing = comparison_ != nullptr;
    ui->miCompareWith->setEnabled(Loaded);
    ui->miStopComparing->setEnabled(comparing);
    bool takes = false;
    for (const int index : SelectedCharacters())
        takes = takes || (comparing && comparison_->glyphDiffers(CurrentSet, index));
    ui->miTakeFromCompared->setEnabled(takes);
    const bool any = comparing && comparison_->differentGlyphs() > 0;
    ui->miNextDifference->setEnabled(any);
    ui->miPreviousDifference->setEnabled(any);
}

// Repaints what the marks of (set, index) touch: the cell, the set's item and the count line.
void TfrmMain::showDifferences(int set, int index) {
    if (set == CurrentSet && index >= 0)
        ui->FontGrid->invalidateCell(index % GridColumns, index / GridColumns);
    else if (set < 0 || set == CurrentSet)
        ui->FontGrid->update();
    markSets();
    if (comparison_) {
        const QString other = QFileInfo(comparison_->otherFileName()).fileName();
        const int glyphs = comparison_->differentGlyphs();
        const int sets = comparison_->differentSets();
        QString text;
        if (sets == 0)
            text = tr("Compared with %1: no differences").arg(other);
        else if (glyphs == 0)
            text = tr("Compared with %1: only the headers of %n sets differ", nullptr, sets)
                       .arg(other);
        else
            text = tr("Compared with %1: %n glyphs in %2 differ", nullptr, glyphs)
                       .arg(other, tr("%n sets",
                                      "in 'Compared with ...: N glyphs in <N sets> "
                                      "differ'",
                                      sets));
        CompareLine->setText(text);
    }
    updateCompareActions();
}

// A set with differences shows bold on an orange ground in the set list.
void TfrmMain::markSets() {
    for (int set = 0; set < ui->FontNum->count(); ++set) {
        QListWidgetItem* item = ui->FontNum->item(set);
        const bool differs = comparison_ && comparison_->setDiffers(set);
        QFont font = item->font();
        font.setBold(differs);
        item->setFont(font);
        item->setBackground(differs ? QBrush(QColor(0xFF, 0xC0, 0x80)) : QBrush());
        item->setForeground(differs ? QBrush(Qt::black) : QBrush());
        item->setToolTip(differs ? tr("Set %1 differs from the compared file").arg(set)
                                 : QString());
    }
}

// Into every selected cell that differs, as one step.
void TfrmMain::miTakeFromComparedClick() {
    if (!Loaded || !comparison_)
        return;
    std::vector<int> taken;
    GlyphChange change;
    for (const int index : SelectedCharacters()) {
        if (!comparison_->glyphDiffers(CurrentSet, index))
            continue;
        change.replace(CurrentSet, index, comparison_->otherGlyph(CurrentSet, index));
        taken.push_back(index);
    }
    if (taken.empty())
        return;
    //: %1 names the glyphs: one glyph's character in quotes ('A'), or the count and the first
    //: ("3 glyphs from 'A'")
    Document.change(std::move(change), tr("Take %1 from compared file").arg(selectionTitle(taken)));
}

void TfrmMain::miNextDifferenceClick() {
    goToDifference(true);
}

void TfrmMain::miPreviousDifferenceClick() {
    goToDifference(false);
}

void TfrmMain::goToDifference(bool forward) {
    if (!comparison_)
        return;
    const auto next = comparison_->nextDifference(CurrentSet, SelectedCharacter(), forward);
    if (!next)
        return;
    const auto [set, index] = *next;
    if (set != CurrentSet)
        ui->FontNum->setCurrentRow(set); // as a click in the list does
    ui->FontGrid->setSelection(index % GridColumns, index / GridColumns);
}

} // namespace glyvern
