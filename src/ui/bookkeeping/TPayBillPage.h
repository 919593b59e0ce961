#pragma once
#include "ui/main/TListPage.h"

class QTableView;
class TMainForm;

// The main window's page "paybill": the landlord's payments of entered
// bills, with "&Add", "&Edit" and "&Remove".
class TPayBillPage : public TListPage
{
    Q_OBJECT
public:
    explicit TPayBillPage(TMainForm& main, QWidget* parent = nullptr);

    // The number of the selected payment; 0 when the list is empty.
    qint64 selectedPayBill() const;

private:
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();

    TMainForm& m_main;
    QTableView* m_table;
};
