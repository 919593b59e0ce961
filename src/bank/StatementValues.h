#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <optional>

// The values of a statement line read as the bank wrote them, or not at all:
// a value read leniently (a date that does not exist moved on, digits taken
// up to a stray letter) would post money nobody paid.

// A CSV amount: "1,234.56", "1.234,56" (decimalComma), "-12", "€ 5,00",
// "12.50-" or "(12.50)" for money out. Grouping marks must group threes;
// more than two decimals that are not zeros is no amount.
std::optional<Money> CsvAmount(QString text, bool decimalComma);
// An OFX TRNAMT: "-120.50", "+5", "-.50", "120,50" (a comma as the decimal mark).
std::optional<Money> OfxAmount(const QString& text);
// The day of an OFX DTPOSTED, as written: YYYYMMDD, then the time and the
// zone ("20260403120000.000[-5:EST]"), which do not move the day.
std::optional<QDate> OfxDay(const QString& text);
