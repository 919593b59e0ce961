#pragma once
#include "TListPage.h"

class QTableView;
class ReadModel;
class TMainForm;
class TPropertyFilter;

// The main window's page "billtype": the general bill types with "&Add",
// "&Edit" and "&Remove" on the selected type (the wizard), and "Fast
// Edi&tor" (the fast editor on it). The list is the data module's shared
// `BillType`, every column shown whole; the selection stays on the same row
// across re-reads. Where the books hold more than one property, the list can
// be narrowed to one property's types and those that serve every property.
class TBillTypePage : public TListPage
{
    Q_OBJECT
public:
    explicit TBillTypePage(TMainForm& main, QWidget* parent = nullptr);

    // The code of the selected type; empty when the list is empty.
    QString selectedBillType() const;

protected:
    // Reads the properties again each time the page is shown.
    void showEvent(QShowEvent* event) override;

private:
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();
    void FastEditorButtonClick();

    TMainForm& m_main;
    ReadModel* m_types;
    QTableView* m_table;
    TPropertyFilter* m_property; // narrows the list where the books hold several properties
};
