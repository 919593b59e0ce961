#pragma once
#include "ledger/tenants/PrivateBills.h"

#include <QAbstractTableModel>
#include <vector>

// The rows of the fast editor's private-bill grid: the tenant's bills as the
// user edits them in place. A row is stored in the books, kept in memory (for
// a tenant not stored yet), or fresh (started in the grid, not yet written
// or kept). Writing is the grid's business; this only holds the rows.
class TPrivateBillModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Bill, Amount, DateDue, LateFee, UsePct, PerMonth, ColumnCount };
    enum class Origin { Fresh, Kept, Stored };
    struct Line
    {
        PrivateBillRow bill;
        Origin origin = Origin::Fresh;
        QString storedName;   // the name in the books of a stored row
        bool changed = false; // edited since it was written, kept or started
    };

    explicit TPrivateBillModel(QObject* parent = nullptr);

    void setLines(std::vector<Line> lines);
    const std::vector<Line>& lines() const { return m_lines; }
    const Line& line(int row) const { return m_lines.at(size_t(row)); }
    // Replaces a row after it was written or kept, or to undo its changes.
    void setLine(int row, const Line& line);
    // A fresh row at the end for `tenantId`; returns its number.
    int appendFresh(const QString& tenantId);
    void removeLine(int row);
    // A fresh row nobody has typed into yet.
    bool isUntouched(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Line> m_lines;
};
