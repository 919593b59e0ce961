/*
 * Parses one command's words into positional arguments and option values, checking each value
 * against its declared kind before any command runs, and keeps them as text. The typed getters
 * read that text again through the same static readers (number, integer, date, money). These throw
 * UsageError for a malformed word, or Refusal for money the windows would refuse, so a getter on a
 * value that was already checked mostly just converts it.
 */
#include "Args.h"

#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QLocale>
#include <cmath>

Args::Args(const QStringList& words, const std::vector<OptionDef>& options, int minPositional, int maxPositional)
{
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // Any word that does not start with "--" is positional, and so is a bare "--" itself.
        // Parsing goes on after it, so later option words are still read as options.
        if (!word.startsWith("--") || word == "--") {
            m_positional << word;
            continue;
        }
        QString name = word.mid(2);
        std::optional<QString> inlineValue;
        // Both "--amount=5" and "--amount 5" are accepted. With '=', the value is everything after
        // the first '=', and it may be empty.
        if (const int eq = name.indexOf('='); eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name = name.left(eq);
        }
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const OptionDef& o) { return o.name == name; });
        if (option == options.end())
            throw UsageError(QString("unknown option --%1").arg(name));
        // A repeatable option appends each value to its list; any other option, flag or not, is
        // refused when given a second time.
        if (m_values.contains(name) && !option->repeatable)
            throw UsageError(QString("option --%1 given twice").arg(name));
        if (option->kind == ValueKind::Flag) {
            if (inlineValue)
                throw UsageError(QString("option --%1 takes no value").arg(name));
            // A flag has no value: operator[] creates an empty list so that has() reports it.
            m_values[name];
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= words.size())
                throw UsageError(QString("option --%1 needs a value").arg(name));
            // The next word is taken as the value even when it starts with "--", so "--status
            // --type" gives status the value "--type".
            inlineValue = words[++i];
        }
        switch (option->kind) {
        case ValueKind::Number:
        case ValueKind::Money: number(*inlineValue, "--" + name); break;
        case ValueKind::Integer: integer(*inlineValue, "--" + name); break;
        case ValueKind::IntegerOrEmpty:
            if (!inlineValue->trimmed().isEmpty())
                integer(*inlineValue, "--" + name);
            break;
        case ValueKind::Date: date(*inlineValue, "--" + name); break;
        case ValueKind::YesNo:
            if (inlineValue->trimmed().toLower() != "yes" && inlineValue->trimmed().toLower() != "no")
                throw UsageError(QString("--%1 must be yes or no").arg(name));
            break;
        case ValueKind::File:
            if (inlineValue->trimmed().isEmpty())
                throw UsageError(QString("--%1 needs a file name").arg(name));
            break;
        case ValueKind::NameAndMoney:
            // The name is the value just read and the amount is the following word. The amount is
            // only checked here and is appended after the name below, so "--deduct Cleaning 80"
            // stores ["Cleaning", "80"] and moves i past both words.
            if (i + 1 >= words.size())
                throw UsageError(QString("option --%1 needs a name and an amount").arg(name));
            number(words[i + 1], "--" + name);
            break;
        case ValueKind::Text:
        case ValueKind::Flag: break;
        }
        RefuseBlank(*option, *inlineValue);
        m_values[name] << *inlineValue;
        if (option->kind == ValueKind::NameAndMoney)
            m_values[name] << words[++i];
    }
    // A maxPositional below zero allows any number of positional arguments; when there are too
    // many, the first one beyond the limit is named.
    if (m_positional.size() < minPositional)
        throw UsageError("missing argument");
    if (maxPositional >= 0 && m_positional.size() > maxPositional)
        throw UsageError(QString("unexpected argument '%1'").arg(m_positional.value(maxPositional)));
}

void RefuseBlank(const OptionDef& def, const QString& value)
{
    if (!def.blank.isEmpty() && value.trimmed().isEmpty())
        throw Refusal(
            Words::tr(def.blank.toUtf8().constData())); // the texts are marked where the ledger refuses the same
}

QString Args::text(const QString& name, const QString& fallback) const
{
    // Returns only the first value of a repeatable option. A flag, whose list is empty, yields an
    // empty string, not the fallback.
    return m_values.contains(name) ? m_values.value(name).value(0) : fallback;
}

std::optional<QString> Args::optText(const QString& name) const
{
    if (!has(name))
        return std::nullopt;
    return text(name);
}

std::optional<double> Args::optNumber(const QString& name) const
{
    if (!has(name))
        return std::nullopt;
    return number(text(name), "--" + name);
}

std::optional<Money> Args::optMoney(const QString& name, const QString& caption) const
{
    if (!has(name))
        return std::nullopt;
    return money(text(name), "--" + name, caption);
}

std::optional<int> Args::optInteger(const QString& name) const
{
    if (!has(name))
        return std::nullopt;
    return integer(text(name), "--" + name);
}

std::optional<QDate> Args::optDate(const QString& name) const
{
    if (!has(name))
        return std::nullopt;
    return date(text(name), "--" + name);
}

std::optional<QDate> Args::optNearDate(const QString& name, const QString& caption) const
{
    const std::optional<QDate> day = optDate(name);
    if (day)
        RequireNearDate(*day, caption, has("any-date"));
    return day;
}

std::optional<bool> Args::optYesNo(const QString& name) const
{
    if (!has(name))
        return std::nullopt;
    // Any word other than "yes" reads as false; for a YesNo option, the constructor has already
    // refused any other word.
    return text(name).trimmed().toLower() == "yes";
}

std::optional<int> Args::integerOrEmpty(const QString& name) const
{
    if (text(name).trimmed().isEmpty())
        return std::nullopt;
    return integer(text(name), "--" + name);
}

double Args::number(const QString& word, const QString& what)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(word, &ok);
    if (!ok || !std::isfinite(v))
        throw UsageError(QString("%1: '%2' is not a number").arg(what, word));
    return v;
}

Money Args::money(const QString& word, const QString& what, const QString& caption)
{
    const ParsedMoney parsed = ParseMoney(word);
    switch (parsed.status) {
    case ParsedMoney::Ok: return parsed.amount;
    case ParsedMoney::TooManyDecimals: throw Refusal(RefusalText::tooManyDecimals(caption));
    case ParsedMoney::TooLarge: throw Refusal(RefusalText::aboveMoneyLimit(caption));
    case ParsedMoney::NotANumber:
    case ParsedMoney::Unclear: break;
    }
    // Only reached for words ParseMoney could not read. number() throws with its own message when
    // the word is no number at all; a word it does read still ends in the usage error below.
    number(word, what); // says why it is no number
    throw UsageError(QString("%1: '%2' is not a number").arg(what, word));
}

int Args::integer(const QString& word, const QString& what)
{
    bool ok = false;
    const int v = QLocale::c().toInt(word, &ok);
    if (!ok)
        throw UsageError(QString("%1: '%2' is not a whole number").arg(what, word));
    return v;
}

QDate Args::date(const QString& word, const QString& what)
{
    const QDate d = Clock::parseDate(word);
    if (!d.isValid())
        throw UsageError(QString("%1: '%2' is not a date (YYYY-MM-DD)").arg(what, word));
    return d;
}
