#pragma once
#include "bank/StatementLimits.h"
#include "ledger/bank/BankStatement.h"

// Reads an OFX 1 (SGML), OFX 2 (XML) or QFX statement: every transaction
// with its account and FITID as the file gives them, its day as DTPOSTED
// writes it (whatever the computer's time zone) and its amount as TRNAMT
// writes it. Tags a bank adds are passed over, and so are end tags it left
// out. A file that is not OFX, a transaction without a FITID, a date or an
// amount, or with one that is not as the format writes it, is refused
// (Refusal) naming each line and the value. LibOFX must read the same
// transactions within `limits.parseSeconds`, or the file is refused.
BankStatement ReadOfxStatement(const QString& path, const StatementLimits& limits);
