#pragma once
#include <QSqlQueryModel>
#include <QVariantMap>

// A read-only list over one fixed statement. Rows are fetched as a view
// scrolls to them, so a list of any length opens at once. Windows never edit
// through it: changes go through the ledger, then the list is re-read.
class ReadModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ReadModel(const QString& statement, QObject* parent = nullptr);

    const QString& statement() const { return m_statement; }
    // A list page may narrow its list (a period, a tenant); the new statement
    // is kept for every later re-read. Values bind to the named parameters.
    void setStatement(const QString& statement, const QVariantMap& values = {});

    // Runs the statement again on `db` (the last one given when `db` is invalid).
    void reread(const QSqlDatabase& db = {});
    // Lets go of the statement and its rows, so the store can be closed.
    void release();

    // Column captions a window sets stay through re-reads and closing.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QMap<int, QVariant> m_captions;
    QString m_statement;
    QVariantMap m_values;
    QString m_connection;
};
