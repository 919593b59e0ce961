#pragma once
// Rows for the bill-delivery tests, written straight into a store: tenants
// with their way of notification, open items, the owner's mail settings and
// note on bills, archived bills.
#include "ledger/settings/MailSettingWrites.h"
#include "store/Statement.h"
#include "store/Store.h"

#include <QDateTime>

namespace BillBooks {

struct Tenant
{
    QString ID;
    QString FirstName;
    QString LastName;
    QString Email;
    QString NotifyBy = "E-mail";
    int NotifyBefore = 0;
    QString SendHTML = "No";
};

inline void addTenant(Store& store, const Tenant& t, double balance = 0)
{
    Statement(store,
              "INSERT INTO tenant(ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML)"
              " VALUES(:id, :f, :l, :e, :n, :d, :h)")
        .bind(":id", t.ID)
        .bind(":f", t.FirstName)
        .bind(":l", t.LastName)
        .bind(":e", t.Email)
        .bind(":n", t.NotifyBy)
        .bind(":d", t.NotifyBefore)
        .bind(":h", t.SendHTML)
        .exec();
    Statement(store, "INSERT INTO balance(TenantID, Balance) VALUES(:id, :b)")
        .bind(":id", t.ID)
        .bind(":b", Money::nearest(balance))
        .exec();
}

// An open item of `amount` due on `due` (ISO), with what was paid of it.
inline void addItem(Store& store, const QString& tenant, const QString& bill, double amount, const char* due,
                    double lateFee = 0, double amtPaid = 0, const char* shared = "No")
{
    Statement(store,
              "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID, AmtPaid, LFPaid)"
              " VALUES(:b, :a, :s, :d, :lf, 'No', :t, :ap, 0)")
        .bind(":b", bill)
        .bind(":a", Money::nearest(amount))
        .bind(":s", shared)
        .bind(":d", QString(due))
        .bind(":lf", Money::nearest(lateFee))
        .bind(":t", tenant)
        .bind(":ap", Money::nearest(amtPaid))
        .exec();
}

inline void addBillType(Store& store, const QString& code, const QString& description)
{
    Statement(store, "INSERT INTO billtype(xCode, xDesc, Shared) VALUES(:c, :d, 'Yes')")
        .bind(":c", code)
        .bind(":d", description)
        .exec();
}

// The owner's row with the mail settings (server "host:port") and the note.
inline void setOwner(Store& store, const QString& server, const QString& note = {})
{
    SaveMailSettings(store, {server, "landlord@example.com", "Lana Lord", {}, {}});
    Statement(store, "UPDATE optional SET NoteOnBill = :n").bind(":n", note).exec();
}

inline qint64 archived(Store& store, const char* moment, const QString& content = "<p>bill</p>", bool checked = false)
{
    return Statement(store, "INSERT INTO BillArchive(xDate, Content, Checked) VALUES(:d, :c, :k)")
        .bind(":d", QString(moment))
        .bind(":c", content)
        .bind(":k", checked ? 1 : 0)
        .exec()
        .lastInsertId();
}

inline qint64 count(Store& store, const QString& tableAndWhere)
{
    return Statement(store, "SELECT count(*) FROM " + tableAndWhere).scalar().toLongLong();
}

} // namespace BillBooks
