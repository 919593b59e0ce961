/*
 * Lists, counts, creates and takes back late-fee waivers, each tied by PayNo to a payment.
 * WaiveLateFee lowers an item's fee to what is paid of it and records the difference as a waiver
 * row. TakeBackWaivers uses those rows to add each waived amount back to its item's fee and reopen
 * the item, then deletes the rows and recalculates the affected tenants' balances.
 */
#include "Waivers.h"
#include "WaiverWrites.h"

#include "ledger/deposit/BalanceWrites.h"
#include "ledger/payments/OpenItems.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

namespace {

// The order of these columns must match the indexes that read uses.
const char* const columns = "xNo, TenantID, xDate, Amount, ItemNo, BillID, DateDue, PayNo";

WaiverRow read(const Statement& q)
{
    return {q.integer(0), q.text(1), q.date(2), q.money(3), q.integer(4), q.text(5), q.date(6), q.integer(7)};
}

} // namespace

std::vector<WaiverRow> Waivers(Store& store, const QString& tenantId)
{
    Statement q(
        store,
        QString("SELECT %1 FROM waiver WHERE CAST(:id AS TEXT) IS NULL OR TenantID = :id ORDER BY xNo").arg(columns));
    // A null tenantId is bound as a typed null, so CAST(:id AS TEXT) IS NULL holds and every
    // tenant's waivers are listed.
    q.bind(":id", tenantId.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tenantId)).exec();
    std::vector<WaiverRow> rows;
    while (q.next())
        rows.push_back(read(q));
    return rows;
}

int WaiverCount(Store& store, qint64 payNo)
{
    return Statement(store, "SELECT count(*) FROM waiver WHERE PayNo = :p").bind(":p", payNo).scalar().toInt();
}

Money WaiveLateFee(Store& store, const QString& tenantId, const OpenItem& item, qint64 payNo)
{
    // Example: LateFee 25 and LFPaid 10 waive 15; the stored fee becomes 10, and a waiver of 15 is
    // recorded for this payment.
    const Money waived = item.outstandingFee();
    if (!waived.isPositive())
        return ZeroMoney;
    UnitOfWork unit(store);
    Statement(store, "UPDATE baldetail SET LateFee = :lf WHERE xNo = :xno", Writes{"baldetail"})
        .bind(":lf", item.LFPaid)
        .bind(":xno", item.xNo)
        .exec();
    Statement(store,
              "INSERT INTO waiver(TenantID, xDate, Amount, ItemNo, BillID, DateDue, PayNo)"
              " VALUES(:id, :dt, :amt, :item, :bid, :dd, :pay)",
              Writes{"waiver"})
        .bind(":id", tenantId)
        .bind(":dt", Clock::today())
        .bind(":amt", waived)
        .bind(":item", item.xNo)
        .bind(":bid", item.BillID)
        .bind(":dd", item.DateDue)
        .bind(":pay", payNo)
        .exec();
    unit.commit();
    return waived;
}

void TakeBackWaivers(Store& store, qint64 payNo)
{
    UnitOfWork unit(store);
    QStringList tenants;
    // The tenants are read before the rows are deleted, because afterwards nothing names them for
    // the recalculation.
    Statement q(store, "SELECT TenantID FROM waiver WHERE PayNo = :p");
    q.bind(":p", payNo).exec();
    while (q.next())
        tenants << q.text(0);
    // The late-fee passes subtract an item's waivers from the fee they
    // compute, so with the rows gone an open item owes its fee again there too.
    Statement(store,
              "UPDATE baldetail SET LateFee = coalesce(LateFee, 0) + (SELECT sum(w.Amount) FROM waiver w"
              " WHERE w.PayNo = :p AND w.ItemNo = baldetail.xNo), Paid = 'No'"
              " WHERE xNo IN (SELECT ItemNo FROM waiver WHERE PayNo = :p)",
              Writes{"baldetail"})
        .bind(":p", payNo)
        .exec();
    // The rows are deleted only after the UPDATE above has summed them into the fees.
    Statement(store, "DELETE FROM waiver WHERE PayNo = :p", Writes{"waiver"}).bind(":p", payNo).exec();
    // A tenant with several waivers on this payment is recalculated once.
    tenants.removeDuplicates();
    RecalculateBalances(store, tenants);
    unit.commit();
}

QString WaiverText::takeBackQuestion()
{
    return Words::tr("Take back the late fees waived with this payment?");
}
