#pragma once
#include "TenantBoxes.h"
#include "ledger/tenants/Tenants.h"
#include "ui/shell/TFastEditor.h"

class QPushButton;
class TDM;
class TPlaceBoxes;
class TPrivateBillGrid;
class TTenantLookup;

// "Tenant Data", the fast editor: one tenant (with where it lives and its
// move-in and move-out dates) and its private bills in one window (the note "New Tenant" on a new row). Typing or picking an ID in the
// ID box switches between tenants (SwitchEditedTenant).
class TTenantForm : public TFastEditor
{
    Q_OBJECT
public:
    // Starts on a new tenant row.
    explicit TTenantForm(TDM& dm, QWidget* parent = nullptr);

    // Shows the stored tenant `id` (a new row with that ID when none has it).
    void openTenant(const QString& id);
    // Run when the user leaves the ID box or picks a tenant from its list.
    void SwitchEditedTenant();

public slots:
    // "C&lose", the close button and Escape: store a stored tenant's bill row
    // being edited (staying open when it is refused), abandon the rest of the
    // row and close.
    void reject() override;

protected:
    QString rowKey() const override;
    bool showStored(const QString& id) override;
    void newRow() override;
    void save() override;
    void deleteRow() override;
    void HelpButtonClick() override;
    QWidget* keyBox() const override;

private:
    // A new row with `id`; the stored tenant on screen before, if any, is
    // shown again when the new row is cancelled.
    void startNewRow(const QString& id);
    // `version`: the row version read before the row.
    void showTenant(const TenantRow& row, State state, qint64 version);
    TenantRow enteredRow() const;
    // Whether the ID box still shows the row on screen; if not, switches to what it shows.
    bool idBoxOnRow();

    TDM& m_dm;
    TenantRow m_loaded;
    // The row version of the stored tenant on screen, as read with it.
    qint64 m_version = 0;

    TTenantLookup* m_id;
    TenantBoxes m_boxes;
    TPlaceBoxes* m_place;
    TPrivateBillGrid* m_grid;
    QPushButton* m_addBill;
};
