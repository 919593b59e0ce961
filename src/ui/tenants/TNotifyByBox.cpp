#include "TNotifyByBox.h"

#include "ledger/tenants/Tenants.h"

TNotifyByBox::TNotifyByBox(QWidget* parent) : QComboBox(parent)
{
    addItems(NotifyByChoices());
    setCurrentIndex(-1);
}

void TNotifyByBox::setValue(const QString& stored)
{
    // Only the choices stay: a former tenant's own text goes with it.
    while (count() > NotifyByChoices().size())
        removeItem(count() - 1);
    if (!stored.isEmpty() && findText(stored) < 0)
        addItem(stored);
    setCurrentIndex(stored.isEmpty() ? -1 : findText(stored));
}

QString TNotifyByBox::value() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}
