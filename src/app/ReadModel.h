#pragma once
#include <QSqlError>
#include <QSqlQueryModel>
#include <QVariantMap>

// A read-only list over one fixed statement. Rows are fetched as a view
// scrolls to them, so a list of any length opens at once. Windows never edit
// through it: changes go through the ledger, then the list is re-read.
// A reading that fails is told once (failed()) and fetches no more rows
// until the list is read again.
class ReadModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ReadModel(const QString& statement, QObject* parent = nullptr);

    const QString& statement() const { return m_statement; }
    // A list page may narrow its list (a period, a tenant); the new statement
    // is kept for every later re-read. Values bind to the named parameters.
    void setStatement(const QString& statement, const QVariantMap& values = {});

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

    QMap<int, QVariant> m_captions;
    QString m_statement;
    QVariantMap m_values;
    QString m_connection;
    bool m_read = false;
    bool m_failed = false;
};
