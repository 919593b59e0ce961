#pragma once
#include "ledger/bank/BankStatement.h"

// Reads an OFX 1 (SGML), OFX 2 (XML) or QFX statement. A file that is not
// one, or a transaction without a date or an amount, is refused (Refusal)
// with the line and the reason.
BankStatement ReadOfxStatement(const QString& path);
