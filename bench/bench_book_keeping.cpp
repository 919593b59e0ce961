// Times the landlord's book on an existing store (a copy: it is changed):
// the bills offered to a payment when none of them is paid yet, and paying
// 200 of them in two parts each, every save setting its bill's status.
#include "ledger/bookkeeping/PayBillWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_book_keeping STORE\n");
        return 2;
    }
    Store store(QString::fromLocal8Bit(argv[1]));
    Statement(store, "UPDATE billentry SET xStatus = 'UNPAID'").exec();

    QElapsedTimer timer;
    timer.start();
    const std::vector<BillEntryRow> offered = OfferedBillEntries(store);
    const qint64 offerMs = timer.elapsed();

    timer.restart();
    int saves = 0;
    for (size_t i = 0; i < offered.size() && i < 200; ++i) {
        for (const char* status : {"PARTIAL", "PAID"}) {
            PayBillRow row;
            row.xDate = Clock::today();
            TakeBillEntry(row, offered[i]);
            row.Amount = Money::fromCents(offered[i].Amount.cents() / 2);
            row.xStatus = status;
            row.SettledDate = SettledDateFor(status);
            row.PayType = "Check";
            SavePayBill(store, row);
            ++saves;
        }
    }
    const qint64 saveMs = timer.elapsed();
    timer.restart();
    const size_t listed = PayBills(store).size();
    std::printf("%zu bills offered in %lld ms; %d payments saved in %lld ms (%.2f ms each); %zu listed in %lld ms\n",
                offered.size(), offerMs, saves, saveMs, saves ? double(saveMs) / saves : 0.0, listed, timer.elapsed());
    return 0;
}
