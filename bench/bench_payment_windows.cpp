// Times the payment windows on an existing store (a copy: it is changed):
// the payment history page showing this month and then the last twelve
// months, the division review for a tenant with 1,000 open items, and the
// posting after it with the lists re-read.
#include "BenchBooks.h"
#include "app/TDM.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TPayHistoryPage.h"
#include "ui/payments/TPayDivForm.h"
#include "ui/shell/TPeriodBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_payment_windows STORE_FILE [YYYY-MM-DD]\n");
        return 2;
    }
    if (argc > 2)
        Clock::setToday(QDate::fromString(argv[2], Qt::ISODate));
    TDM dm(argv[1]);
    dm.OpenDataStore();
    TMainForm main(dm);
    main.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;

    timer.start();
    main.RunAction(Action::PaymentHistory);
    QCoreApplication::processEvents();
    const qint64 monthMs = timer.restart();
    auto* page = qobject_cast<TPayHistoryPage*>(main.page("payedit"));
    const QDate today = Clock::today();
    const auto paymentsSince = [&](const QDate& day) {
        return Statement(dm.store(), "SELECT count(*) FROM payentry WHERE xDate >= :d")
            .bind(":d", day.toString(Qt::ISODate))
            .scalar()
            .toLongLong();
    };
    const qint64 monthPayments = paymentsSince(QDate(today.year(), today.month(), 1));
    const qint64 yearPayments = paymentsSince(today.addYears(-1).addDays(1));
    timer.restart();
    page->period()->setPeriod(today.addYears(-1).addDays(1), today);
    QCoreApplication::processEvents();
    const qint64 yearMs = timer.restart();

    tenantWithOpenItems(dm.store(), "BENCH-PAYER", 1000);
    PayEntryRow payment;
    payment.TenantID = "BENCH-PAYER";
    payment.xDate = today;
    payment.Amount = Money::fromCents(5000000);
    timer.restart();
    auto review = std::make_unique<TPayDivForm>(DividePayment(dm.store(), payment.TenantID, payment.Amount));
    review->show();
    QCoreApplication::processEvents();
    const qint64 reviewMs = timer.restart();
    const int reviewRows = review->grid()->model()->rowCount();
    review->close();

    timer.restart();
    PostPaymentDivision(dm.store(), payment, review->division());
    const qint64 postMs = timer.restart();
    // The lists over the tables the posting changed are read again, so every
    // open window shows the payment (as after the wizard).
    dm.announceChanges();
    QCoreApplication::processEvents();
    const qint64 rereadMs = timer.elapsed();

    std::printf("history: this month %lld ms (%lld payments)  twelve months %lld ms (%lld payments)  "
                "review of %d rows opens %lld ms  posting %lld ms, lists re-read %lld ms\n",
                (long long)monthMs, (long long)monthPayments, (long long)yearMs, (long long)yearPayments, reviewRows,
                (long long)reviewMs, (long long)postMs, (long long)rereadMs);
    return 0;
}
