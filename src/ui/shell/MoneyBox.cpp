/*
 * Builds spin boxes for money that take up to four decimals but show two when the extra digits are
 * zeros. Their value is read as whole cents through RequireWholeCents.
 */
#include "MoneyBox.h"

#include "ledger/Refusal.h"

#include <QDoubleSpinBox>

namespace {

constexpr int TypedDecimals = 4;

class MoneySpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    // Whole cents show two decimals; more is shown as typed.
    QString textFromValue(double value) const override
    {
        // 1234.5 gives "1234.5000"; the loop chops two zeros, leaving "1234.50". 3.125 gives
        // "3.1250"; one zero is chopped, leaving "3.125".
        QString text = locale().toString(value, 'f', TypedDecimals);
        const QString point = locale().decimalPoint();
        const int decimals = text.size() - text.lastIndexOf(point) - point.size();
        for (int extra = decimals - 2; extra > 0 && text.endsWith('0'); --extra)
            text.chop(1);
        // The locale puts group separators in by default, so they are removed unless the box is
        // set to show them.
        if (!isGroupSeparatorShown())
            text.remove(locale().groupSeparator());
        return text;
    }
};

} // namespace

QDoubleSpinBox* MakeMoneyBox(const QString& name, QWidget* parent, bool currency)
{
    auto* box = new MoneySpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(TypedDecimals);
    box->setRange(0, MaxMoney.toDouble());
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(110);
    if (currency) {
        const QLocale locale = MoneyLocale();
        box->setLocale(locale);
        box->setPrefix(locale.currencySymbol());
        box->setGroupSeparatorShown(true);
        box->setFixedWidth(130);
    }
    return box;
}

Money MoneyIn(const QDoubleSpinBox* box, const QString& caption)
{
    return RequireWholeCents(box->value(), caption);
}

void ShowMoney(QDoubleSpinBox* box, Money amount)
{
    box->setValue(amount.toDouble());
}
