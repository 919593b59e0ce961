// Times the operations that move money on an existing store (a copy: it is
// changed): paying a tenant with 1,000 open items and removing that payment,
// and removing and revising an entered bill shared by 1,000 tenants.
#include "BenchBooks.h"
#include "ledger/bills/BillEntryEditingWrites.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/payments/PaymentCorrectionWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

qint64 timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

// A bill type assigned to `count` tenants (the store's first ones, made up
// where it has fewer), entered once; half of the new items are then paid.
BillEntryRow sharedBill(Store& store, const QString& code, int count)
{
    UnitOfWork unit(store);
    std::vector<QString> tenants;
    Statement ids(store, "SELECT ID FROM tenant ORDER BY ID LIMIT :n");
    ids.bind(":n", count).exec();
    while (ids.next())
        tenants.push_back(ids.text(0));
    for (int i = int(tenants.size()); i < count; ++i) {
        TenantRow t;
        t.ID = QString("BENCH-%1").arg(i);
        t.FirstName = "Bench";
        StoreTenant(store, t, true);
        tenants.push_back(t.ID);
    }
    BillTypeRow type{.xCode = code};
    type.xDesc = "Benchmark bill";
    StoreBillType(store, type, true);
    for (const QString& t : tenants)
        AssignTenant(store, code, t);
    RecountSharers(store, type);
    StoreBillType(store, type, false);
    const QDate due = Clock::today().addDays(20);
    const qint64 xNo = EnterGeneralBill(store, {code, Money::fromCents(10000) * count, due, "UNPAID"});
    Statement(store, "UPDATE baldetail SET AmtPaid = Amount, Paid = 'Yes' WHERE BillID = :b AND xNo % 2 = 0")
        .bind(":b", code)
        .exec();
    unit.commit();
    return *FindBillEntry(store, xNo);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_ledger_moves STORE_FILE [YYYY-MM-DD]\n");
        return 2;
    }
    if (argc > 2)
        Clock::setToday(QDate::fromString(argv[2], Qt::ISODate));
    try {
        Store store(argv[1]);
        const qint64 items = Statement(store, "SELECT count(*) FROM baldetail").scalar().toLongLong();
        const qint64 tenants = Statement(store, "SELECT count(*) FROM tenant").scalar().toLongLong();

        // Two tenants' payments one after the other: the second shows what a
        // large payment costs once the first has written into the indexes
        // (a file just written compact has full pages, which the first splits).
        qint64 xNo = 0;
        qint64 ms[2] = {};
        for (int n = 0; n < 2; ++n) {
            const QString payer = n == 0 ? "BENCH-PAYER" : "BENCH-PAYER-2";
            tenantWithOpenItems(store, payer, 1000);
            PayEntryRow payment;
            payment.TenantID = payer;
            payment.xDate = Clock::today();
            payment.Amount = Money::fromCents(40000000);
            ms[n] = timed([&] {
                PaymentDivision division = DividePayment(store, payment.TenantID, payment.Amount);
                for (int row = 0; row < 1000; row += 100)
                    RemoveLateFee(division, row);
                xNo = PostPaymentDivision(store, payment, division);
            });
        }
        const qint64 removePaymentMs = timed([&] { RemovePayment(store, xNo); });

        const BillEntryRow entry = sharedBill(store, "BENCH-BILL", 1000);
        qint64 revised = 0;
        const qint64 reviseMs = timed(
            [&] { revised = ReviseBillEntry(store, entry, entry.Amount * 1.1, entry.xDueDate, entry.xDate); });
        const qint64 removeBillMs = timed([&] { RemoveBillEntry(store, revised); });

        std::printf("tenants %lld  items %lld  pay 1000 open items %lld ms  another tenant's 1000 %lld ms  "
                    "remove that payment %lld ms  revise a bill of 1000 tenants %lld ms  remove it %lld ms\n",
                    (long long)tenants, (long long)items, (long long)ms[0], (long long)ms[1],
                    (long long)removePaymentMs, (long long)reviseMs, (long long)removeBillMs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
