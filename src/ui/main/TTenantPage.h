#pragma once
#include "TListPage.h"

class QTableView;
class ReadModel;
class TMainForm;
class TPropertyFilter;

// The main window's page "tenant": the tenant register with "&Add", "&Edit",
// "&Remove" and "&View Private Bill" on the selected tenant. The list is the
// data module's shared `Tenant`, so it shows every change as soon as the
// window that made it closes; the selection stays on the same row. Where the
// books hold more than one property, the list can be narrowed to one.
class TTenantPage : public TListPage
{
    Q_OBJECT
public:
    explicit TTenantPage(TMainForm& main, QWidget* parent = nullptr);

    // The ID of the selected tenant; empty when the list is empty.
    QString selectedTenant() const;

protected:
    // Reads the properties again each time the page is shown.
    void showEvent(QShowEvent* event) override;

private:
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();
    void ViewPrivateBillButtonClick();
    void ExportButtonClick();
    void ImportButtonClick();

    TMainForm& m_main;
    QTableView* m_table;
    ReadModel* m_tenants;
    TPropertyFilter* m_property; // narrows the list where the books hold several properties
};
