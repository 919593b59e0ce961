#pragma once
#include "ledger/deposit/DepositWrites.h"
#include "store/RawStatement.h"

#include <QDate>
#include <vector>

// One item charged to a tenant: a month of a private bill, or a tenant's part
// of an entered general bill.
struct Charge
{
    QString TenantID;
    QString BillID;
    Money Amount;
    bool Shared = false; // a share of a divided general bill
    QDate DateDue;
    qint64 EntryNo = 0; // the billentry divided, 0 for a private bill
    // The day it is posted (invalid: today; an entered bill's items: the day
    // it was entered). Posted after its due day, its late fee counts from then.
    QDate Posted;
};

// Writes items and pays each from its tenant's deposit as far as the deposit
// reaches ("Pay bill : <BillID>"); an item closes when it is paid whole. The tenant's stored balance drops by the charges at once (what the
// deposit pays moves inside the balance), so no recalculation is needed. The
// one rule behind the posting of private bills and the division of general
// bills; the statements are prepared once for a whole run.
class ItemCharger
{
public:
    explicit ItemCharger(Store& store);
    void charge(const Charge& item);
    // Several items of one tenant, in the order given: the deposit pays the
    // first ones first.
    void charge(const QString& tenantId, const std::vector<Charge>& items);

private:
    void insert(const Charge& item, Money paid);

    Store& m_store;
    DepositWriter m_deposits;
    RawStatement m_insert;
    RawStatement m_balance;
};
