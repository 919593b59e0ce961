#pragma once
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
    };
    const auto found = undo.find(step);
    return found == undo.end() ? QStringList() : found->second;
}

// What a step made on a server only, taken away after LayoutUndo(step), in the server's spelling.
inline QStringList ServerLayoutUndo(int step)
{
    static const std::map<int, QStringList> undo = {
        {22,
         {"DROP FUNCTION haverlet_log(TEXT, TEXT, INTEGER)",
          "DROP FUNCTION haverlet_change_payment(BIGINT, NUMERIC, NUMERIC, TEXT, INTEGER)"}},
    };
    const auto found = undo.find(step);
    return found == undo.end() ? QStringList() : found->second;
}

// `exec` runs one statement on the books (closed to the program or not).
inline void RewindLayout(int version, bool server, const std::function<void(const QString&)>& exec)
{
    for (int step = Schema::Version; step > version; --step) {
        for (const QString& statement : LayoutUndo(step))
            exec(server ? Schema::serverForm(statement) : statement);
        if (server)
            for (const QString& statement : ServerLayoutUndo(step))
                exec(statement);
    }
    exec(server ? QString("UPDATE haverlet_layout SET version = %1").arg(version)
                : QString("PRAGMA user_version = %1").arg(version));
}
