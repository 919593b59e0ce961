#pragma once
#include "ledger/bills/BillEntryEditing.h"
#include "ui/shell/TForm.h"

class QDateEdit;
class MoneyEdit;
class QLineEdit;
class TDM;

// "Bill Entry Editing": corrects an entered bill's entry date, amount and due
// date. "&OK" asks first; on Yes the entry is removed with its items and
// divided again with the values on screen (ReviseBillEntry), as one unit of
// work. Nothing is written before the user agrees.
class TBillEntryEditForm : public TForm
{
    Q_OBJECT
public:
    TBillEntryEditForm(TDM& dm, const BillEntryRow& stored, QWidget* parent = nullptr);

    void OKButtonClick();
    // The new entry's xNo after a revision; 0 when none was made.
    qint64 revisedEntry() const { return m_revised; }

private:
    TDM& m_dm;
    BillEntryRow m_stored;
    qint64 m_revised = 0;
    QDateEdit* m_date;
    QLineEdit* m_bill;
    MoneyEdit* m_amount;
    QDateEdit* m_dueDate;
};
