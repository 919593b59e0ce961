#include "MoneyBox.h"

#include "ledger/Money.h"
#include "ledger/Refusal.h"

#include <QDoubleSpinBox>

QDoubleSpinBox* MakeMoneyBox(const QString& name, QWidget* parent, bool currency)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    box->setRange(0, MaxMoney);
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
