#include "ui/shared/UndoActions.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>

namespace glyvern {

UndoActions::UndoActions(QUndoStack& stack, QObject* parent)
    : QObject(parent), stack_(stack), undo_(new QAction(this)), redo_(new QAction(this)) {
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undo_->setEnabled(stack.canUndo());
    redo_->setEnabled(stack.canRedo());
    connect(undo_, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, this, &UndoActions::retranslate);
    connect(&stack, &QUndoStack::redoTextChanged, this, &UndoActions::retranslate);
    retranslate();
}

void UndoActions::retranslate() {
    const QString undo = stack_.undoText();
    const QString redo = stack_.redoText();
    //: %1 is the name of the step it undoes, as the texts naming undo steps put it ("Cut 'A'",
    //: "Bold on 3 glyphs from 'A'", "Render set from font"): with those it makes one phrase, by a
    //: colon here or by names in the form this verb takes
    const QString undoStep = tr("&Undo %1");
    //: %1 is the name of the step it redoes, as the texts naming undo steps put it ("Cut 'A'",
    //: "Bold on 3 glyphs from 'A'", "Render set from font"): with those it makes one phrase, by a
    //: colon here or by names in the form this verb takes
    const QString redoStep = tr("&Redo %1");
    undo_->setText(undo.isEmpty() ? tr("&Undo") : undoStep.arg(undo));
    redo_->setText(redo.isEmpty() ? tr("&Redo") : redoStep.arg(redo));
}

QAction* UndoActions::enabledFor(const QKeySequence& key) const {
    for (QAction* action : {undo_, redo_})
        if (action->isEnabled() && action->shortcuts().contains(key))
            return action;
    return nullptr;
}

} // namespace glyvern
