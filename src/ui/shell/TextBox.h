#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// A one-line text box of a fixed width, named for tests and for screen
// readers. No length limit of its own (see LimitToColumn).
QLineEdit* MakeTextBox(const QString& name, const QString& caption, int width, QWidget* parent);

// Makes `box` hold no more than the column `table`.`column` takes: typing
// stops at its width, and a paste that would pass it is not taken and says so
// in the ledger's words ("Note can not be longer than 50 characters"). A
// longer text put there by the program can still be shortened.
void LimitToColumn(QLineEdit* box, const QString& table, const QString& column, const QString& caption);
