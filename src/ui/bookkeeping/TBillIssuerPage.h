#pragma once
#include "ui/main/TListPage.h"

class QTableView;
class TMainForm;

// The main window's page "billissuer": the companies that send bills to the
// landlord, with "&Add", "&Edit" (also a double click) and "&Remove".
class TBillIssuerPage : public TListPage
{
    Q_OBJECT
public:
    explicit TBillIssuerPage(TMainForm& main, QWidget* parent = nullptr);

    // The name of the selected company; empty when the list is empty.
    QString selectedIssuer() const;

private:
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();

    TMainForm& m_main;
    QTableView* m_table;
};
