#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class Store;

// One open item of a tenant, as the bill and the balance report show it.
// LateFee is the fee as it stands, after any waiver; FeeWaived what was
// waived of it, so that Amount + LateFee - paid() = owed() adds up on the line.
struct BillLine
{
    qint64 xNo = 0;
    QString BillID;
    // The bill type's description, else the private bill's, else the
    // private bill's name: every line says what it is for.
    QString Description;
    QDate DateDue;
    Money Amount;
    Money LateFee;
    Money AmtPaid;
    Money LFPaid;
    bool Shared = false;
    Money FeeWaived;

    Money amountOwed() const { return Amount - AmtPaid; }
    Money feeOwed() const { return LateFee - LFPaid; }
    Money paid() const { return AmtPaid + LFPaid; }
    Money owed() const { return amountOwed() + feeOwed(); }
    // Whether the amount is paid and only the late fee is owed.
    bool feeOnly() const { return !amountOwed().isPositive() && feeOwed().isPositive(); }
    // The description with what a reader must know of the line: "Rent (late
    // fee only)", "Rent (late fee of $10.00 waived)".
    QString describedInFull() const;
};

// Who sends the bills: the landlord's name, address and contact from the
// settings, and the note printed on every bill.
struct Landlord
{
    QString name;        // first and last name, else the mail sender's name
    QStringList address; // its lines in the region's order (AddressLines)
    QStringList contact; // "E-mail: ...", "Phone: ...", where stored
    QString NoteOnBill;
    QString IBAN; // the account bills ask tenants to pay into; empty: none
    QString BIC;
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
    QString PayRef;              // the tenant's own payment reference; empty: its ID serves
    std::vector<BillLine> lines; // oldest due first
    Money Balance;               // as stored: negative when the tenant owes
    Money Deposit;
    QDate LatestPayment;
    Landlord landlord;

    qint64 number = 0; // the sent-bill archive's number; 0 until delivered
    QDate billDate;

    // First and last name; empty when neither is stored.
    QString name() const;
    // "Dear " and the name (the ID when there is none).
    QString salutation() const;
    // What the open items still owe, amounts and fees.
    Money totalDue() const;
    // What is due less the deposit held: negative is a credit.
    Money balanceDue() const;
    // The earliest due date among the open items; invalid without items.
    QDate payBy() const;
    // What the tenant quotes with a payment.
    QString paymentReference() const { return PayRef.isEmpty() ? TenantID : PayRef; }
    // Whether an open item is overdue or falls due within the tenant's days
    // of notice after `today`.
    bool hasItemDueBy(const QDate& today) const;
};

// "Ann Lee": the first and last name, as every list shows a tenant beside its ID.
QString TenantName(const QString& firstName, const QString& lastName);

// The bill of one tenant; refuses an ID no tenant has.
TenantBill ReadTenantBill(Store& store, const QString& tenantId);
// The bills of every tenant, in ID order, read in one pass over each table;
// of the tenants living in one property when propertyNo is not 0.
std::vector<TenantBill> ReadTenantBills(Store& store, qint64 propertyNo = 0);
