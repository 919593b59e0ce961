#pragma once
#include "ledger/payments/PaymentDivision.h"
#include "ui/shell/TForm.h"

class QComboBox;
class MoneyEdit;
class QLineEdit;
class QPushButton;
class TDM;

// "Payment Editing": corrects a stored payment's amount, discount, check
// number, method and note; its date and tenant are shown only. A changed
// value (amount + discount) is carried into the tenant's ledger when the
// change is stored. Shown beside the main window, not modally; it holds the
// payment as it was handed over and does not read it again. Closing it with
// changes not saved asks first.
class TPayEditForm : public TForm
{
    Q_OBJECT
public:
    TPayEditForm(TDM& dm, const PayEntryRow& stored, QWidget* parent = nullptr);

    // The payment as the fields hold it; an amount or discount that is not
    // whole cents is refused (Refusal).
    PayEntryRow editedPayment() const;
    const PayEntryRow& storedPayment() const { return m_stored; }
    // Whether a field differs from the payment as it was handed over.
    bool isChanged() const;

public slots:
    // Asks before changes are thrown away.
    void reject() override;

private:
    void AmountExit();
    void OKButtonClick();

    TDM& m_dm;
    PayEntryRow m_stored;
    // The payment's row version, read with it.
    qint64 m_version = 0;
    QLineEdit* m_date;
    QLineEdit* m_tenant;
    MoneyEdit* m_amount;
    MoneyEdit* m_discount;
    QLineEdit* m_checkNo;
    QComboBox* m_method;
    QLineEdit* m_note;
    QPushButton* m_ok;
    QPushButton* m_close;
    bool m_refusing = false;
    bool m_saved = false;
};
