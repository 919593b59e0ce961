// Bill delivery on an existing store (a copy: it is written to).
//   send: every tenant's bill by mail to the server host:port over one
//         connection, as a delivery to all does (tenants without an address
//         get one), and each archived; the time, the rate and the connections.
//   archive: 2,000 bills archived in this month, then the time the sent-bill
//         archive window takes to open on them and show its first rows.
// Usage: bench_bills send STORE_FILE HOST:PORT | bench_bills archive STORE_FILE
#include "app/TDM.h"
#include "app/actions/DeliveryActions.h"
#include "ledger/delivery/BillArchiveWrites.h"
#include "ledger/settings/MailSettingWrites.h"
#include "mail/MailSender.h"
#include "reports/BillForms.h"
#include "store/Clock.h"
#include "store/Store.h"
#include "store/UnitOfWork.h"
#include "ui/bills/TBillArcForm.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>
#include <sys/resource.h>

namespace {

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int send(const QString& storeFile, const QString& server)
{
    QElapsedTimer timer;
    timer.start();
    Store store(storeFile);
    SaveMailSettings(store, {server, "landlord@example.com", "Lana Lord", {}, {}});
    DeliveryPlan plan;
    plan.kind = DeliveryKind::Email;
    plan.landlordName = "Lana Lord";
    plan.bills = ReadTenantBills(store);
    for (TenantBill& bill : plan.bills)
        if (bill.Email.isEmpty())
            bill.Email = bill.TenantID.toLower() + "@example.com";
    const qint64 readMs = timer.restart();

    MailSender sender(LoadMailSettings(store));
    const DeliverySummary s = Books::DeliverByMail(store, plan, sender);
    const qint64 sendMs = timer.elapsed();
    std::printf("%lld bills read in %lld ms; %lld delivered, %lld failed in %.2f s (%.0f per s) over %ld "
                "connection(s)  peak %ld MiB\n",
                (long long)plan.bills.size(), (long long)readMs, (long long)s.delivered.size(),
                (long long)s.failed.size(), sendMs / 1000.0, s.delivered.size() * 1000.0 / std::max<qint64>(sendMs, 1),
                sender.connectionsMade(), peakMiB());
    return s.failed.empty() ? 0 : 1;
}

int archive(const QString& storeFile)
{
    {
        Store store(storeFile);
        const std::vector<TenantBill> bills = ReadTenantBills(store);
        const QDate today = Clock::today();
        UnitOfWork unit(store);
        for (int i = 0; i < 2000; ++i)
            AppendBillArchive(store, QDateTime(QDate(today.year(), today.month(), 1 + i % 28), QTime(9, i % 60)),
                              BillHtml(bills[size_t(i) % bills.size()]));
        unit.commit();
    }
    TDM dm(storeFile);
    dm.OpenDataStore();
    QElapsedTimer timer;
    timer.start();
    TBillArcForm form(dm);
    form.show();
    QCoreApplication::processEvents();
    const qint64 openMs = timer.elapsed();
    std::printf("archive window on 2000 bills of this month: open with its %d rows read in %lld ms  peak %ld "
                "MiB\n",
                form.list()->model()->rowCount(), (long long)openMs, peakMiB());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "";
    if (mode == "send" && argc == 4)
        return send(argv[2], argv[3]);
    if (mode == "archive" && argc == 3)
        return archive(argv[2]);
    std::fprintf(stderr, "usage: bench_bills send STORE_FILE HOST:PORT | bench_bills archive STORE_FILE\n");
    return 2;
}
