#pragma once
#include "TListPage.h"

class QTableView;
class TMainForm;

// The main window's page "billtype": the general bill types with "&Add",
// "&Edit" and "&Remove" on the selected type (the wizard), and "Fast
// Edi&tor" (the fast editor on it). The list is the data module's shared
// `BillType`, every column shown whole; the selection stays on the same row
// across re-reads.
class TBillTypePage : public TListPage
{
    Q_OBJECT
public:
    explicit TBillTypePage(TMainForm& main, QWidget* parent = nullptr);

    // The code of the selected type; empty when the list is empty.
    QString selectedBillType() const;

private:
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();
    void FastEditorButtonClick();

    TMainForm& m_main;
    QTableView* m_table;
};
