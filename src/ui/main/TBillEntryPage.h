#pragma once
#include "TListPage.h"

class QTableView;
class ReadModel;
class TMainForm;
class TPeriodBar;

// The main window's page "billentry": the general bills entered in a period
// (by entry date, the current month when the page is opened), with "&Edit"
// (TBillEntryEditForm) and "&Remove" on the selected entry. The list is the
// data module's shared `BillEntry`, narrowed to the period.
class TBillEntryPage : public TListPage
{
    Q_OBJECT
public:
    explicit TBillEntryPage(TMainForm& main, QWidget* parent = nullptr);

    // Opening from the home page: the current month, read under the wait box.
    void Open();
    // The xNo of the selected entry; 0 when the list is empty.
    qint64 selectedEntry() const;
    TPeriodBar* period() const { return m_period; }

private:
    void PeriodChange();
    void EditButtonClick();
    void RemoveButtonClick();

    TMainForm& m_main;
    TPeriodBar* m_period;
    QTableView* m_table;
    ReadModel* m_entries;
};
