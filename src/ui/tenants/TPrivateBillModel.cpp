/*
 * Holds a tenant's private bills as Lines for the grid: each Line is a PrivateBillRow plus its
 * Origin, the name it was stored under and a changed flag. The grid replaces, appends, sets and
 * removes lines through calls that send the matching model signals. Edits from the view go through
 * setData, which marks a line changed only when a value really differs. UsePct and PerMonth are
 * check boxes shown and set through CheckStateRole, while the other four columns display formatted
 * text and edit raw values.
 */
#include "TPrivateBillModel.h"

#include "ledger/common/Money.h"

#include <QLocale>

TPrivateBillModel::TPrivateBillModel(QObject* parent) : QAbstractTableModel(parent) {}

void TPrivateBillModel::setLines(std::vector<Line> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void TPrivateBillModel::setLine(int row, const Line& line)
{
    // at() throws std::out_of_range for a row outside the lines. The whole row is reported as
    // changed, since any of its fields may differ.
    m_lines.at(size_t(row)) = line;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int TPrivateBillModel::appendFresh(const QString& tenantId)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    Line line;
    line.bill.TenantID = tenantId;
    line.bill.DateDue = 0; // the grid starts a row without a day; the fee terms are a new bill's
    m_lines.push_back(line);
    endInsertRows();
    return row;
}

void TPrivateBillModel::removeLine(int row)
{
    beginRemoveRows({}, row, row);
    m_lines.erase(m_lines.begin() + row);
    endRemoveRows();
}

// A Fresh line that has never changed, meaning a row started with nothing typed into it. Once
// setData changes any field, the line stays changed even if the text is later cleared.
bool TPrivateBillModel::isUntouched(int row) const
{
    const Line& l = line(row);
    return l.origin == Origin::Fresh && !l.changed;
}

int TPrivateBillModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int TPrivateBillModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TPrivateBillModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const PrivateBillRow& bill = line(index.row()).bill;
    const int column = index.column();
    // The check columns answer only CheckStateRole, so they show no text; PerMonth shows OnceLF.
    if (column == UsePct || column == PerMonth) {
        if (role != Qt::CheckStateRole)
            return {};
        return (column == UsePct ? bill.UsePct : bill.OnceLF) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::TextAlignmentRole)
        return column == Bill ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const bool shown = role == Qt::DisplayRole;
    switch (column) {
    case Bill: return bill.BillID;
    // DisplayRole formats the amount as money, while EditRole gives the editor a plain double.
    case Amount: return shown ? FormatMoney(bill.Amount) : QVariant(bill.Amount.toDouble());
    // A day of 0 displays as empty but is still 0 for editing.
    case DateDue: return shown && bill.DateDue == 0 ? QVariant(QString()) : QVariant(bill.DateDue);
    // A late fee may be a percentage: two decimals, no currency.
    case LateFee: return shown ? QLocale().toString(bill.Latefee, 'f', 2) : QVariant(bill.Latefee);
    }
    return {};
}

bool TPrivateBillModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    Line& l = m_lines.at(size_t(index.row()));
    // A copy is edited so it can be compared with the line before anything is stored.
    PrivateBillRow bill = l.bill;
    switch (index.column()) {
    case Bill: bill.BillID = value.toString(); break;
    case Amount: bill.Amount = Money::nearest(value.toDouble()); break;
    case DateDue: bill.DateDue = value.toInt(); break;
    case LateFee: bill.Latefee = value.toDouble(); break;
    case UsePct:
    case PerMonth: {
        // For the check columns only CheckStateRole counts; the other four columns accept any
        // role.
        if (role != Qt::CheckStateRole)
            return false;
        (index.column() == UsePct ? bill.UsePct : bill.OnceLF) = Qt::CheckState(value.toInt()) == Qt::Checked;
        break;
    }
    }
    const PrivateBillRow& was = l.bill;
    // Every field is compared, so a row becomes pending, and is later written, only when some
    // value truly differs.
    if (bill.BillID == was.BillID && bill.Amount == was.Amount && bill.DateDue == was.DateDue
        && bill.Latefee == was.Latefee && bill.UsePct == was.UsePct && bill.OnceLF == was.OnceLF)
        return true; // an editor closed without a change changes nothing
    l.bill = bill;
    l.changed = true;
    emit dataChanged(index, index);
    return true;
}

QVariant TPrivateBillModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Bill: return tr("Bill");
    case Amount: return tr("Amount");
    case DateDue: return tr("Date Due");
    // This column sits under the grid's Late Fee band, so its own caption is only Amount.
    case LateFee: return tr("Amount");
    case UsePct: return tr("Use %");
    case PerMonth: return tr("Per Month");
    }
    return {};
}

Qt::ItemFlags TPrivateBillModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The check columns are user-checkable but not editable, so the grid opens no editor on them.
    if (index.column() == UsePct || index.column() == PerMonth)
        return flags | Qt::ItemIsUserCheckable;
    return flags | Qt::ItemIsEditable;
}
