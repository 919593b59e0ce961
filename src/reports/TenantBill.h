#pragma once
#include <QDate>
#include <QString>
#include <vector>

class Store;

// One line of a tenant's bill: an open item with what is still owed on it.
struct BillLine
{
    QString BillID;
    QString Description; // the bill type's; empty for a private bill or an unknown code
    double Amount = 0;   // outstanding: Amount - AmtPaid
    QDate DateDue;
    double LateFee = 0; // outstanding: LateFee - LFPaid
    bool Shared = false;
};

// A tenant's bill as delivered: the tenant's open items, what the tenant
// holds (balance and deposit) and the landlord's note on bills.
struct TenantBill
{
    QString TenantID;
    QString FirstName;
    QString LastName;
    QString Email;
    QString NotifyBy;
    int NotifyBefore = 0; // days of notice before a due date
    bool SendHTML = false;
    std::vector<BillLine> lines; // oldest due first
    double Balance = 0;
    double Deposit = 0;
    QString NoteOnBill;

    // "Dear " and the first and last name; the ID when both are empty.
    QString salutation() const;
    double totalAmount() const;
    double totalLateFee() const;
    // The summary's left-hand line: the balance and the deposit.
    QString summaryLine() const;
    // Whether an open item is overdue or falls due within the tenant's days
    // of notice after `today`.
    bool hasItemDueBy(const QDate& today) const;
};

// The bill of one tenant; refuses an ID no tenant has.
TenantBill ReadTenantBill(Store& store, const QString& tenantId);
// The bills of every tenant, in ID order, read in one pass over each table.
std::vector<TenantBill> ReadTenantBills(Store& store);
