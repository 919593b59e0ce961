#pragma once
#include "ui/shell/TForm.h"

class QPushButton;
class QTableView;
class ReadModel;
class TDM;

// "Logs": every password check of the lock, newest last, with "&Delete"
// (the selected row, at once), "Delete All" (after a question) and "&Close".
class TLogForm : public TForm
{
    Q_OBJECT
public:
    explicit TLogForm(TDM& dm, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    // The text a log time is shown as.
    static QString LogTimeText(const QVariant& stored);

    void DeleteLogEntry();
    void DeleteAllLogEntries();

private:
    TDM& m_dm;
    ReadModel* m_log = nullptr;
    QTableView* m_grid = nullptr;
    int m_xNoColumn = 0;
};
