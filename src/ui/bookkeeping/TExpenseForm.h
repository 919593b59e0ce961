#pragma once
#include "ledger/expenses/Expenses.h"
#include "ui/shell/TForm.h"

class QComboBox;
class QDateEdit;
class MoneyEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;

// "Expense": one payment the landlord made that was not of an entered bill:
// its date, the bill issuer paid, the amount, the property (a box shown only
// where the books hold more than one), the category and a note, and a
// receipt chosen with "&Receipt..." (a PDF file or a picture, copied into the
// books when stored). "&OK" stores it (SaveExpense) and closes; "&Cancel"
// and the close button drop it.
class TExpenseForm : public TForm
{
    Q_OBJECT
public:
    // A new expense dated today (xNo 0), or the stored expense xNo.
    TExpenseForm(TDM& dm, QWidget* parent = nullptr, qint64 xNo = 0);

    // The row as the boxes show it, and the receipt file chosen (empty: none new).
    ExpenseRow enteredRow() const;
    const QString& receiptFile() const { return m_receiptFile; }

private:
    void OKButtonClick();
    void ReceiptButtonClick();

    TDM& m_dm;
    ExpenseRow m_row;
    QString m_receiptFile;

    QDateEdit* m_date;
    QComboBox* m_payee;
    MoneyEdit* m_amount;
    QComboBox* m_property;
    QComboBox* m_category;
    QLineEdit* m_note;
    QLabel* m_receipt;
    QPushButton* m_receiptButton;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
