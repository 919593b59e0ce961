#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <optional>
#include <stdexcept>

// A mistake in how the command line was written (exit code 2).
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// IntegerOrEmpty: a whole number, or an empty value that clears the field.
// Money: a number, read as whole cents when the command runs (money()).
// File: the name of a file to write, never empty.
// NameAndMoney: two words, a name and an amount ("--deduct Cleaning 80"),
// kept one after the other among the option's values.
enum class ValueKind { Text, Number, Money, Integer, IntegerOrEmpty, Date, YesNo, Flag, File, NameAndMoney };

// An option of a command, or one of its arguments (then `name` is the word
// its usage shows, such as "TENANT").
struct OptionDef
{
    QString name; // without the leading "--"
    ValueKind kind = ValueKind::Text;
    bool repeatable = false;
    // For a value that names a row (a tenant, a bill): the words that refuse
    // it blank (exit 1), before anything runs; blank would name none, or all.
    QString blank = {};
    // For the help: the value's name in the usage ("S", "DATE"; none for a
    // flag or an argument) and what the option or argument is.
    QString value = {};
    QString help = {};
};

// Refuses `value` with `def.blank` when it is blank and the definition says so.
void RefuseBlank(const OptionDef& def, const QString& value);

// The options and positional arguments of one command. Values are checked
// while parsing, before anything runs: numbers must be finite, dates must exist.
class Args
{
public:
    Args(const QStringList& words, const std::vector<OptionDef>& options, int minPositional, int maxPositional);

    const QStringList& positional() const { return m_positional; }
    bool has(const QString& name) const { return m_values.contains(name); }
    QString text(const QString& name, const QString& fallback = {}) const;
    QStringList all(const QString& name) const { return m_values.value(name); }

    std::optional<QString> optText(const QString& name) const;
    std::optional<double> optNumber(const QString& name) const;
    // A Money option that was given, refused (naming `caption`) as the
    // windows refuse it when it has more than two decimals or is too large.
    std::optional<Money> optMoney(const QString& name, const QString& caption) const;
    std::optional<int> optInteger(const QString& name) const;
    // An IntegerOrEmpty option that was given: its number, or none when empty.
    std::optional<int> integerOrEmpty(const QString& name) const;
    std::optional<QDate> optDate(const QString& name) const;
    // A date of a bill, a payment or an entry: refused (naming `caption`)
    // when it is more than a year from today, unless --any-date is given.
    std::optional<QDate> optNearDate(const QString& name, const QString& caption) const;
    // "yes"/"no" in any letter case (checked when the words are read).
    std::optional<bool> optYesNo(const QString& name) const;

    static double number(const QString& word, const QString& what);
    // A word that must be an amount of money: not a number is a usage error;
    // more than two decimals, or too large, is refused with the windows' words.
    static Money money(const QString& word, const QString& what, const QString& caption);
    static int integer(const QString& word, const QString& what);
    static QDate date(const QString& word, const QString& what);

private:
    QStringList m_positional;
    QMap<QString, QStringList> m_values;
};
