#pragma once
#include "TListPage.h"

#include <optional>

class QTableView;
class ReadModel;
class TMainForm;
class TPeriodBar;
class TPropertyFilter;
struct ListOrder;
struct PayEntryRow;

// The main window's page "payedit": the payments recorded in a period (the
// current month when the page is opened), with "&Add" (the payment wizard),
// "&Edit" (the editing window, beside the page) and "&Remove" on the
// selected payment (a double click or Enter on it edits it too). The list is
// the page's own, narrowed to the period (and to one property where the books
// hold several), newest first until a column caption is clicked to sort by
// it; it is read again whenever a payment changes.
class TPayHistoryPage : public TListPage
{
    Q_OBJECT
public:
    explicit TPayHistoryPage(TMainForm& main, QWidget* parent = nullptr);

    // Shows the current month (opening the page from the home page).
    void openCurrentMonth();
    TPeriodBar* period() const { return m_period; }
    TPropertyFilter* propertyFilter() const { return m_property; }
    // The selected payment; none when the list is empty.
    std::optional<PayEntryRow> selectedPayment() const;

private:
    void PeriodChange();
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();
    // The list's order: a clicked caption, then the order made.
    ListOrder order() const;

    TMainForm& m_main;
    TPeriodBar* m_period;
    TPropertyFilter* m_property;
    QTableView* m_table;
    ReadModel* m_payments;
};
