#pragma once
#include "ledger/delivery/BillArchive.h"
#include "ui/shell/TForm.h"

#include <functional>

class QModelIndex;
class QPushButton;
class QTableView;
class Store;
class TArchiveModel;
class TDM;
class TPeriodBar;

// "Sent Bill Archives": the bills delivered in a period, with the ticks the
// landlord sets on them and the three ways to delete them.
class ReadModel;

class TBillArcForm : public TForm
{
    Q_OBJECT
public:
    explicit TBillArcForm(TDM& dm, QWidget* parent = nullptr);

    QTableView* list() const { return m_list; }
    TArchiveModel* archive() const { return m_model; }
    ArchivePeriod period() const;

public slots:
    void done(int result) override;

private:
    // The list of the period, read again.
    void PeriodChange();
    // Stores the ticks of rows that were left (or all, when `except` is -1).
    void storeTicks(int except = -1);
    void DeleteClick();
    void DeleteAllClick();
    void DeleteCheckedClick();
    void listDoubleClick(const QModelIndex& index);
    bool ask(const QString& question);
    void deleteWith(const std::function<void(Store&)>& operation);

    TDM& m_dm;
    TArchiveModel* m_model;
    QTableView* m_list;
    TPeriodBar* m_period;
    QPushButton* m_delete;
    QPushButton* m_deleteAll;
    QPushButton* m_deleteChecked;
    QPushButton* m_close;
    ReadModel* m_archive; // the window's own list of the period, read again as the archive changes
};
