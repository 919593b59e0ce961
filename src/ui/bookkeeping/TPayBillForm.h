#pragma once
#include "ledger/bookkeeping/PayBills.h"
#include "ui/shell/TForm.h"

class QComboBox;
class QLabel;
class QDateEdit;
class MoneyEdit;
class QPushButton;
class QStandardItemModel;
class TDM;
class TPropertyChoice;

// "Pay Bill": one landlord's payment of an entered bill. Picking a bill in
// the "Bill ID" box takes its date, status and amount, and links the payment
// to it, and shows the company that sends it; a new status sets the settled date (today for PAID, none
// otherwise). "&OK" stores the row when it was entered or changed
// (SavePayBillAt, which sets the bill's status from its payments, with the
// category and, where the books hold several, the property it counts under) and closes;
// "&Cancel" and the close button drop it.
class TPayBillForm : public TForm
{
    Q_OBJECT
public:
    // A new payment dated today (xNo 0), or the stored payment xNo.
    TPayBillForm(TDM& dm, QWidget* parent = nullptr, qint64 xNo = 0);

    bool changed() const { return m_changed; }
    // The row as the boxes show it.
    PayBillRow enteredRow() const;

    // Run when a bill is picked in the Bill ID box / the Status box is left.
    void BillIDExit();
    void StatusExit();

private:
    void OKButtonClick();
    void showRow(const PayBillRow& row);
    // Whom the bill is paid to: the company that sends its bill type, as the issuer book holds it.
    QString issuerText(const QString& billId);
    void fillBills();
    // The category and property the payment counts under.
    void showPlace();
    void beginChange();

    TDM& m_dm;
    PayBillRow m_row; // as stored (xNo 0: new), with the bill picked here
    bool m_changed = false;
    bool m_filling = false;
    qint64 m_categoryShown = 0;
    QString m_statusApplied; // the status the settled date was last set for

    QDateEdit* m_date;
    QComboBox* m_bill;
    QLabel* m_issuer;
    QStandardItemModel* m_bills;
    QDateEdit* m_dateBill;
    MoneyEdit* m_amount;
    QComboBox* m_status;
    QDateEdit* m_settled;
    QComboBox* m_payType;
    QComboBox* m_category;
    TPropertyChoice* m_property;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
