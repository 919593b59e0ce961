/*
 * Copies a tenant between a TenantBoxes set and a TenantRow, both ways: TenantRowIn reads every
 * box and ShowTenantIn writes every box. Both must cover the same fields, since the wizard
 * compares the row it reads back with the row it showed.
 */
#include "TenantBoxes.h"

#include "TNotifyByBox.h"
#include "ui/shell/DateBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

TenantRow TenantRowIn(const TenantBoxes& boxes, const QString& id)
{
    TenantRow row;
    row.ID = id;
    row.FirstName = boxes.firstName->text();
    row.LastName = boxes.lastName->text();
    row.Email = boxes.email->text();
    row.PayRef = boxes.payRef->text();
    row.NotifyBy = boxes.notifyBy->value();
    // An empty box leaves NotifyBefore unset rather than zero, and ShowTenantIn turns an unset
    // value back into empty text, so the difference survives the round trip.
    if (!boxes.notifyBefore->text().isEmpty())
        row.NotifyBefore = boxes.notifyBefore->text().toInt();
    row.SendHTML = boxes.sendHtml->isChecked();
    row.MoveIn = OptionalDateIn(boxes.moveIn);
    row.MoveOut = OptionalDateIn(boxes.moveOut);
    return row;
}

void ShowTenantIn(const TenantBoxes& boxes, const TenantRow& row)
{
    boxes.firstName->setText(row.FirstName);
    boxes.lastName->setText(row.LastName);
    boxes.email->setText(row.Email);
    boxes.payRef->setText(row.PayRef);
    boxes.notifyBy->setValue(row.NotifyBy);
    boxes.sendHtml->setChecked(row.SendHTML);
    boxes.notifyBefore->setText(row.NotifyBefore ? QString::number(*row.NotifyBefore) : QString());
    ShowOptionalDate(boxes.moveIn, row.MoveIn);
    ShowOptionalDate(boxes.moveOut, row.MoveOut);
}
