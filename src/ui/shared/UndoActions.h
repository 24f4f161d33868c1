#pragma once

#include <QObject>

class QAction;
class QKeySequence;
class QUndoStack;

namespace glyvern {

// Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) over a stack, enabled as the stack allows and
// named for the step they take: "&Undo Paste into 'A'". Made here rather than by the stack, whose
// own actions keep the words they were made with. The owner places them in its menu and calls
// retranslate when the language changes.
class UndoActions : public QObject {
    Q_OBJECT

public:
    UndoActions(QUndoStack& stack, QObject* parent);

    QAction* undo() const { return undo_; }
    QAction* redo() const { return redo_; }

    // The texts in the language of the moment.
    void retranslate();
    // The one of the two, if enabled, that key is a shortcut of.
    QAction* enabledFor(const QKeySequence& key) const;

private:
    QUndoStack& stack_;
    QAction* undo_;
    QAction* redo_;
};

} // namespace glyvern
