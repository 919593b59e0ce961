#include "BankLines.h"

#include "store/Clock.h"
#include "store/Schema.h"
#include "store/Statement.h"

QString PayerKey(const QString& payer)
{
    return payer.simplified().toUpper().left(Schema::width("bankline", "Payer"));
}

QString PayerKey(const StatementLine& line)
{
    return PayerKey(line.payer.trimmed().isEmpty() ? line.description : line.payer);
}

bool IsImportedLine(Store& store, const StatementLine& line)
{
    if (!line.transactionId.isEmpty())
        return Statement(store, "SELECT 1 FROM bankline WHERE TransactionID = :id LIMIT 1")
            .bind(":id", line.transactionId)
            .scalar()
            .isValid();
    return Statement(store,
                     "SELECT 1 FROM bankline WHERE xDate = :date AND Amount = :amount AND Payer = :payer"
                     " AND coalesce(TransactionID, '') = '' LIMIT 1")
        .bind(":date", line.date)
        .bind(":amount", line.amount.toDouble())
        .bind(":payer", PayerKey(line))
        .scalar()
        .isValid();
}

void RecordImportedLine(Store& store, const StatementLine& line, const QString& tenantId, qint64 payNo)
{
    Statement(store,
              "INSERT INTO bankline (TransactionID, xDate, Amount, Payer, TenantID, PayNo, Imported)"
              " VALUES (:id, :date, :amount, :payer, :tenant, :pay, :now)")
        .bind(":id", line.transactionId.left(Schema::width("bankline", "TransactionID")))
        .bind(":date", line.date)
        .bind(":amount", line.amount.toDouble())
        .bind(":payer", PayerKey(line))
        .bind(":tenant", tenantId)
        .bind(":pay", payNo)
        .bind(":now", Clock::now().toString(Qt::ISODate))
        .exec();
}

QHash<QString, QString> RememberedPayers(Store& store)
{
    Statement q(store, "SELECT Payer, TenantID FROM bankpayer");
    q.exec();
    QHash<QString, QString> out;
    while (q.next())
        out.insert(q.text(0), q.text(1));
    return out;
}

void RememberPayer(Store& store, const QString& payer, const QString& tenantId)
{
    const QString key = PayerKey(payer);
    if (key.isEmpty())
        return;
    Statement(store,
              "INSERT INTO bankpayer (Payer, TenantID) VALUES (:payer, :tenant)"
              " ON CONFLICT (Payer) DO UPDATE SET TenantID = excluded.TenantID")
        .bind(":payer", key)
        .bind(":tenant", tenantId)
        .exec();
}
