#pragma once
#include "TListPage.h"
#include "reports/TRptColection.h"

class QListView;
class ReadModel;
class TMainForm;

// The main window's page "report", the report gallery: the rows of the
// `report` table in stored order, each as its name in bold over its
// description, with "Pre&view" and "&Print" for the selected report and
// "&Help". The page keeps the report collection for the rest of the run.
class TReportPage : public TListPage
{
    Q_OBJECT
public:
    explicit TReportPage(TMainForm& main, QWidget* parent = nullptr);

    // The code of the selected report; empty when none is selected.
    QString selectedReport() const;
    const TRptColection& reports() const { return m_reports; }

private:
    void PreviewButtonClick();
    void PrintButtonClick();
    void HelpButtonClick();

    TMainForm& m_main;
    TRptColection m_reports;
    QListView* m_list;
    ReadModel* m_reportList; // the stored reports' codes, names and descriptions
};
