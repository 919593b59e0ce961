// Times a bank statement of 2,000 credits on an existing store (a copy: it is
// changed): matching every line to its tenant (the tenants, references,
// payers and balances indexed once) with the division each payment would
// make, and posting them, each in its own unit of work from the division
// proposed (made afresh only for a tenant an earlier line paid). Every line quotes
// its tenant's reference; half also carry the tenant's name as the payer.
// Then the same statement again, every line already imported.
#include "app/actions/BankImportActions.h"
#include "ledger/bank/BankLines.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_bank_import STORE TODAY\n");
        return 2;
    }
    Clock::setToday(QDate::fromString(QString::fromLocal8Bit(argv[2]), Qt::ISODate));
    Store store(QString::fromLocal8Bit(argv[1]));
    BankStatement statement{"ofx", "bench.ofx", "BENCH", {}};
    Statement tenants(store, "SELECT ID, FirstName, LastName FROM tenant ORDER BY ID LIMIT 2000");
    tenants.exec();
    int i = 0;
    while (tenants.next()) {
        StatementLine line;
        line.line = ++i;
        line.account = "1/2";
        line.transactionId = QString("BENCH-%1").arg(i);
        line.key = OfxLineKey(line.account, line.transactionId, 1);
        line.date = Clock::today();
        line.amount = Money::fromCents(5000 + i);
        line.description = "Rent " + tenants.text(0);
        if (i % 2 == 0)
            line.payer = tenants.text(1) + ' ' + tenants.text(2);
        statement.lines.push_back(line);
    }

    QElapsedTimer timer;
    timer.start();
    std::vector<Books::ProposedPayment> proposals = Books::ProposeBankPayments(store, statement);
    const qint64 matchMs = timer.elapsed();
    int matched = 0;
    for (const Books::ProposedPayment& p : proposals)
        matched += p.match.found() ? 1 : 0;
    timer.restart();
    Books::ChooseBankLines(proposals, 0);
    const Books::BankImportSummary summary = Books::PostBankLines(store, statement.fileHash, proposals);
    const qint64 postMs = timer.elapsed();
    timer.restart();
    proposals = Books::ProposeBankPayments(store, statement);
    const qint64 againMs = timer.elapsed();
    std::printf("%zu credits: matched %d in %lld ms, posted %d in %lld ms (%d not), matched again (all imported) "
                "in %lld ms\n",
                statement.lines.size(), matched, matchMs, summary.posted, postMs, summary.skipped, againMs);
    return 0;
}
