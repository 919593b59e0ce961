#pragma once
#include "ledger/lists/ListQueries.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariantMap>
#include <functional>
#include <map>
#include <vector>

// A read-only list over one fixed statement. The rows shown are held here and
// every reading is one short statement, finished before it returns: a list
// never keeps a read of the store open between user actions, so a change
// another program made meanwhile never blocks the next write.
// A long list reads a first page and more as a view scrolls to them (each
// page as large as the rows held, so scrolling to the end reads few times).
// Windows never edit through it: changes go through the ledger, then the
// list is re-read. A list with fixed columns names them; windows read its
// columns by name. A reading that fails is told once (failed()) and fetches
// no more rows until the list is read again.
class ReadModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // One of the ledger's lists (ledger/lists/ListQueries.h): "select <columns>
    // <rest>", the columns staying as named whatever the table holds.
    explicit ReadModel(const ListQuery& list, QObject* parent = nullptr);

    // The position of a named column (known before the list is first read); -1 when it has none,
    // or when the list shows some of its columns only and not this one.
    int column(const QString& name) const;
    // Any column the list reads, shown or not.
    QVariant value(int row, const QString& column) const;
    // A window's list shows these columns alone, in this order: the model has
    // no others, so a screen reader meets only what the window shows, while
    // value() still reads every column (an entry's number, its month).
    void showColumns(const QStringList& names);
    // What a screen reader reads of the cells of `column`: the text the
    // window shows there (an amount with its currency, a date in the
    // region's form) rather than the value stored.
    void setShownText(int column, std::function<QString(int row, const QVariant& value)> text);
    // The column names, without values; record(row): with that row's values.
    QSqlRecord record() const;
    QSqlRecord record(int row) const;

    // A list a window shows reads all its rows at once: its scroll bar then
    // shows the whole list, and the last row is one key or one drag away.
    void setWholeList(bool whole);

    const QString& statement() const { return m_statement; }
    // Whether the list reads one of `tables` (lower case; "*": any), as its
    // ListQuery declares.
    bool reads(const QSet<QString>& tables) const;
    // A list page may narrow its list (a period, a tenant) to another of the
    // ledger's lists with the same columns; it is kept for every later re-read.
    void setList(const ListQuery& list);

    // Runs the statement again on `db` (the last one given when `db` is
    // invalid), reading as many rows as the list held (at least a page).
    // Throws StoreError when the statement fails, after failed().
    void reread(const QSqlDatabase& db = {});
    // Reads from `db` from now on, without reading yet.
    void useConnection(const QSqlDatabase& db) { m_connection = db.connectionName(); }
    // Lets go of the rows and of the connection, so the store can be closed.
    void release();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Column captions a window sets stay through re-reads and closing.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;
    bool hasFailed() const { return m_failed; }

    // The rows of a first reading, and the least a later page adds.
    static constexpr int PageSize = 256;

signals:
    // Reading failed: running the statement, or fetching further rows as a
    // view scrolls (`whileFetching`).
    void failed(const QSqlError& error, bool whileFetching);

private:
    // Reads up to `limit` rows from row `offset` (every row when `limit` < 0)
    // into `rows` and says whether more follow. A failure to run the statement
    // is returned; one while reading rows ends the list (failed(), once).
    QSqlError read(int offset, int limit, std::vector<QVariantList>& rows, bool& more);
    void fetchAll();
    // Reads up to `limit` rows (every one when < 0) after those held.
    void appendRows(int limit);

    // The position in m_columns of a column name; -1 when none.
    int field(const QString& name) const;
    // The field shown in model column `column`.
    int fieldAt(int column) const;
    void placeShownColumns();

    QStringList m_columns;
    QStringList m_reads;
    QStringList m_shownNames;                                                // empty: every column, as read
    std::vector<int> m_shown;                                                // their fields
    std::map<int, std::function<QString(int, const QVariant&)>> m_shownText; // by model column
    bool m_wholeList = false;
    QMap<int, QVariant> m_captions;
    QString m_statement;
    QVariantMap m_values;
    QString m_connection;
    std::vector<QVariantList> m_rows;
    bool m_more = false;
    bool m_failed = false;
};
