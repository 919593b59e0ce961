#pragma once
#include "ledger/common/Refusal.h"
#include "ledger/tenants/PrivateBills.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// The columns of `tenant` that the windows edit. Its defaults are those of
// every new tenant, however it is entered (the wizard, the fast editor, the
// command line, a register read in, the first run).
struct TenantRow
{
    QString ID;
    QString FirstName;
    QString LastName;
    QString Email;
    QString NotifyBy;
    std::optional<int> NotifyBefore;
    bool SendHTML = false; // bills go by mail as HTML
    // The days the tenant lives in the house: private bills are charged for
    // them, general bills divided by days occupied weigh them. An invalid
    // move-in is "from before": a tenant stored without one (as every
    // tenant stored before the dates existed) is charged whole months, as
    // ever. An invalid move-out is none.
    QDate MoveIn;
    QDate MoveOut;
    // What the tenant quotes with a bank transfer, printed on its bills;
    // empty: its ID serves. Stored in upper case, unique among the tenants'
    // references and IDs.
    QString PayRef;
};

// The reference a tenant quotes with its payments: its own, else its ID.
inline QString PaymentReferenceOf(const TenantRow& row)
{
    return row.PayRef.isEmpty() ? row.ID : row.PayRef;
}

// How a tenant may want to be notified: every window offers all of them, so
// each shows what another stored. A text stored before the list existed is
// shown as it is and kept while it is not changed.
const QStringList& NotifyByChoices();
// The most days of notice before a due date a tenant may ask for.
constexpr int MaxNotifyBefore = 365;

std::optional<TenantRow> FindTenant(Store& store, const QString& id);
bool TenantExists(Store& store, const QString& id);

// The row as it is stored: the ID, the names and the address without
// leading or trailing spaces, a notification in the list's own spelling.
TenantRow NormalizedTenant(const TenantRow& row);

// Deleting a tenant keeps its items, payments and deposit ledger under its
// ID (and, from earlier versions, bill-type assignments). Whether an ID has
// such kept history:
bool HasKeptHistory(Store& store, const QString& id);

// What a tenant owes on its open items (amounts and late fees), holds in
// its deposit, and what the landlord holds for it as a security deposit.
struct TenantPosition
{
    Money owes;
    Money holds;
    Money security;
    bool isClear() const { return owes.isZero() && holds.isZero() && security.isZero(); }
};
TenantPosition PositionOf(Store& store, const QString& id);
// What each tenant with open items owes on them, amounts and late fees, in
// one pass over the open items.
std::vector<std::pair<QString, Money>> OwedByTenant(Store& store);

namespace TenantText {
QString keptHistory(const QString& id);
// The windows' question before a new tenant takes such an ID.
QString takeOverQuestion(const QString& id);
// "H12-R3 owes $120.00 and holds $50.00 in deposit": what deleting a tenant
// would leave in the books, a security deposit held too; empty when the
// tenant owes and holds nothing.
QString position(const QString& id, const TenantPosition& position);
// The windows' question before deleting a tenant who owes or holds money.
QString deleteQuestion(const QString& id, const TenantPosition& p);
} // namespace TenantText

// The refusal of a new tenant under an ID with kept history when the caller
// did not say to take it over. The windows ask the user instead.
class KeptHistoryRefusal : public Refusal
{
public:
    explicit KeptHistoryRefusal(const QString& id);
    const QString& id() const { return m_id; }

private:
    QString m_id;
};

// The checks of the tenant wizard's names step, in order: the ID (blank, too
// long, a control character), the first name (blank, too long), the last
// name, and for a new tenant an ID already taken.
void CheckTenantNames(Store& store, const TenantRow& row, bool isNew);
// The e-mail step's check: empty, or an address that fits its column.
void CheckTenantEmail(const QString& email);
// Every check of a tenant row, the one set the wizard, the fast editor and
// the command line use: the names step's, then the e-mail address, the
// notification (one of the choices, or a stored text left as it was), the
// days of notice (empty, or 0 to MaxNotifyBefore) and a move-out not before
// the move-in.
void CheckTenant(Store& store, const TenantRow& row, bool isNew);
// The payment reference's check: it fits, holds no space, and no other
// tenant quotes it (by its own reference or its ID).
void CheckPaymentReference(Store& store, const TenantRow& row);
