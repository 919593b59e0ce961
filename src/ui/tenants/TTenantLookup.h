#pragma once
#include <QComboBox>

class QTableView;
class ReadModel;
class TDM;

// A drop-down list of the stored tenants with the columns "ID", "First Name"
// and "Last Name", in ID order. It reads its own list, so a window keeps what
// it shows while the shared lists are re-read. With `typing` the user may
// also type an ID that no tenant has; IDs compare exactly (letter case counts).
class TTenantLookup : public QComboBox
{
    Q_OBJECT
public:
    TTenantLookup(TDM& dm, bool typing, QWidget* parent = nullptr);

    // Re-reads the tenants; the ID shown stays.
    void reread();
    // The ID shown: typed or chosen; empty when none.
    QString tenantId() const;
    // Shows `id`, chosen from the list when a tenant has it (a typing box
    // shows it anyway, a list-only box shows nothing otherwise).
    void setTenantId(const QString& id);
    QTableView* table() const { return m_table; }

signals:
    // The box gave the focus to another control of its window, or Enter
    // was pressed in it.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The row of `id`, reading further down the list as far as needed; -1 when none.
    int rowOf(const QString& id);

    TDM& m_dm;
    ReadModel* m_model;
    QTableView* m_table;
};
