#pragma once
#include "ledger/deposit/SecurityDeposits.h"
#include "ui/shell/TForm.h"

class QDateEdit;
class MoneyEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TDM;
class TTenantLookup;

// "Security Deposit": receives a tenant's deposit (the tenant, the date and
// the amount) or returns it (the tenant, the date and the deductions, each a
// name and an amount, added with "A&dd Deduction" and taken away with
// "Re&move Deduction"; what is held, deducted and left to refund or owed is
// shown as they are typed). "&OK" stores it (the ledger's checks, in its
// words) and closes; "&Cancel" and the close button drop it.
class TSecurityDepositForm : public TForm
{
    Q_OBJECT
public:
    enum class Mode { Receive, Return };
    TSecurityDepositForm(TDM& dm, Mode mode, const QString& tenantId = {}, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    // The deductions as the grid shows them; a row without an amount counts as 0.
    std::vector<SecurityDeduction> deductions() const;
    void AddDeductionClick();
    void RemoveDeductionClick();
    void OKButtonClick();

private:
    void showSums();

    TDM& m_dm;
    Mode m_mode;
    TTenantLookup* m_tenant;
    QDateEdit* m_date;
    MoneyEdit* m_amount = nullptr;
    QTableWidget* m_deductions = nullptr;
    QLabel* m_sums = nullptr;
    QPushButton* m_ok;
};
