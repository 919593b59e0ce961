// Times the statement of a period on an existing store (a copy: it is
// changed): the tenants split between two properties, a thousand expenses
// spread over the books' months, then the income and expense statement of
// the whole books, of one property, and the form's summary of both.
#include "ledger/expenses/ExpenseWrites.h"
#include "ledger/properties/PropertyWrites.h"
#include "ledger/reports/IncomeStatement.h"
#include "store/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_statement STORE\n");
        return 2;
    }
    Store store(QString::fromLocal8Bit(argv[1]));
    const qint64 oak = StoreProperty(store, {0, "Oak Street", ""}).xNo;
    Statement(store, "UPDATE tenant SET PropertyNo = :p WHERE rowid % 2 = 0").bind(":p", oak).exec();
    Statement(store, "INSERT INTO BillIssuer(CompanyName) VALUES('Bench Repairs')").exec();
    const QDate first = Statement(store, "SELECT min(DateDue) FROM baldetail").scalar().toDate();
    const QDate last = Statement(store, "SELECT max(DateDue) FROM baldetail").scalar().toDate();
    const std::vector<CategoryRow> categories = Categories(store);
    for (int i = 0; i < 1000; ++i)
        StoreExpense(store,
                     {0, first.addDays(i % std::max<qint64>(1, first.daysTo(last))), "Bench Repairs",
                      Money::fromCents(1000 + i), i % 2 ? oak : 1, categories[size_t(i) % categories.size()].xNo, "",
                      ""});
    const ReportPeriod all{first.month(), first.year(), last.month(), last.year()};

    QElapsedTimer timer;
    timer.start();
    const IncomeAndExpenses whole = ReadIncomeAndExpenses(store, all);
    const qint64 wholeMs = timer.elapsed();
    timer.restart();
    const IncomeAndExpenses one = ReadIncomeAndExpenses(store, all, oak);
    const qint64 oneMs = timer.elapsed();
    timer.restart();
    const ScheduleSummary form = ReadScheduleSummary(store, all);
    const qint64 formMs = timer.elapsed();
    std::printf("statement of %s to %s: all %lld ms (net %s), one property %lld ms (net %s), "
                "summary of %lld properties %lld ms\n",
                qPrintable(first.toString(Qt::ISODate)), qPrintable(last.toString(Qt::ISODate)), wholeMs,
                qPrintable(FormatMoney(whole.net())), oneMs, qPrintable(FormatMoney(one.net())),
                qint64(form.properties.size()), formMs);
    return 0;
}
