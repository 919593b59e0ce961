// The books on a PostgreSQL server next to the same books in a file: copies
// STORE_FILE into a database of a cluster of its own (initdb in a temporary
// folder, a Unix socket only), then times
//   - start-up and the tenant page on both (bench_startup and
//     bench_tenant_page from BIN_DIR, given the file or the server's address),
//   - one payment (the division read and posted, a unit of work) on both,
//     the median of several,
//   - payments per second with 1, 2 and 4 writers (each its own connection,
//     a fixed number of payments each, over tenants they share; a payment
//     that loses to another writer's runs again, as the command line does).
// Usage: bench_server STORE_FILE BIN_DIR [YYYY-MM-DD]
#include "PgCluster.h"
#include "ledger/payments/PaymentDivision.h"
#include "store/BooksCopy.h"
#include "store/Clock.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/UnitOfWork.h"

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

// One payment of 12.34 for `tenant`, posted as the payment wizard posts it;
// run again when another writer's unit of work won. How often it ran again.
int payOnce(Store& store, const QString& tenant)
{
    for (int again = 0;; ++again) {
        try {
            const Money amount = Money::fromCents(1234);
            PayEntryRow payment;
            payment.TenantID = tenant;
            payment.Amount = amount;
            payment.xDate = Clock::today();
            // Divided and posted in one unit of work, as the command line does.
            UnitOfWork unit(store);
            PostPaymentDivision(store, payment, DividePayment(store, tenant, amount));
            unit.commit();
            return again;
        } catch (const ConflictError&) {
            if (again == 20)
                throw;
        }
    }
}

QStringList tenantsOf(Store& store, int n)
{
    QStringList ids;
    Statement q(store, QString("SELECT ID FROM tenant ORDER BY ID LIMIT %1").arg(n));
    q.exec();
    while (q.next())
        ids << q.text(0);
    return ids;
}

// The median time of `n` payments on `books`, in milliseconds.
double paymentMs(const QString& books, int n)
{
    Store store(books);
    const QStringList tenants = tenantsOf(store, n);
    std::vector<double> times;
    for (const QString& id : tenants) {
        QElapsedTimer t;
        t.start();
        payOnce(store, id);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// `writers` threads, each with its own connection, `each` payments apiece
// over the same 20 tenants; payments per second of wall time.
void writersAtOnce(const QString& books, int writers, int each)
{
    QStringList tenants;
    {
        Store store(books);
        tenants = tenantsOf(store, 20);
    }
    std::atomic<int> retries{0}, failed{0};
    QElapsedTimer wall;
    wall.start();
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&, w] {
            try {
                Store store(books);
                for (int i = 0; i < each; ++i)
                    retries += payOnce(store, tenants[(w * 7 + i) % tenants.size()]);
            } catch (const std::exception& e) {
                ++failed;
                std::fprintf(stderr, "writer %d: %s\n", w, e.what());
            }
        });
    for (std::thread& t : threads)
        t.join();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    std::printf("  %d writer(s), %d payments each: %.1f payments/s (%d ran again, %d writers failed)\n", writers, each,
                writers * each / seconds, int(retries), int(failed));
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
    // The driver's notes on statements of a unit of work that lost are no news here.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_server STORE_FILE BIN_DIR [YYYY-MM-DD]\n");
        return 2;
    }
    const QString source = argv[1], bin = argv[2];
    const QString today = argc > 3 ? QString(argv[3]) : QDate::currentDate().toString(Qt::ISODate);
    Clock::setToday(QDate::fromString(today, Qt::ISODate));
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
            std::printf("  (books copy to the server: %.1f s)\n", double(t.elapsed()) / 1000);
            return url;
        };
        for (const bool server : {false, true}) {
            const char* where = server ? "server" : "file";
            QString books = fresh(server);
            std::printf("%s: start-up: ", where);
            std::fflush(stdout);
            runBench(bin, "bench_startup", {books, today});
            std::printf("%s: tenant page: ", where);
            std::fflush(stdout);
            runBench(bin, "bench_tenant_page", {books});
            std::printf("%s: one payment: median %.1f ms of 25\n", where, paymentMs(books, 25));
            if (server)
                for (int writers : {1, 2, 4})
                    writersAtOnce(books, writers, 200 / writers);
            else
                writersAtOnce(books, 1, 200);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
