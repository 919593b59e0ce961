#pragma once
#include <QString>

class QDoubleSpinBox;
class QWidget;

// A box for an amount of money: two decimals, from 0 to the largest amount
// the ledger takes, typed without spin buttons, right-aligned. With
// `currency` it shows the amount as the windows show money ("$1,234.50").
QDoubleSpinBox* MakeMoneyBox(const QString& name, QWidget* parent, bool currency = false);
