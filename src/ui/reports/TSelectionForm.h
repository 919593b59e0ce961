#pragma once
#include "reports/TRptColection.h"
#include "ui/shell/TForm.h"

#include <functional>

class QComboBox;
class TBillTypeLookup;
class QGridLayout;
class TDM;
class TTenantLookup;

// "Selection": asks a report's values on the page the report needs — a
// period; a tenant and a period; or a bill type and a year. OK hands them to
// `produce` and closes the dialog once the report is made; a refusal leaves
// it open with what was chosen. Cancel and the close button close it without
// a report. Month boxes show the current month and year boxes the current year.
class TSelectionForm : public TForm
{
    Q_OBJECT
public:
    // Makes the report; tells the user why it could not and returns false then.
    using Producer = std::function<bool(const ReportParams&)>;
    TSelectionForm(TDM& dm, ReportAsks asks, Producer produce, QWidget* parent = nullptr);

    ReportAsks asks() const { return m_asks; }
    // The years the year boxes list: 2001 through five years after this one.
    static int firstListedYear() { return 2001; }
    static int lastListedYear();

    void OKButtonClick();

private:
    void addPeriod(QGridLayout* grid, int row);
    QComboBox* monthBox(const QString& name);
    QComboBox* yearBox(const QString& name, bool typing);
    // The period in the four boxes; refuses a typed year that is no whole number.
    ReportPeriod period() const;

    TDM& m_dm;
    ReportAsks m_asks;
    Producer m_produce;
    QComboBox* m_fromMonth = nullptr;
    QComboBox* m_fromYear = nullptr;
    QComboBox* m_toMonth = nullptr;
    QComboBox* m_toYear = nullptr;
    TTenantLookup* m_tenant = nullptr;
    TBillTypeLookup* m_bill = nullptr;
    QComboBox* m_chartYear = nullptr;
    QComboBox* m_property = nullptr; // only where the books hold more than one property
};
