#pragma once
#include <functional>

class QDialog;

// Runs a window modally and returns its result. A window that opens another
// window runs it through here, so that a GUI test can replace the runner,
// look at the window it was given and drive it instead of blocking in the
// window's own event loop.
int RunModal(QDialog& window);

using ModalRunner = std::function<int(QDialog&)>;
// Installs a runner and returns the one it replaces; an empty runner goes
// back to QDialog::exec.
ModalRunner SetModalRunner(ModalRunner runner);
