#pragma once

#include <functional>

class QDialog;

namespace glyvern {

// Runs a dialog modally and returns its result code.
using ModalRunner = std::function<int(QDialog&)>;

// Every modal dialog, question and error box of the program is run through here, so that a
// test can answer them without a person. Runs dialog with QDialog::exec unless a runner is
// installed.
int execModal(QDialog& dialog);

// Installs runner in place of QDialog::exec (an empty runner restores exec) and returns the
// one it replaces.
ModalRunner setModalRunner(ModalRunner runner);

} // namespace glyvern
