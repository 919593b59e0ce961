#include "MoneyEdit.h"

#include "ledger/common/Refusal.h"

#include <QValidator>

namespace {

// Keeps out what no amount is written with (letters, a minus sign), as a
// spin box would; whether the marks make sense is the reading's to say.
class AmountCharacters : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        const QLocale place = MoneyLocale();
        QString rest = text;
        // The symbol the box shows (the books' currency), and the place's own.
        for (const QString& symbol : {MoneySymbol(), place.currencySymbol()})
            if (!symbol.isEmpty())
                rest.remove(symbol);
        for (const QChar c : rest)
            if (!c.isDigit() && c != '.' && c != ',' && !c.isSpace() && !place.groupSeparator().contains(c)
                && !place.decimalPoint().contains(c))
                return Invalid;
        return Acceptable;
    }
};

// The place's number without grouping: "1234.50", "1234,50".
QString plainNumber(double value, int decimals)
{
    QLocale place = MoneyLocale();
    place.setNumberOptions(QLocale::OmitGroupSeparator);
    return place.toString(value, 'f', decimals);
}

} // namespace

MoneyEdit::MoneyEdit(const QString& name, QWidget* parent, Kind kind) : QLineEdit(parent), m_kind(kind)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    setValidator(new AmountCharacters(this));
    setFixedWidth(kind == Kind::Currency ? 130 : 110);
    connect(this, &QLineEdit::editingFinished, this, &MoneyEdit::tidy);
}

Money MoneyEdit::amount(const QString& caption) const
{
    return RequireTypedMoney(text(), caption);
}

std::optional<Money> MoneyEdit::typedAmount() const
{
    try {
        return amount({});
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

void MoneyEdit::setAmount(Money amount)
{
    setText(m_kind == Kind::Currency ? FormatMoney(amount) : plainNumber(amount.toDouble(), 2));
}

double MoneyEdit::rate(const QString& caption) const
{
    return RequireTypedRate(text(), caption);
}

std::optional<double> MoneyEdit::typedRate() const
{
    try {
        return rate({});
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

void MoneyEdit::setRate(double rate)
{
    // Two decimals at least, more as the rate has them ("3.3333").
    QString shown = plainNumber(rate, 4);
    for (int extra = 2; extra > 0 && shown.endsWith('0'); --extra)
        shown.chop(1);
    setText(shown);
}

void MoneyEdit::tidy()
{
    if (text().trimmed().isEmpty())
        return;
    // A text that is no amount is left as typed: storing it says why it is refused.
    if (m_kind == Kind::Rate) {
        if (const std::optional<double> typed = typedRate())
            setRate(*typed);
    } else if (const std::optional<Money> typed = typedAmount()) {
        setAmount(*typed);
    }
}
