#include "TNotifyByBox.h"

#include "ledger/tenants/Tenants.h"
#include "ui/shell/ListFormat.h"

// Each choice shows in the language of the desk and keeps the word the books
// store as its data.
TNotifyByBox::TNotifyByBox(QWidget* parent) : QComboBox(parent)
{
    for (const QString& choice : NotifyByChoices())
        addItem(StoredWordShown(choice), choice);
    setCurrentIndex(-1);
}

void TNotifyByBox::setValue(const QString& stored)
{
    // Only the choices stay: a former tenant's own text goes with it.
    while (count() > NotifyByChoices().size())
        removeItem(count() - 1);
    if (!stored.isEmpty() && findData(stored) < 0)
        addItem(stored, stored);
    setCurrentIndex(stored.isEmpty() ? -1 : findData(stored));
}

QString TNotifyByBox::value() const
{
    return currentIndex() >= 0 ? currentData().toString() : QString();
}
