#pragma once
#include "ui/main/TListPage.h"

class QTableWidget;
class TMainForm;

// The main window's page "expense": the landlord's expenses, oldest first,
// with "&Add", "&Edit" (also a double click or Enter) and "&Remove" on the
// selected one, and "&Open Receipt", which hands its receipt to the
// desktop's viewer, and "Ca&tegories...", which adds and renames the
// categories. The list is read again after every change.
class TExpensePage : public TListPage
{
    Q_OBJECT
public:
    explicit TExpensePage(TMainForm& main, QWidget* parent = nullptr);

    void reload();
    // The selected expense's number; 0 when the list is empty.
    qint64 selectedExpense() const;

private:
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();
    void ReceiptButtonClick();

    TMainForm& m_main;
    QTableWidget* m_table;
};
