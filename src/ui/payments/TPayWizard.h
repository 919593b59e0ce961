#pragma once
#include "ledger/payments/PaymentDivision.h"
#include "ui/shell/TWizardFrame.h"

#include <functional>

class QDateEdit;
class MoneyEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDM;
class TTenantLookup;

// "Payments Entry Wizard": records one payment after another. The steps:
// the tenant, the date and amount (with what the tenant owes), the method
// (a check with its number), a note, then the division of the payment over
// the tenant's open items is reviewed (TPayDivForm) and, on Post, posted;
// the last step offers another payment. A payment not yet posted is
// abandoned by Cancel and the close button.
class TPayWizard : public TWizardFrame
{
    Q_OBJECT
public:
    enum Step { TenantStep, AmountStep, MethodStep, NoteStep, DoneStep };

    explicit TPayWizard(TDM& dm, QWidget* parent = nullptr);

    // The payment under entry, as the fields hold it.
    PayEntryRow enteredPayment() const;
    // The number of the payment posted last; 0 before any.
    qint64 postedPayment() const { return m_posted; }

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    void makeTenantStep();
    void makeAmountStep();
    void makeMethodStep();
    void makeNoteStep();
    void makeDoneStep();

    void go(Step step);
    // A new payment: today, no amount, cash, no check number or note.
    void startNewPayment();
    bool checkTenant();
    bool checkAmount();
    // Runs a ledger check of a step; a refusal is shown and the cursor put into `box`.
    bool refused(const std::function<void()>& check, QWidget* box);
    // The amount step's line on what the tenant owes and holds.
    void showOwed();
    // Divides the payment, lets the user review the division, posts it.
    bool dividePayment();

    TDM& m_dm;
    qint64 m_posted = 0;
    TTenantLookup* m_tenant;
    QDateEdit* m_date;
    MoneyEdit* m_amount;
    QLabel* m_owed;
    QRadioButton* m_cash;
    QRadioButton* m_check;
    QWidget* m_checkNoRow;
    QLineEdit* m_checkNo;
    QLineEdit* m_note;
    QRadioButton* m_yes;
    QRadioButton* m_no;
};
