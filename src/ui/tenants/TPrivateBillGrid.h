#pragma once
#include "TPrivateBillModel.h"

#include <QTableView>

class QMenu;
class TDM;

// The private bills of the tenant on the fast editor, edited in place. For a
// stored tenant each row is written when the user leaves it (a changed amount
// is carried over to the open items); for a tenant not stored yet the rows are
// kept in memory and written with the tenant. Enter moves to the next cell;
// Insert, or moving below the last row, starts a row; Ctrl+Delete deletes the
// row after asking; the right-click menu has "Edit" and "Delete".
class TPrivateBillGrid : public QTableView
{
    Q_OBJECT
public:
    TPrivateBillGrid(TDM& dm, QWidget* parent = nullptr);

    // The stored bills of a stored tenant.
    void showStoredTenant(const QString& tenantId);
    // No rows; what is typed is kept in memory.
    void showNewTenant(const QString& tenantId);
    // The ID typed so far for a tenant not stored yet.
    void setTenantId(const QString& tenantId);
    bool keepsInMemory() const { return m_inMemory; }
    // The rows kept in memory, to be written with the tenant.
    std::vector<PrivateBillRow> keptBills() const;

    // Writes or keeps the row being changed. False, after saying why, when
    // the row is refused; it then stays as typed.
    bool commitPending();
    // Drops the changes of the row being changed.
    void revertPending();
    void startNewRow();
    // Deletes the current row, after asking when `ask`.
    void deleteCurrentRow(bool ask);
    // Begins changing the current row: the editor opens on its cell.
    void editCurrentRow();

    TPrivateBillModel* billModel() const { return m_model; }
    QMenu* menu() const { return m_menu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The row with changes not yet written or kept, or an untouched fresh row; -1 when none.
    int pendingRow() const;
    bool commitRow(int row);
    void dropLine(int row);
    void moveToNextCell();
    void focusMovedAway(QWidget* from, QWidget* to);

    TDM& m_dm;
    TPrivateBillModel* m_model;
    QMenu* m_menu;
    QString m_tenantId;
    bool m_inMemory = false;
    bool m_dropping = false;
};
