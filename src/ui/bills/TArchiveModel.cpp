/*
 * Wraps the archive list for display: it reformats the date, flattens each bill's HTML into one
 * cached line, and shows the tick column as a checkbox in which ticks set here override the stored
 * value. setData() records each tick in m_ticks and also in m_unsaved; the caller stores those
 * from unsaved(), calls markSaved() for each, and calls forget() once the list has been read
 * again.
 */
#include "TArchiveModel.h"

#include "reports/ReportDocument.h"

#include <QDateTime>
#include <QTextDocumentFragment>

qint64 TArchiveModel::xNo(int row) const
{
    // Without a source model every row reads as xNo 0.
    return sourceModel() ? sourceModel()->index(row, No).data().toLongLong() : 0;
}

bool TArchiveModel::checked(int row) const
{
    return data(index(row, Checked), Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TArchiveModel::forget()
{
    // m_lines is cleared as well, so reread bill texts are flattened again.
    m_ticks.clear();
    m_unsaved.clear();
    m_lines.clear();
}

QVariant TArchiveModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Every valid cell gives the same tooltip, whatever its column.
    if (role == Qt::ToolTipRole)
        return tr("Double Click For Action (view or check)");
    // The raw value is always taken from the display role, whatever role was asked for.
    const QVariant stored = QIdentityProxyModel::data(index, Qt::DisplayRole);
    switch (index.column()) {
    case Date:
        if (role == Qt::DisplayRole)
            return ReportMoment(QDateTime::fromString(stored.toString(), Qt::ISODate));
        break;
    case Content:
        if (role == Qt::DisplayRole) {
            // The bill's text on one line, made for the rows shown only.
            const qint64 n = xNo(index.row());
            auto line = m_lines.constFind(n);
            if (line == m_lines.constEnd())
                line = m_lines.insert(n, QTextDocumentFragment::fromHtml(stored.toString()).toPlainText().simplified());
            return *line;
        }
        break;
    case Checked:
        if (role == Qt::CheckStateRole) {
            // A tick set here wins; otherwise any non-zero stored value counts as ticked.
            const bool ticked = m_ticks.value(xNo(index.row()), stored.toInt() != 0);
            return ticked ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole)
            return {};
        break;
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

bool TArchiveModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only check-state changes in the Checked column are accepted; every other edit is refused.
    if (index.column() != Checked || role != Qt::CheckStateRole)
        return false;
    const qint64 n = xNo(index.row());
    m_ticks[n] = value.toInt() == Qt::Checked;
    m_unsaved[n] = m_ticks[n];
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TArchiveModel::flags(const QModelIndex& index) const
{
    // No cell is editable; the Checked column is made user-checkable instead.
    Qt::ItemFlags f = QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
    if (index.column() == Checked)
        f |= Qt::ItemIsUserCheckable;
    return f;
}
