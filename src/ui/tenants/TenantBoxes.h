#pragma once
#include "ledger/tenants/Tenants.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class TNotifyByBox;

// The boxes of a tenant's own fields, which the tenant wizard and the fast
// editor both show.
struct TenantBoxes
{
    QLineEdit* firstName = nullptr;
    QLineEdit* lastName = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* payRef = nullptr;
    TNotifyByBox* notifyBy = nullptr;
    QLineEdit* notifyBefore = nullptr;
    QCheckBox* sendHtml = nullptr;
    QDateEdit* moveIn = nullptr;
    QDateEdit* moveOut = nullptr;
};

// Shows `row` in the boxes; TenantRow{} empties them.
void ShowTenantIn(const TenantBoxes& boxes, const TenantRow& row);

// The tenant the boxes hold under `id`.
TenantRow TenantRowIn(const TenantBoxes& boxes, const QString& id);
