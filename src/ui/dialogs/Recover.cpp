#include "ui/dialogs/Recover.h"

#include "ui/shared/ErrorHandling.h"
#include "ui/shared/Guide.h"
#include "ui_Recover.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace glyvern {

namespace {

// The columns of Stores in Recover.ui.
enum Column { FileColumn, FolderColumn, KeptColumn, ChangesColumn, NoteColumn, ColumnCount };

// Each row's index in the stores given, and whether its store can be recovered.
constexpr int IndexRole = Qt::UserRole;
constexpr int ProblemRole = Qt::UserRole + 1;

// A folder column wider than this elides the middle of the path; the whole shows as a tip.
constexpr int MaxFolderWidth = 170;

// Elides the notes at their end, and greys the rows of stores that cannot be recovered, selected or
// not, while leaving them selectable so that they can be discarded or left.
class GreyedRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // A path keeps both ends; a note its start.
        if (index.column() == NoteColumn)
            option->textElideMode = Qt::ElideRight;
        if (!index.data(ProblemRole).toBool())
            return;
        const QPalette normal = option->palette;
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
            option->palette.setBrush(role, normal.brush(QPalette::Disabled, role));
    }
};

QString changes(const LeftStore& store) {
    QStringList parts;
    if (store.glyphs > 0)
        parts << TfrmRecover::tr("%n glyphs", nullptr, store.glyphs);
    if (store.headers > 0)
        parts << TfrmRecover::tr("%n header bytes", nullptr, store.headers);
    if (parts.isEmpty() && store.problem.isEmpty())
        return TfrmRecover::tr("none");
    return parts.join(QStringLiteral(", "));
}

QString note(const LeftStore& store) {
    if (!store.problem.isEmpty())
        return store.problem;
    QStringList notes;
    if (store.originalChanged)
        notes << TfrmRecover::tr("The original file has changed since");
    if (store.old)
        notes << TfrmRecover::tr("Over 30 days old: Later keeps it only until the next start");
    return notes.join(QStringLiteral("; "));
}

QString keptAt(const LeftStore& store) {
    if (!store.written.isValid())
        return TfrmRecover::tr("unknown");
    return QLocale().toString(store.written.toLocalTime(), QLocale::ShortFormat);
}

bool recoverable(const QTreeWidgetItem* item) {
    return !item->data(0, ProblemRole).toBool();
}

size_t storeIndex(const QTreeWidgetItem* item) {
    return item->data(0, IndexRole).toULongLong();
}

} // namespace

TfrmRecover::TfrmRecover(std::vector<LeftStore> stores, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmRecover>()), stores_(std::move(stores)),
      decided_(stores_.size()) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("recovery"));
    ui->Stores->setItemDelegate(new GreyedRows(ui->Stores));
    for (size_t i = 0; i < stores_.size(); ++i)
        addRow(i);
    for (int column : {FileColumn, FolderColumn, KeptColumn, ChangesColumn})
        ui->Stores->resizeColumnToContents(column);
    if (ui->Stores->columnWidth(FolderColumn) > MaxFolderWidth)
        ui->Stores->setColumnWidth(FolderColumn, MaxFolderWidth);
    ui->Stores->selectAll();
    if (!stores_.empty()) // the keyboard's place, so that Down takes the second row
        ui->Stores->setCurrentItem(ui->Stores->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    ui->Stores->setFocus();

    const std::pair<QPushButton*, Choice> buttons[] = {
        {ui->Recover, Choice::Recover}, {ui->Discard, Choice::Discard}, {ui->Later, Choice::Later}};
    for (const auto& [button, choice] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, choice = choice] { runHandler([&] { decide(choice); }); });
    connectHandler(ui->Stores, &QTreeWidget::itemSelectionChanged, this,
                   &TfrmRecover::refreshButtons);
    refreshButtons();
}

TfrmRecover::~TfrmRecover() = default;

void TfrmRecover::addRow(size_t index) {
    const LeftStore& store = stores_[index];
    const QFileInfo file(store.originalPath);
    auto* item = new QTreeWidgetItem(ui->Stores);
    item->setText(FileColumn, store.originalPath.isEmpty() ? tr("unknown") : file.fileName());
    item->setText(FolderColumn, QDir::toNativeSeparators(file.absolutePath()));
    item->setText(KeptColumn, keptAt(store));
    item->setText(ChangesColumn, changes(store));
    item->setText(NoteColumn, note(store));
    item->setToolTip(FileColumn, QDir::toNativeSeparators(store.originalPath));
    item->setToolTip(FolderColumn, item->text(FolderColumn));
    item->setToolTip(NoteColumn, item->text(NoteColumn));
    item->setData(0, IndexRole, static_cast<qulonglong>(index));
    item->setData(0, ProblemRole, !store.problem.isEmpty());
    for (int column = 1; column < ColumnCount; ++column)
        item->setData(column, ProblemRole, !store.problem.isEmpty());
}

// The rows a button acts on: those selected, or the only one.
std::vector<QTreeWidgetItem*> TfrmRecover::targets() const {
    std::vector<QTreeWidgetItem*> rows;
    for (int i = 0; i < ui->Stores->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->Stores->topLevelItem(i);
        if (item->isSelected() || ui->Stores->topLevelItemCount() == 1)
            rows.push_back(item);
    }
    return rows;
}

void TfrmRecover::decide(Choice choice) {
    int next = -1;
    for (QTreeWidgetItem* item : targets()) {
        if (choice == Choice::Recover && !recoverable(item))
            continue;
        const int row = ui->Stores->indexOfTopLevelItem(item);
        next = next < 0 ? row : std::min(next, row);
        decided_[storeIndex(item)] = choice;
        delete item;
    }
    const int left = ui->Stores->topLevelItemCount();
    if (left == 0) {
        accept();
        return;
    }
    // The row after those handled (a single one, so that a second press never takes more than
    // the person sees), and the list has the focus again, so Enter is Recover once more.
    if (next >= 0)
        ui->Stores->setCurrentItem(ui->Stores->topLevelItem(std::min(next, left - 1)));
    ui->Stores->setFocus();
    refreshButtons();
}

void TfrmRecover::refreshButtons() {
    const std::vector<QTreeWidgetItem*> rows = targets();
    ui->Recover->setEnabled(std::any_of(rows.begin(), rows.end(), recoverable));
    ui->Discard->setEnabled(!rows.empty());
    ui->Later->setEnabled(!rows.empty());
}

std::vector<std::pair<LeftStore, TfrmRecover::Choice>> TfrmRecover::choices() const {
    std::vector<std::pair<LeftStore, Choice>> result;
    result.reserve(stores_.size());
    for (size_t i = 0; i < stores_.size(); ++i)
        result.emplace_back(stores_[i], decided_[i].value_or(Choice::Later));
    return result;
}

} // namespace glyvern
