#pragma once
#include "ledger/tenants/PrivateBills.h"
#include "ui/shell/TWizardFrame.h"

#include <vector>

class QCheckBox;
class QComboBox;
class MoneyEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class TDM;
class TTenantLookup;

// "Private Bills": a tenant's recurring monthly bills (rent, parking, ...).
// Step 1 picks the tenant, step 2 lists its bills with "&Add", "&Edit" and
// "&Delete", steps 3 and 4 take a bill's name, amount, day and late fee, and
// step 5 asks whether to go again. Every check and write is the ledger's; the
// window holds the bill under entry until step 4 stores it.
class TPrivBillWizard : public TWizardFrame
{
    Q_OBJECT
public:
    // Opens at the first step with no tenant chosen.
    explicit TPrivBillWizard(TDM& dm, QWidget* parent = nullptr);
    // Opens for one tenant: it is put into the step-1 box and Next is
    // pressed on the user's behalf, so the wizard shows that tenant's bills.
    TPrivBillWizard(TDM& dm, const QString& tenantId, QWidget* parent = nullptr);

    // Runs the wizard modally for one tenant (the tenant page's "&View Private Bill").
    static int OpenFor(TDM& dm, const QString& tenantId, QWidget* parent = nullptr);

    enum Step { TenantStep, ListStep, BillStep, LateFeeStep, DoneStep };
    enum class Mode { None, Add, Edit };

    // Puts a tenant into the step-1 box; false when the list has no such tenant.
    bool selectTenant(const QString& tenantId);
    QString tenantId() const { return m_tenantId; }
    Mode mode() const { return m_mode; }

    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    void buildTenantStep();
    void buildListStep();
    void buildBillStep();
    void buildLateFeeStep();
    void buildDoneStep();

    bool tenantNext();
    bool billNext();
    bool lateFeeNext();
    void showList();
    void loadBills();
    void beginEntry(Mode mode, const PrivateBillRow& row);
    void dropEntry();
    // The bill under entry as the boxes show it; an amount that is not whole
    // cents is refused (Refusal).
    PrivateBillRow enteredRow() const;
    // With the late-fee step's grace days and cap; a cap that is no amount
    // or percentage is refused (Refusal).
    PrivateBillRow enteredRowWithLimits() const;
    int selectedBill() const;

    TDM& m_dm;
    QString m_tenantId;
    Mode m_mode = Mode::None;
    std::vector<PrivateBillRow> m_bills;
    // The bill under entry: the stored one when editing, the defaults when adding.
    PrivateBillRow m_row;
    QString m_originalName;
    // What the money boxes showed when the entry began: an untouched box
    // keeps the stored value at its full precision.
    QString m_lateFeeShown;

    TTenantLookup* m_tenantBox;
    QLabel* m_listHeading;
    QTableView* m_list;
    QStandardItemModel* m_listModel;
    QLineEdit* m_nameEdit;
    MoneyEdit* m_amountEdit;
    QComboBox* m_dayBox;
    QLabel* m_history;
    MoneyEdit* m_lateFeeEdit;
    QCheckBox* m_usePct;
    QCheckBox* m_onceLF;
    QSpinBox* m_graceBox;
    QLineEdit* m_capEdit;
    QLabel* m_question;
    QRadioButton* m_yes;
    QRadioButton* m_no;
};
