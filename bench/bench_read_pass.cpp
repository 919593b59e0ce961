// The yardstick for start-up: a read-only SQL pass over the rows start-up
// looks at — every item, the newest deposit row of every tenant, every bill
// once — timed on an existing store, with the wall time printed.
#include "store/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_read_pass STORE_FILE\n");
        return 2;
    }
    try {
        Store store(argv[1]);
        QElapsedTimer timer;
        timer.start();
        store.begin(); // one read snapshot, as start-up's unit of work has
        // Aggregates, so that SQLite reads the rows and nothing is shipped to C++.
        const QString sql[] = {
            "SELECT count(*), total(Amount) - total(AmtPaid) + total(LateFee) - total(LFPaid),"
            " sum(Paid = 'No' AND DateDue < '9999') FROM baldetail",
            "SELECT count(*), total((SELECT d.Balance FROM deposit d WHERE d.TenantID = t.ID"
            " ORDER BY d.xNo DESC LIMIT 1)), 0 FROM tenant t",
            "SELECT count(*), total(Amount) + total(Latefee) + total(DateDue), sum(OnceLF = 'Yes') FROM privatebill",
            "SELECT count(*), total(LateFee) + total(DivBy), sum(UsePct = 'Yes') FROM billtype",
        };
        qint64 counts[4] = {};
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            Statement q(store, sql[i]);
            q.exec();
            q.next();
            counts[i] = q.integer(0);
            sum += q.number(1) + q.number(2);
        }
        const qint64 items = counts[0], tenants = counts[1], bills = counts[2] + counts[3];
        store.commit();
        std::printf("tenants %lld  items %lld  bills %lld  read pass %lld ms  (checksum %.2f)\n", (long long)tenants,
                    (long long)items, (long long)bills, (long long)timer.elapsed(), sum);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
