#pragma once
#include "ledger/tenants/Tenants.h"
#include "ui/shell/TForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;
class TNotifyByBox;
class TPlaceBoxes;
class TPrivateBillGrid;
class TRoleButton;
class TTenantLookup;

// "Tenant Data", the fast editor: one tenant and its private bills in one
// window. It always shows one row: a new tenant (the note "New Tenant"), or a
// stored one, merely shown or being changed. Typing or picking an ID in the
// ID box switches between them (SwitchEditedTenant). Two buttons follow the
// row: "&New" and "&Delete" while a tenant is shown, "&Save" and "&Cancel"
// while the row is new or changed.
class TTenantForm : public TForm
{
    Q_OBJECT
public:
    enum class State { New, Shown, Changed };

    // Starts on a new tenant row.
    explicit TTenantForm(TDM& dm, QWidget* parent = nullptr);

    // Shows the stored tenant `id` (a new row with that ID when none has it).
    void openTenant(const QString& id);
    // Run when the user leaves the ID box or picks a tenant from its list.
    void SwitchEditedTenant();

    State state() const { return m_state; }

public slots:
    // "&Close", the close button and Escape: abandon the row and close.
    void reject() override;

private:
    void NewSaveButtonClick();
    void DeleteCancelButtonClick();
    void HelpButtonClick();

    // A new row with `id`; the stored tenant on screen before, if any, is
    // shown again when the new row is cancelled.
    void startNewRow(const QString& id);
    void showTenant(const TenantRow& row, State state);
    void setState(State state);
    void beginChange();
    TenantRow enteredRow() const;
    // Whether the ID box still shows the row on screen; if not, switches to what it shows.
    bool idBoxOnRow();
    void save();
    void cancel();
    void deleteTenant();

    TDM& m_dm;
    State m_state = State::New;
    TenantRow m_loaded;
    QString m_before;

    TTenantLookup* m_id;
    QLabel* m_note;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QLineEdit* m_email;
    QLineEdit* m_payRef;
    TNotifyByBox* m_notifyBy;
    QCheckBox* m_sendHtml;
    QLineEdit* m_notifyBefore;
    TPlaceBoxes* m_place;
    TPrivateBillGrid* m_grid;
    TRoleButton* m_newSave;
    TRoleButton* m_deleteCancel;
    QPushButton* m_addBill;
    QPushButton* m_help;
    QPushButton* m_close;
};
