/*
 * Presents a PaymentDivision as a table in which only the Remove Late Fee tick can change. A tick
 * runs RemoveLateFee on a copy and swaps the copy in, announcing any rows it adds. Clearing a tick
 * is allowed only where the row's late fee paid, as recorded at construction, was zero; it then
 * restores the fee recorded there.
 */
#include "TPayDivModel.h"

#include "ledger/common/Money.h"
#include "reports/ReportDocument.h"

TPayDivModel::TPayDivModel(PaymentDivision division, QObject* parent) :
    QAbstractTableModel(parent), m_division(std::move(division))
{
    // Records each row's fee and fee paid as divided, indexed like the rows at construction. A row
    // added later has no entry here.
    for (const PayDivisionRow& r : m_division.rows) {
        m_fees.push_back(r.LateFee);
        m_feesPaid.push_back(r.LFPaid);
    }
}

int TPayDivModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_division.rows.size());
}

int TPayDivModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TPayDivModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PayDivisionRow& r = m_division.rows[index.row()];
    const int c = index.column();
    if (c == ColRMLateFee) {
        if (role == Qt::CheckStateRole && !r.isDeposit())
            return r.RMLateFee ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // Indexed by column. The first two slots stand for Description and Due Date, which are not
    // money; indexes ColAmount to ColLFPaid pick the row's four amounts.
    const Money money[] = {{}, {}, r.Amount, r.LateFee, r.AmtPaid, r.LFPaid};
    const bool isMoney = c != ColDescription && c != ColDueDate;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (c == ColDescription)
            return r.BillID;
        if (c == ColDueDate)
            return r.isDeposit() ? QString() : ReportDate(r.DateDue);
        // The edit role gives the amount as a number and the display role as formatted money.
        return role == Qt::DisplayRole ? QVariant(FormatMoney(money[c])) : QVariant(money[c].toDouble());
    case Qt::TextAlignmentRole: return isMoney ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        // Two items of one bill are told apart by their due date.
        return r.isDeposit() ? tr("What is left goes to the tenant's deposit")
                             : tr("%1, due %2").arg(r.BillID, ReportDate(r.DateDue));
    default: return {};
    }
}

QVariant TPayDivModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // These strings are only marked for translation; tr translates them at each call.
    static const char* const captions[] = {
        QT_TR_NOOP("Description"), QT_TR_NOOP("Due Date"),      QT_TR_NOOP("Amount"),         QT_TR_NOOP("Late Fee"),
        QT_TR_NOOP("Amt Paid"),    QT_TR_NOOP("Late Fee Paid"), QT_TR_NOOP("Remove Late Fee")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return tr(captions[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TPayDivModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The deposit row has no tick, so it can be neither shown nor set.
    if (index.column() == ColRMLateFee && !m_division.rows[index.row()].isDeposit())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TPayDivModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const bool tick = value.toInt() == Qt::Checked;
    const int row = index.row();
    // Clearing a tick is refused for rows added after construction and for rows whose fee paid was
    // not zero; otherwise the recorded fee is restored.
    if (!tick) {
        // A tick that moved no money can be cleared, and the fee is owed again;
        // money once moved stays where it went.
        if (row >= int(m_feesPaid.size()) || !m_feesPaid[row].isZero())
            return false;
        m_division.rows[row].RMLateFee = false;
        m_division.rows[row].LateFee = m_fees[row];
        emit dataChanged(this->index(row, 0), this->index(row, ColumnCount - 1));
        return true;
    }
    // Ticking a row that is already ticked changes nothing but reports success.
    if (m_division.rows[row].RMLateFee)
        return true;
    // RemoveLateFee works on a copy, so any added rows can be swapped in between beginInsertRows
    // and endInsertRows. With 3 rows before and 4 after, row 3 is announced as inserted.
    PaymentDivision changed = m_division;
    RemoveLateFee(changed, row);
    const int before = rowCount();
    const int after = int(changed.rows.size());
    if (after > before) {
        // The freed money opened a deposit row.
        beginInsertRows({}, before, after - 1);
        m_division = std::move(changed);
        endInsertRows();
    } else {
        m_division = std::move(changed);
    }
    // Every old row is reported as changed, because the freed money may have moved to any of them.
    emit dataChanged(this->index(0, 0), this->index(before - 1, ColumnCount - 1));
    return true;
}
