#pragma once
#include "store/MoneyUpgrade.h"
#include "store/Schema.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// Books of an earlier layout made from new ones, for the tests of an upgrade
// step on both engines: what each step since `version` added is taken away
// again, newest first, and the books say they are of `version`. A new layout
// step adds its undoing here, so that every test that rewinds past it keeps
// working. The statements are the file's spelling; the server's is made from
// them as the upgrade makes its own (Schema::serverForm).
// Money back in REAL columns of whole units, as books kept it before
// layout 25: each of its tables made anew from its newest form.
inline QStringList MoneyInRealColumns()
{
    const auto quoted = [](const QString& name) { return '"' + name + '"'; };
    QStringList out;
    const QStringList created = Schema::createStatements();
    for (const auto& [table, money] : MoneyColumnsInCents()) {
        const QString head = QString("CREATE TABLE %1 (").arg(quoted(table));
        QString create;
        QStringList indexes;
        for (const QString& statement : created) {
            if (statement.startsWith(head))
                create = statement;
            else if (statement.contains(QString(" ON %1 (").arg(quoted(table))))
                indexes << statement;
        }
        QStringList names, values;
        for (const ColumnDef& column : Schema::table(table).columns) {
            names << quoted(column.name);
            values << (money.contains(column.name) ? quoted(column.name) + " / 100.0" : quoted(column.name));
        }
        for (const QString& column : money)
            create.replace(quoted(column) + " INTEGER", quoted(column) + " REAL");
        const QString copy = quoted(table + "_real");
        create.replace(head, QString("CREATE TABLE %1 (").arg(copy));
        out << create
            << QString("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                   .arg(copy, names.join(", "), values.join(", "), quoted(table))
            // The next key it gives, kept.
            << QString("DELETE FROM sqlite_sequence WHERE name = '%1_real'").arg(table)
            << QString("INSERT INTO sqlite_sequence (name, seq) SELECT '%1_real', seq FROM sqlite_sequence"
                       " WHERE name = '%1'")
                   .arg(table)
            << "DROP TABLE " + quoted(table) << QString("ALTER TABLE %1 RENAME TO %2").arg(copy, quoted(table))
            << indexes;
    }
    return out;
}

inline QStringList LayoutUndo(int step)
{
    static const std::map<int, QStringList> undo = {
        {17,
         {"ALTER TABLE \"tenant\" DROP COLUMN \"RowVersion\"", "ALTER TABLE \"tenant\" DROP COLUMN \"ChangedBy\"",
          "ALTER TABLE \"tenant\" DROP COLUMN \"ChangedAt\"", "ALTER TABLE \"billtype\" DROP COLUMN \"RowVersion\"",
          "ALTER TABLE \"billtype\" DROP COLUMN \"ChangedBy\"", "ALTER TABLE \"billtype\" DROP COLUMN \"ChangedAt\"",
          "ALTER TABLE \"payentry\" DROP COLUMN \"RowVersion\"", "ALTER TABLE \"payentry\" DROP COLUMN \"ChangedBy\"",
          "ALTER TABLE \"payentry\" DROP COLUMN \"ChangedAt\""}},
        {18,
         {"DROP INDEX \"bankline_LineKey\"", "ALTER TABLE \"bankline\" DROP COLUMN \"LineKey\"",
          "ALTER TABLE \"bankline\" DROP COLUMN \"Account\"", "ALTER TABLE \"bankline\" DROP COLUMN \"FileHash\"",
          "CREATE INDEX \"bankline_TransactionID\" ON \"bankline\" (\"TransactionID\")",
          "CREATE INDEX \"bankline_xDate\" ON \"bankline\" (\"xDate\", \"Amount\", \"Payer\")",
          "ALTER TABLE \"bankmapping\" DROP COLUMN \"CreditColumn\"",
          "ALTER TABLE \"bankmapping\" DROP COLUMN \"DebitColumn\"",
          "ALTER TABLE \"bankmapping\" DROP COLUMN \"Encoding\""}},
        {19,
         {"ALTER TABLE \"baldetail\" DROP COLUMN \"FeeFrom\"", "DROP INDEX \"baldetail_ClosedUneven\"",
          "DROP INDEX \"baldetail_TenantID\"",
          "CREATE INDEX \"baldetail_TenantID\" ON \"baldetail\" (\"TenantID\", \"BillID\", \"DateDue\","
          " \"EntryNo\", \"Amount\", \"AmtPaid\", \"LateFee\", \"LFPaid\")"}},
        {20, {"ALTER TABLE \"payentry\" DROP COLUMN \"PostedOn\""}},
        {21,
         {"ALTER TABLE \"optional\" DROP COLUMN \"Currency\"", "ALTER TABLE \"optional\" DROP COLUMN \"IBAN\"",
          "ALTER TABLE \"optional\" DROP COLUMN \"BIC\"", "ALTER TABLE \"category\" DROP COLUMN \"AnlageVLine\""}},
        {24, {"DROP INDEX IF EXISTS \"tenant_upper_ID\""}},
        {25, MoneyInRealColumns()},
    };
    const auto found = undo.find(step);
    return found == undo.end() ? QStringList() : found->second;
}

// The server's own undoing of a step where it differs from the file's
// (a column's type), in place of LayoutUndo(step); empty: the same.
inline QStringList ServerFormOfLayoutUndo(int step)
{
    if (step != 25)
        return {};
    QStringList out;
    for (const auto& [table, money] : MoneyColumnsInCents()) {
        QStringList changes;
        for (const QString& column : money)
            changes << QString("ALTER COLUMN %1 TYPE NUMERIC(14,2) USING %1 / 100.0").arg(column.toLower());
        out << QString("ALTER TABLE %1 %2").arg(table.toLower(), changes.join(", "));
    }
    return out;
}

// What a step made on a server only, taken away after LayoutUndo(step), in the server's spelling.
inline QStringList ServerLayoutUndo(int step)
{
    // The function that changes a payment's amounts took them in units of the currency.
    static const QString paymentInUnits = Schema::serverObjects()[1].replace("amount BIGINT, discount BIGINT",
                                                                             "amount NUMERIC, discount NUMERIC");
    static const std::map<int, QStringList> undo = {
        {22,
         {"DROP FUNCTION haverlet_log(TEXT, TEXT, INTEGER)",
          "DROP FUNCTION haverlet_change_payment(BIGINT, NUMERIC, NUMERIC, TEXT, INTEGER)"}},
        {25,
         {"DROP FUNCTION haverlet_change_payment(BIGINT, BIGINT, BIGINT, TEXT, INTEGER)", paymentInUnits,
          "REVOKE ALL ON FUNCTION haverlet_change_payment(BIGINT, NUMERIC, NUMERIC, TEXT, INTEGER) FROM PUBLIC"}},
    };
    const auto found = undo.find(step);
    return found == undo.end() ? QStringList() : found->second;
}

// `exec` runs one statement on the books (closed to the program or not).
inline void RewindLayout(int version, bool server, const std::function<void(const QString&)>& exec)
{
    for (int step = Schema::Version; step > version; --step) {
        if (server && !ServerFormOfLayoutUndo(step).isEmpty())
            for (const QString& statement : ServerFormOfLayoutUndo(step))
                exec(statement);
        else
            for (const QString& statement : LayoutUndo(step))
                exec(server ? Schema::serverForm(statement) : statement);
        if (server)
            for (const QString& statement : ServerLayoutUndo(step))
                exec(statement);
    }
    exec(server ? QString("UPDATE haverlet_layout SET version = %1").arg(version)
                : QString("PRAGMA user_version = %1").arg(version));
}
