#pragma once
#include "ledger/common/Money.h"

#include <QLineEdit>
#include <optional>

// The box every window types an amount of money into. The text is read in
// the way of the place money is shown in (MoneyLocale(), ReadLocalNumber):
// its decimal mark, the other usual mark only where it can not be a
// thousands separator ("100.50" in a German place is 100,50), thousands
// grouped by threes. A text that could be read two ways is refused in words
// that name it, never guessed at. Leaving the box shows the amount as the
// place writes it. Only what an amount is written with can be typed: digits,
// the two marks, spaces and the currency symbol. Right-aligned, without spin
// buttons.
class MoneyEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum class Kind {
        Amount,   // whole cents, shown "1234.50"
        Currency, // the same, shown as the windows show money ("$1,234.50")
        Rate,     // a late fee: an amount, or a percentage with up to four decimals
    };
    MoneyEdit(const QString& name, QWidget* parent, Kind kind = Kind::Amount);

    // The amount typed, 0 when the box is empty. Refused (a Refusal naming
    // `caption` and the text, as the ledger words it) when it is no amount.
    Money amount(const QString& caption) const;
    // The same without a refusal: none when the text is no amount.
    std::optional<Money> typedAmount() const;
    void setAmount(Money amount);

    // A rate box's value, 0 when empty, refused alike.
    double rate(const QString& caption) const;
    std::optional<double> typedRate() const;
    void setRate(double rate);

private:
    // The text as the place writes the amount typed; a text that is no
    // amount stays as typed, for the refusal to name.
    void tidy();

    Kind m_kind;
};
