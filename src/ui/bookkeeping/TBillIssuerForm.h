#pragma once
#include "ledger/bookkeeping/BillIssuers.h"
#include "ui/shell/TForm.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDM;
class TRoleButton;

// "Bill Issuer": one company of the landlord's address book at a time. A new
// company is entered (note "New") or a stored one shown, and changed as soon
// as a box is typed into (note "Edit"). "&OK" stores the row and closes the
// window; the second button reads "Close" while nothing is being entered or
// changed and "&Cancel" otherwise. Typing or picking a name in the company
// name box switches to that company, or starts a new one under a name not
// yet in the book (SelectIssuerByName). The general bill types the company
// sends are ticked in a list; a type another company sends names it there.
class TBillIssuerForm : public TForm
{
    Q_OBJECT
public:
    enum class State { Browse, New, Edit };

    // Starts on a new, empty row.
    explicit TBillIssuerForm(TDM& dm, QWidget* parent = nullptr);
    // Shows the stored company `name`, not yet being changed.
    void openIssuer(const QString& name);

    // Run when the company name box is left or a name is picked from it.
    void SelectIssuerByName();

    State state() const { return m_state; }

private:
    void OKButtonClick();
    void CloseCancelButtonClick();

    void startNewRow(const QString& name = {});
    void showIssuer(const BillIssuerRow& row);
    void beginChange();
    void setState(State state);
    BillIssuerRow enteredRow() const;
    void fillNames();
    // The general bill types, each with the company that sends it, ticked for the company shown.
    void fillBills();
    std::vector<QString> tickedBills() const;

    TDM& m_dm;
    State m_state = State::Browse;
    BillIssuerRow m_loaded; // the company shown; empty on a new row
    bool m_filling = false;

    QComboBox* m_name;
    QLabel* m_note;
    std::vector<std::pair<QString BillIssuerRow::*, QLineEdit*>> m_fields;
    QListWidget* m_bills;
    QPushButton* m_ok;
    TRoleButton* m_closeCancel;
};
