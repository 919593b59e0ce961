#pragma once
#include "ledger/bills/BillTypes.h"
#include "ui/shell/TForm.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TAssignedTenants;
class TBillTypeLookup;
class TDM;
class TPropertyChoice;
class TRoleButton;

// "General Bill", the fast editor: one bill type and its tenants in one
// window. It always shows one row: a new type (the note "New Bill", or "New
// Bill Type" when started by typing a new code), or a stored one, merely shown
// or being changed. Typing or picking a code in the code box switches between
// them (SwitchEditedBillType). Two buttons follow the row: "&New" and
// "&Delete" while a type is shown, "&Save" and "&Cancel" while it is new or
// changed. Abandoning a new type removes the assignments added for it.
class TBillTypeForm : public TForm
{
    Q_OBJECT
public:
    enum class State { New, Shown, Changed };

    // Starts on a new bill type row.
    explicit TBillTypeForm(TDM& dm, QWidget* parent = nullptr);

    // Changes the stored type `code` (a new row with that code when none has it).
    void openBillType(const QString& code);
    // Run when the user leaves the code box or picks a type from its list.
    void SwitchEditedBillType();

    State state() const { return m_state; }

public slots:
    // "Close", the close button and Escape: abandon the row and close.
    void reject() override;

private:
    void NewSaveButtonClick();
    void DeleteCancelButtonClick();
    void SharedClick();

    void startNewRow(const QString& code, const QString& note);
    void showBillType(const BillTypeRow& row, State state);
    void setState(State state);
    void beginChange();
    void showDivBy();
    BillTypeRow enteredRow() const;
    // Whether the code box still shows the row on screen; if not, switches to what it shows.
    bool codeBoxOnRow();
    void abandonRow();
    void save();
    void cancel();
    void deleteBillType();
    void recount();

    TDM& m_dm;
    State m_state = State::New;
    BillTypeRow m_row;
    QString m_before;

    TBillTypeLookup* m_code;
    QLabel* m_note;
    QLineEdit* m_desc;
    QDoubleSpinBox* m_lateFee;
    QCheckBox* m_usePct;
    QCheckBox* m_onceLF;
    QCheckBox* m_shared;
    QLabel* m_divByCaption;
    QSpinBox* m_divBy;
    TPropertyChoice* m_property;
    TAssignedTenants* m_tenants;
    TRoleButton* m_newSave;
    TRoleButton* m_deleteCancel;
    QPushButton* m_help;
    QPushButton* m_close;
};
