#pragma once
#include "ui/shell/TWizardFrame.h"

class QChartView;
class QComboBox;
class QDateEdit;
class MoneyEdit;
class QRadioButton;
class TBillTypeLookup;
class TDM;

// "Bill Entry Wizard": enters one general bill (its type, due date, amount
// and status), divides it among the type's tenants, and shows the type's
// bills of the current year as a bar chart. A code that no type has leads to
// the general-bill wizard with that code. Nothing is written before the
// amount step's Next.
class TBillEntryWizard : public TWizardFrame
{
    Q_OBJECT
public:
    enum Step { BillType, DueDate, Amount, Done, Chart };

    explicit TBillEntryWizard(TDM& dm, QWidget* parent = nullptr);

    // The "View Bill Chart" button of the last step.
    void ViewChartButtonClick();
    // "&Print" under the chart: the "Bill Chart" report of the code and year.
    void PrintButtonClick();
    // The xNo of the entry stored last; 0 before any.
    qint64 lastEntry() const { return m_lastEntry; }
    QChartView* chartView() const { return m_chartView; }

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    void makeBillTypePage();
    void makeDueDatePage();
    void makeAmountPage();
    void makeDonePage();
    void makeChartPage();

    void go(Step step);
    void startNewEntry();
    void checkBillType();
    void checkDueDate();
    void storeEntry();

    TDM& m_dm;
    qint64 m_lastEntry = 0;
    // The landlord agreed to a second entry of the type this month.
    bool m_again = false;
    TBillTypeLookup* m_bill;
    QDateEdit* m_dueDate;
    QDateEdit* m_from;
    QDateEdit* m_to;
    MoneyEdit* m_amount;
    QComboBox* m_status;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    QChartView* m_chartView;
};
