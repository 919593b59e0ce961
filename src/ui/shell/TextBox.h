#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// A one-line text box of a fixed width, named for tests and for screen
// readers. No length limit of its own: a text too long is refused by the
// ledger, naming the field, rather than cut off unseen.
QLineEdit* MakeTextBox(const QString& name, const QString& caption, int width, QWidget* parent);
