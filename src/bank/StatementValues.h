#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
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

// The bad lines of a file, each named with its line and what is wrong, so
// that one refusal names them all: a hostile file's thousands are named up
// to a count, then counted.
class LineFaults
{
public:
    explicit LineFaults(const QString& fileName) : m_fileName(fileName) {}
    void add(int line, const QString& what);
    int count() const { return m_count; }
    // Refuses the file (Refusal) when a line was bad.
    void refuseAny() const;

private:
    QString m_fileName;
    QStringList m_named;
    int m_count = 0;
};
