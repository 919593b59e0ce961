/*
 * Holds a list's rows in memory and reads them in short statements. read() runs "select <columns>
 * <rest>", with a limit and offset when only part is wanted; reread replaces every row, appendRows
 * adds a page as a view scrolls, and release drops them. showColumns maps model columns to fields
 * through m_shown, so a view sees only the named columns while value and record reach every field.
 * m_more and m_failed together decide canFetchMore; a failure while fetching stops further pages
 * until the next reread clears m_failed.
 */
#include "ReadModel.h"

#include "store/Store.h"
#include "store/StoreError.h"
#include "store/TableWatch.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

ReadModel::ReadModel(const ListQuery& list, QObject* parent) :
    QAbstractTableModel(parent),
    m_columns(list.columns),
    m_reads(list.reads),
    m_statement("select " + list.columns.join(", ") + " " + list.rest),
    m_values(list.values)
{}

// A case-insensitive linear search: the first matching name wins.
int ReadModel::field(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ReadModel::fieldAt(int column) const
{
    // With no shown names, a model column is its field's index.
    if (m_shownNames.isEmpty())
        return column;
    // m_shown may hold -1 for a name the list lacks; data() then reads an empty value there.
    return column >= 0 && column < int(m_shown.size()) ? m_shown[size_t(column)] : -1;
}

int ReadModel::column(const QString& name) const
{
    const int f = field(name);
    if (m_shownNames.isEmpty() || f < 0)
        return f;
    // Example: columns (id, name, due) shown as (due, id) give m_shown {2, 0}, so column("id")
    // finds field 0 at index 1 and returns 1.
    const auto at = std::find(m_shown.begin(), m_shown.end(), f);
    return at == m_shown.end() ? -1 : int(at - m_shown.begin());
}

void ReadModel::showColumns(const QStringList& names)
{
    // A reset, since the count and meaning of the columns change; captions and shown text are
    // keyed by model column, so they are dropped too.
    beginResetModel();
    m_shownNames = names;
    m_captions.clear();
    m_shownText.clear();
    placeShownColumns();
    endResetModel();
}

void ReadModel::placeShownColumns()
{
    m_shown.clear();
    for (const QString& name : m_shownNames)
        m_shown.push_back(field(name));
}

void ReadModel::setShownText(int column, std::function<QString(int, const QVariant&)> text)
{
    m_shownText[column] = std::move(text);
}

QVariant ReadModel::value(int row, const QString& name) const
{
    const int c = field(name);
    if (row < 0 || row >= rowCount() || c < 0)
        return {};
    return m_rows[size_t(row)].value(c);
}

QSqlRecord ReadModel::record() const
{
    QSqlRecord names;
    for (const QString& name : m_columns)
        names.append(QSqlField(name));
    return names;
}

QSqlRecord ReadModel::record(int row) const
{
    QSqlRecord values = record();
    if (row >= 0 && row < rowCount())
        for (int c = 0; c < m_columns.size(); ++c)
            values.setValue(c, m_rows[size_t(row)].value(c));
    return values;
}

void ReadModel::setWholeList(bool whole)
{
    m_wholeList = whole;
    if (whole)
        fetchAll();
}

bool ReadModel::reads(const QSet<QString>& tables) const
{
    if (tables.contains("*"))
        return true;
    return std::any_of(m_reads.begin(), m_reads.end(), [&](const QString& table) { return tables.contains(table); });
}

void ReadModel::setList(const ListQuery& list)
{
    // The columns stay those of the first list, so the new query must select the same ones.
    m_statement = "select " + m_columns.join(", ") + " " + list.rest;
    m_reads = list.reads;
    m_values = list.values;
    // A list never given a connection waits for its first reread.
    if (!m_connection.isEmpty())
        reread();
}

QSqlError ReadModel::read(int offset, int limit, std::vector<QVariantList>& rows, bool& more)
{
    more = false;
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A page asks for one row beyond it, to know whether more follow.
    const bool paged = limit >= 0;
    // An offset without a limit still needs the limit clause, as SQL places offset after limit.
    const bool part = paged || offset > 0;
    bool prepared = false;
    // Preparation runs inside TableWatch::of, whose tables are handed to checkReads on SQLite
    // against the list's declared reads.
    const TableWatch::Tables tables = TableWatch::of(db, [&] {
        prepared = query.prepare(part ? m_statement + " limit :readLimit offset :readOffset" : m_statement);
    });
    if (!prepared)
        return query.lastError();
    if (db.driverName() == "QSQLITE")
        TableWatch::checkReads(m_statement, m_reads, tables.read);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (part) {
        // The rest after an offset: no limit is written alike on both engines
        // (SQLite takes -1 for it, the server refuses a negative limit).
        query.bindValue(":readLimit", paged ? qint64(limit) + 1 : std::numeric_limits<qint64>::max());
        query.bindValue(":readOffset", offset);
    }
    if (!query.exec())
        return query.lastError();
    const int columns = int(m_columns.size());
    while (query.next()) {
        // Example: a page of 256 binds a limit of 257; the 257th row only sets more and is not
        // kept.
        if (paged && int(rows.size()) == limit) {
            more = true;
            break;
        }
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        rows.push_back(std::move(row));
    }
    // A reading stopped part-way (a damaged page) keeps the rows it got and
    // fetches no more: a view asking for them would otherwise spin for ever.
    if (query.lastError().isValid() && !m_failed) {
        // m_failed makes this report come once; canFetchMore is then false.
        m_failed = true;
        more = false;
        emit failed(query.lastError(), true);
    }
    // Finishing lets go of the statement, so no read stays open between user actions.
    query.finish();
    return {};
}

void ReadModel::reread(const QSqlDatabase& db)
{
    if (db.isValid())
        m_connection = db.connectionName();
    // False: the connection is looked up, never opened here.
    const QSqlDatabase target = QSqlDatabase::database(m_connection, false);
    // A closed or unknown connection empties the list without any error.
    if (!target.isOpen()) {
        release();
        return;
    }
    std::vector<QVariantList> rows;
    bool more = false;
    // Cleared so a list that failed may fetch again after this reading.
    m_failed = false;
    // Reads as many rows as held: a list scrolled to 600 rows gets max(256, 600) = 600 again, so
    // the view keeps its place.
    const QSqlError error = read(0, m_wholeList ? -1 : std::max(PageSize, rowCount()), rows, more);
    if (error.isValid()) {
        release();
        m_failed = true;
        emit failed(error, false);
        // The rows are already released and failed() emitted before the throw.
        throw StoreFailure(target.databaseName(), error);
    }
    beginResetModel();
    m_rows = std::move(rows);
    // A view told of the new rows may ask for more at once: those would
    // arrive in the middle of the notice. It asks again as it lays them out.
    m_more = false;
    endResetModel();
    m_more = more;
}

int ReadModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReadModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_shownNames.isEmpty() ? int(m_columns.size()) : int(m_shown.size());
}

QVariant ReadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // A field of -1 yields an empty QVariant from QVariantList::value.
    const QVariant value = m_rows[size_t(index.row())].value(fieldAt(index.column()));
    // Accessible text is answered before the role filter, from setShownText or the value's own
    // text.
    if (role == Qt::AccessibleTextRole) {
        const auto text = m_shownText.find(index.column());
        return text != m_shownText.end() ? text->second(index.row(), value) : value.toString();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return value;
}

Qt::ItemFlags ReadModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool ReadModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more && !m_failed;
}

void ReadModel::fetchMore(const QModelIndex& parent)
{
    // Each page is as large as the rows held, so rows double: 256, then 512, then 1024.
    if (canFetchMore(parent))
        appendRows(m_wholeList ? -1 : std::max(PageSize, rowCount()));
}

void ReadModel::fetchAll()
{
    if (canFetchMore())
        appendRows(-1);
}

void ReadModel::appendRows(int limit)
{
    std::vector<QVariantList> rows;
    bool more = false;
    const QSqlError error = read(rowCount(), limit, rows, more);
    if (error.isValid()) {
        m_failed = true;
        emit failed(error, true);
        return;
    }
    m_more = more;
    if (rows.empty())
        return;
    // New rows go after those held, so a view keeps its selection and position.
    beginInsertRows({}, rowCount(), rowCount() + int(rows.size()) - 1);
    std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
    endInsertRows();
}

void ReadModel::release()
{
    beginResetModel();
    m_rows.clear();
    // m_failed is cleared too, so a released list starts afresh at the next reread.
    m_more = false;
    m_failed = false;
    endResetModel();
}

bool ReadModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole))
        return QAbstractTableModel::setHeaderData(section, orientation, value, role);
    // Kept by section in m_captions, which neither reread nor release touches, so captions survive
    // both.
    m_captions.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant ReadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (m_captions.contains(section))
            return m_captions.value(section);
        // Without a caption the header is the field's name from the statement.
        if (const int f = fieldAt(section); f >= 0 && f < m_columns.size())
            return m_columns[f];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
