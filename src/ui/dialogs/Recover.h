#pragma once

#include "document/recovery_store.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTreeWidgetItem;

namespace Ui {
class TfrmRecover;
}

namespace glyvern {

// The dialog shown at start when a run that died left recovery stores: one row per store, and
// Recover (the default button), Discard and Later acting on the selected rows (or on the only
// one), each taking the rows it handles off the list. The dialog closes itself once the list is
// empty; closed before, whatever is left stays for next time. A store with a problem is greyed
// and cannot be recovered, only discarded or left. All rows start selected, so Enter recovers
// every store that can be.
class TfrmRecover : public QDialog {
    Q_OBJECT

public:
    enum class Choice { Recover, Discard, Later };

    explicit TfrmRecover(std::vector<LeftStore> stores, QWidget* parent = nullptr);
    ~TfrmRecover() override;

    // Every store in the order given, with what was chosen for it; Later for those not decided.
    std::vector<std::pair<LeftStore, Choice>> choices() const;

    std::unique_ptr<Ui::TfrmRecover> ui;

private:
    void addRow(size_t index);
    std::vector<QTreeWidgetItem*> targets() const;
    void decide(Choice choice);
    void refreshButtons();

    std::vector<LeftStore> stores_;
    std::vector<std::optional<Choice>> decided_;
};

} // namespace glyvern
