#pragma once
#include "ui/main/TListPage.h"

class QStandardItemModel;
class QTableView;
class TMainForm;

// The main window's page "secdep" (Book Keeping > Security Deposits): every
// tenant's latest security deposit, by tenant ID, with what was received,
// what is held, the move-out, the return and its refund or what is still
// owed. "&Receive..." takes in a deposit, "&Return..." returns the selected
// tenant's (also a double click or Enter on it), "&Statement" previews its
// Security Deposit Statement. The list is the page's own and is read again
// whenever the books change.
class TSecurityDepositPage : public TListPage
{
    Q_OBJECT
public:
    explicit TSecurityDepositPage(TMainForm& main, QWidget* parent = nullptr);

    void reload();
    // The selected row's tenant; empty when the list is empty.
    QString selectedTenant() const;
    QTableView* table() const { return m_table; }

    void ReceiveButtonClick();
    void ReturnButtonClick();
    void StatementButtonClick();

private:
    TMainForm& m_main;
    QStandardItemModel* m_model;
    QTableView* m_table;
};
