#include "ui/shared/Modal.h"

#include <QDialog>

#include <utility>

namespace glyvern {

namespace {

ModalRunner& installedRunner() {
    static ModalRunner runner;
    return runner;
}

} // namespace

int execModal(QDialog& dialog) {
    // A copy, so a runner that replaces itself while it runs stays alive until it returns.
    const ModalRunner runner = installedRunner();
    return runner ? runner(dialog) : dialog.exec();
}

ModalRunner setModalRunner(ModalRunner runner) {
    return std::exchange(installedRunner(), std::move(runner));
}

} // namespace glyvern
