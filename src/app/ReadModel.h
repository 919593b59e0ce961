#pragma once
#include "ledger/lists/ListQueries.h"

#include <QSqlError>
#include <QSqlQueryModel>
#include <QVariantMap>

// A read-only list over one fixed statement. Rows are fetched as a view
// scrolls to them, so a list of any length opens at once. Windows never edit
// through it: changes go through the ledger, then the list is re-read.
// A list with fixed columns names them; windows read its columns by name.
// A reading that fails is told once (failed()) and fetches no more rows
// until the list is read again.
class ReadModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ReadModel(const QString& statement, QObject* parent = nullptr);
    // "select <columns> <rest>": the columns stay as named whatever the table holds.
    ReadModel(const QStringList& columns, const QString& rest, QObject* parent = nullptr);
    // One of the ledger's lists (ledger/lists/ListQueries.h).
    explicit ReadModel(const ListQuery& list, QObject* parent = nullptr);

    // The position of a named column (known before the list is first read); -1 when it has none.
    int column(const QString& name) const;
    QVariant value(int row, const QString& column) const;

    // A list a window shows reads all its rows at once: its scroll bar then
    // shows the whole list, and the last row is one key or one drag away.
    void setWholeList(bool whole);

    const QString& statement() const { return m_statement; }
    // A list page may narrow its list (a period, a tenant); the new statement
    // is kept for every later re-read. Values bind to the named parameters.
    void setStatement(const QString& statement, const QVariantMap& values = {});
    // The same for a list with fixed columns, which it keeps: `rest` follows
    // them ("from payentry where xDate between :from and :to").
    void setRest(const QString& rest, const QVariantMap& values = {});
    // Narrows the list to another of the ledger's lists with the same columns.
    void setList(const ListQuery& list) { setRest(list.rest, list.values); }

    // Runs the statement again on `db` (the last one given when `db` is
    // invalid). Throws StoreError when the statement fails, after failed().
    void reread(const QSqlDatabase& db = {});
    // Lets go of the statement and its rows, so the store can be closed.
    void release();

    // Column captions a window sets stay through re-reads and closing.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;
    bool hasFailed() const { return m_failed; }

signals:
    // Reading failed: running the statement, or fetching further rows as a
    // view scrolls (`whileFetching`).
    void failed(const QSqlError& error, bool whileFetching);

private:
    // Notes a failure of the rows fetched so far, once.
    void checkFetched();
    void fetchAll();

    QStringList m_columns;
    bool m_wholeList = false;
    bool m_settingQuery = false;
    QMap<int, QVariant> m_captions;
    QString m_statement;
    QVariantMap m_values;
    QString m_connection;
    bool m_read = false;
    bool m_failed = false;
};
