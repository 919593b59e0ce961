#pragma once
#include "ledger/Money.h"

#include <QString>

class QDoubleSpinBox;
class QWidget;

// A box for an amount of money: from 0 to the largest amount the ledger
// takes, typed without spin buttons, right-aligned, two decimals shown. It
// takes up to four decimals as typed, so that an amount that is not whole
// cents (or a percentage rate with its decimals) reaches the check that
// answers it in the windows' words (MoneyIn) instead of losing the digit.
// With `currency` it shows the amount as the windows show money ("$1,234.50").
QDoubleSpinBox* MakeMoneyBox(const QString& name, QWidget* parent, bool currency = false);

// The amount in a money box. Refused (a Refusal naming `caption`, as the
// command line refuses it) when it is not a whole number of cents.
Money MoneyIn(const QDoubleSpinBox* box, const QString& caption);
// Shows an amount in a money box.
void ShowMoney(QDoubleSpinBox* box, Money amount);
