#pragma once
#include "ui/shell/TForm.h"

class QLineEdit;
class QAbstractTableModel;
class QTableView;
class TDM;

// "Lookup": finds a tenant among many. What is typed into "Search For" narrows
// the list at once to the tenants whose ID, first or last name begins with
// it (through the store's indexes); "&OK", Enter or a double click chooses
// the selected tenant.
class TTenantLookupDialog : public TForm
{
    Q_OBJECT
public:
    explicit TTenantLookupDialog(TDM& dm, QWidget* parent = nullptr);

    // Lists every tenant with `id` selected (the first row when none has it).
    void showTenant(const QString& id);
    // The tenant chosen; empty when the list was empty.
    QString chosenId() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void select(int row);

    TDM& m_dm;
    QLineEdit* m_search;
    QTableView* m_list;
    QAbstractTableModel* m_rows;
};
