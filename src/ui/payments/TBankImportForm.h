#pragma once
#include "app/actions/BankImportActions.h"
#include "ui/shell/TForm.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDM;
class TTenantLookup;

// "Bank Statement": a bank's statement read in, each credit with the tenant
// proposed for it and why; the landlord changes a tenant with the picker,
// leaves a line out with "Skip", reviews a line's division (with "Remove
// Late Fee", as the payment wizard does) and posts the ticked lines, each as
// a payment of its own dated by the statement. Debits are greyed as not rent,
// lines imported before are marked and can not be ticked. A summary ends it.
class TBankImportForm : public TForm
{
    Q_OBJECT
public:
    TBankImportForm(TDM& dm, QWidget* parent = nullptr);

    enum Column { ColPost, ColDate, ColAmount, ColPayer, ColDescription, ColTenant, ColReason, ColumnCount };

    QTableWidget* lines() const { return m_lines; }
    TTenantLookup* tenantBox() const { return m_tenant; }
    // The line the grid's current row shows; nullptr without one.
    const Books::ProposedPayment* currentLine() const;

    void ChooseButtonClick();
    void ReadButtonClick();
    void SkipButtonClick();
    void DivisionButtonClick();
    void PostButtonClick();

private:
    struct Row
    {
        Books::ProposedPayment proposal;
        bool reviewed = false; // the division was reviewed: it is posted as it stands
        bool posted = false;
    };
    void fillRow(int row);
    void currentRowChanged();
    void tenantChosen();
    void divide(Row& row);
    bool postable(const Row& row) const;

    TDM& m_dm;
    std::vector<Row> m_rows;
    QLineEdit* m_file;
    QComboBox* m_mapping;
    QTableWidget* m_lines;
    TTenantLookup* m_tenant;
    QLabel* m_summary;
    QPushButton* m_skip;
    QPushButton* m_division;
    QPushButton* m_post;
    bool m_filling = false;
};
