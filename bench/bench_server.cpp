// The books on a PostgreSQL server next to the same books in a file: copies
// STORE_FILE into a database of a cluster of its own (initdb in a temporary
// folder, a Unix socket only) with `books copy`'s own function, timed, then
// times
//   - start-up on the day given and on a day of the month after (a new month
//     to post) and the tenant page on both (bench_startup and
//     bench_tenant_page from BIN_DIR, given the file or the server's address),
//   - one payment (the command line's use case: divided and posted in one
//     unit of work), the median of 25, and the statements it sends,
//   - payments per second with 1, 2 and 4 writers, each its own connection
//     and a fixed number of payments: on tenants of their own, and all on the
//     same 10 tenants. A payment that loses to another writer's runs again as
//     the command line's does (ConflictRetry); one that still loses is given
//     up, and counted. Afterwards every payment made is looked for: stored
//     once.
// The goals (ahead of each figure): one payment < 5 ms; 4 writers on
// different tenants >= 400 payments/s, none given up; on the same tenants
// none given up; the copy <= 15 s; start-up of a new month on the server
// <= 2x the file's.
// Usage: bench_server STORE_FILE BIN_DIR [YYYY-MM-DD]
#include "PgCluster.h"
#include "app/ConflictRetry.h"
#include "app/actions/PaymentActions.h"
#include "store/BooksCopy.h"
#include "store/Clock.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// A payment of 12.34 for `tenant` with `note`, as the command line's `pay`
// makes it; false when it was given up after the retries.
bool payOnce(Store& store, const QString& tenant, const QString& note, std::atomic<int>& again)
{
    PayEntryRow payment;
    payment.TenantID = tenant;
    payment.Amount = Money::fromCents(1234);
    payment.xDate = Clock::today();
    payment.xNote = note;
    int runs = 0;
    try {
        ConflictRetry::run(store, [&] {
            ++runs;
            Books::Pay(store, payment, {});
        });
    } catch (const StoreError& e) {
        again += runs - 1;
        std::fprintf(stderr, "  given up: %s\n", qPrintable(e.message()));
        return false;
    }
    again += runs - 1;
    return true;
}

QStringList tenantsOf(Store& store, int n)
{
    QStringList ids;
    Statement q(store, "SELECT ID FROM tenant ORDER BY ID LIMIT :n");
    q.bind(":n", n).exec();
    while (q.next())
        ids << q.text(0);
    return ids;
}

// The median time of 25 payments on `books`, in milliseconds, and the
// statements one payment sends.
void onePayment(const QString& books, const char* where)
{
    Store store(books);
    const QStringList tenants = tenantsOf(store, 25);
    std::vector<double> times;
    std::atomic<int> again{0};
    qint64 sent = 0;
    for (const QString& id : tenants) {
        const qint64 before = store.statementsSent();
        QElapsedTimer t;
        t.start();
        payOnce(store, id, "bench one", again);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        sent = store.statementsSent() - before;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: one payment (goal < 5 ms): median %.2f ms of %d", where, times[times.size() / 2],
                int(times.size()));
    if (OnServer(store))
        std::printf(", %lld statements sent", (long long)sent);
    std::printf("\n");
}

// `writers` threads, each with its own connection, `each` payments apiece:
// over tenants of their own (`shared` 0) or all over the same `shared`
// tenants. Payments per second of wall time, the retries, the payments given
// up, and whether every payment made is stored once.
void writersAtOnce(const QString& books, int writers, int each, int shared)
{
    QStringList tenants;
    {
        Store store(books);
        tenants = tenantsOf(store, shared > 0 ? shared : writers * each);
    }
    const QString run = QString("bench %1x%2/%3").arg(writers).arg(each).arg(shared);
    std::atomic<int> again{0}, givenUp{0}, made{0};
    QElapsedTimer wall;
    wall.start();
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&, w] {
            try {
                Store store(books);
                for (int i = 0; i < each; ++i) {
                    const QString tenant = shared > 0 ? tenants[(w * 7 + i) % shared] : tenants[w * each + i];
                    if (payOnce(store, tenant, QString("%1 %2.%3").arg(run).arg(w).arg(i), again))
                        ++made;
                    else
                        ++givenUp;
                }
            } catch (const std::exception& e) {
                givenUp += each;
                std::fprintf(stderr, "writer %d: %s\n", w, e.what());
            }
        });
    for (std::thread& t : threads)
        t.join();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    Store store(books);
    const qint64 stored = Statement(store, "SELECT count(DISTINCT xNote) FROM payentry WHERE xNote LIKE :run")
                              .bind(":run", run + " %")
                              .scalar()
                              .toLongLong();
    const qint64 rows = Statement(store, "SELECT count(*) FROM payentry WHERE xNote LIKE :run")
                            .bind(":run", run + " %")
                            .scalar()
                            .toLongLong();
    std::printf("  %d writer(s), %d payments each, %s: %.1f payments/s, %d ran again, %d given up, %lld of %d "
                "stored%s\n",
                writers, each,
                shared > 0 ? qPrintable(QString("all on the same %1 tenants").arg(shared))
                           : "each on tenants of its own",
                made / seconds, int(again), int(givenUp), (long long)stored, int(made),
                rows == stored ? " once" : " SOME TWICE");
}

// Runs a benchmark program of BIN_DIR on `books` and prints its line.
void runBench(const QString& bin, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(bin + "/" + program, args);
    p.waitForFinished(-1);
    std::printf("%s", p.readAll().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_server STORE_FILE BIN_DIR [YYYY-MM-DD]\n");
        return 2;
    }
    const QString source = argv[1], bin = argv[2];
    const QDate day = argc > 3 ? QDate::fromString(argv[3], Qt::ISODate) : QDate::currentDate();
    const QString today = day.toString(Qt::ISODate);
    const QString nextMonth = QDate(day.year(), day.month(), 1).addMonths(1).addDays(4).toString(Qt::ISODate);
    Clock::setToday(day);
    try {
        PgCluster cluster;
        QTemporaryDir work;
        const QString file = work.filePath("work.db");
        // A fresh copy of the books on both sides for each measurement.
        const auto fresh = [&](bool server) {
            if (!server) {
                for (const char* suffix : {"", "-wal", "-shm"})
                    QFile::remove(file + suffix);
                QFile::copy(source, file);
                return file;
            }
            const QString url = cluster.createDatabase();
            Store from(source);
            QElapsedTimer t;
            t.start();
            CopyBooks(from, url);
            std::printf("server: books copy (goal <= 15 s): %.1f s\n", double(t.elapsed()) / 1000);
            return url;
        };
        for (const bool server : {false, true}) {
            const char* where = server ? "server" : "file";
            QString books = fresh(server);
            std::printf("%s: start-up on %s: ", where, qPrintable(today));
            std::fflush(stdout);
            runBench(bin, "bench_startup", {books, today});
            std::printf("%s: tenant page: ", where);
            std::fflush(stdout);
            runBench(bin, "bench_tenant_page", {books});
            onePayment(books, where);
            if (server)
                for (int writers : {1, 2, 4}) {
                    writersAtOnce(books, writers, 200 / writers, 0);
                    writersAtOnce(books, writers, 200 / writers, 10);
                }
            else
                writersAtOnce(books, 1, 200, 0);
            // A new month to post, on books as the copy made them.
            books = fresh(server);
            std::printf("%s: start-up of a new month on %s (goal: server <= 2x file): ", where, qPrintable(nextMonth));
            std::fflush(stdout);
            runBench(bin, "bench_startup", {books, nextMonth});
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
