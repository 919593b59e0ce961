#pragma once
#include "TListPage.h"

class QTreeWidget;
class Store;
class TMainForm;

// The main window's page "property": the properties the landlord lets, each
// with its units under it and the number of tenants living there. "Add
// &Property", "Add &Unit" (to the selected property, or the selected unit's),
// "&Edit" and "&Remove" act on the selected row; names and the address are
// asked in the one-line input dialog.
class TPropertyPage : public TListPage
{
    Q_OBJECT
public:
    explicit TPropertyPage(TMainForm& main, QWidget* parent = nullptr);

    // Reads the properties and units again, keeping the selected row.
    void reload();

private:
    void AddPropertyClick();
    void AddUnitClick();
    void EditClick();
    void RemoveClick();
    // The selected row: a property's number, and a unit's when a unit is selected.
    qint64 selectedProperty() const;
    qint64 selectedUnit() const;
    bool perform(const std::function<void(Store&)>& operation);

    TMainForm& m_main;
    QTreeWidget* m_tree;
};
