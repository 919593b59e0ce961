#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class Store;

// One open item of a tenant, as the bill and the balance report show it.
struct BillLine
{
    qint64 xNo = 0;
    QString BillID;
    // The bill type's description, else the private bill's, else the
    // private bill's name: every line says what it is for.
    QString Description;
    QDate DateDue;
    double Amount = 0;
    double LateFee = 0;
    double AmtPaid = 0;
    double LFPaid = 0;
    bool Shared = false;

    double amountOwed() const { return Amount - AmtPaid; }
    double feeOwed() const { return LateFee - LFPaid; }
    double paid() const { return AmtPaid + LFPaid; }
    double owed() const { return amountOwed() + feeOwed(); }
};

// Who sends the bills: the landlord's name, address and contact from the
// settings, and the note printed on every bill.
struct Landlord
{
    QString name;        // first and last name, else the mail sender's name
    QStringList address; // the street; then city, state and zip
    QStringList contact; // "E-mail: ...", "Phone: ...", where stored
    QString NoteOnBill;
};

// A tenant's account as a bill shows it: the tenant's open items, what the
// tenant holds (deposit) and the stored balance. A bill that is delivered
// also carries its number and date.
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
    double Balance = 0;          // as stored: negative when the tenant owes
    double Deposit = 0;
    QDate LatestPayment;
    Landlord landlord;

    qint64 number = 0; // the sent-bill archive's number; 0 until delivered
    QDate billDate;

    // First and last name; empty when neither is stored.
    QString name() const;
    // "Dear " and the name (the ID when there is none).
    QString salutation() const;
    // What the open items still owe, amounts and fees.
    double totalDue() const;
    // What is due less the deposit held: negative is a credit.
    double balanceDue() const;
    // The earliest due date among the open items; invalid without items.
    QDate payBy() const;
    // What the tenant quotes with a payment.
    QString paymentReference() const { return TenantID; }
    // Whether an open item is overdue or falls due within the tenant's days
    // of notice after `today`.
    bool hasItemDueBy(const QDate& today) const;
};

// "Ann Lee": the first and last name, as every list shows a tenant beside its ID.
QString TenantName(const QString& firstName, const QString& lastName);

// The bill of one tenant; refuses an ID no tenant has.
TenantBill ReadTenantBill(Store& store, const QString& tenantId);
// The bills of every tenant, in ID order, read in one pass over each table.
std::vector<TenantBill> ReadTenantBills(Store& store);
