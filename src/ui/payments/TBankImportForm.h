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
// a payment of its own dated by the statement (Books::PostBankLines, as
// `import bank`). Debits are greyed as not rent, lines imported before are
// marked and can not be ticked, lines possibly imported before say why and
// wait unticked. A summary ends it. "Mappings..." keeps the CSV mappings; the
// mapping list follows the books.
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
    void MappingsButtonClick();
    void ReadButtonClick();
    void SkipButtonClick();
    void DivisionButtonClick();
    void PostButtonClick();

private:
    void fillRow(int row);
    void fillMappings(const QString& selected);
    void currentRowChanged();
    void tenantChosen();
    void divide(Books::ProposedPayment& line);
    bool postable(int row) const;

    TDM& m_dm;
    std::vector<Books::ProposedPayment> m_rows;
    QString m_fileHash; // of the statement the rows are of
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
