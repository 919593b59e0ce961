/*
 * Runs modal dialogs through a replaceable runner, or through exec when none is set.
 */
#include "ModalRun.h"

#include <QDialog>

namespace {
ModalRunner runner;
} // namespace

int RunModal(QDialog& window)
{
    return runner ? runner(window) : window.exec();
}

ModalRunner SetModalRunner(ModalRunner next)
{
    std::swap(runner, next);
    return next;
}
