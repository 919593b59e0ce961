#include "DateBox.h"

#include <QDateEdit>

QDateEdit* MakeDateBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    if (!caption.isEmpty())
        box->setAccessibleName(caption);
    box->setCalendarPopup(true);
    box->setDisplayFormat("MM/dd/yyyy");
    return box;
}
