#pragma once
#include "TenantBoxes.h"
#include "ledger/properties/Properties.h"
#include "ledger/tenants/Tenants.h"
#include "ui/shell/TRecordWizard.h"

#include <optional>

class QLineEdit;
class TDM;
class TPlaceBoxes;
class TTenantLookup;

// "Tenant Data Wizard": enters a new tenant, edits or deletes one, step by
// step (the steps and the row under entry as TRecordWizard says).
class TTenantWizard : public TRecordWizard
{
    Q_OBJECT
public:
    enum Step { Choice, Method, Pick, Names, Email, Notification, Done, Delete };

    explicit TTenantWizard(TDM& dm, QWidget* parent = nullptr);

    // From the first step (the home page's "Tenants"); on the names step
    // with a new tenant whose ID is `id` (the tenant page's "&Add"; the
    // payment wizard with the ID typed there), or editing the stored tenant
    // `id` (the tenant page's "&Edit").
    static void Run(TDM& dm, QWidget* parent, Start start = Start::AtChoice, const QString& id = {});

    // The ways in that skip the first steps (see Run).
    void startNewTenant(const QString& id = {}) { startNew(id); }
    void startEditTenant(const QString& id) { startEdit(id); }

protected:
    // A new row: empty fields, the ID box editable.
    void startNewRow(const QString& id) override;
    // The stored tenant on the fields, the ID box read-only.
    bool loadRow(const QString& id) override;
    QString rowKey() const override;
    void setPicked(const QString& id) override;
    std::optional<QString> pickedRow(bool load) override;
    void deleteRow() override;
    void runFastEditor(const QString& id, QWidget* parent) override;

private:
    void makePickStep();
    void makeNamesPage();
    void makeEmailPage();
    void makeNotificationPage();
    void makeDeleteStep();

    TenantRow enteredRow() const;
    void checkNames();
    void checkEmail();
    // Puts the cursor into the box of the field a refusal is about, on its step.
    void focusField(const QString& field);
    void storeRow();

    TDM& m_dm;
    TenantRow m_loaded;
    // The row version of the stored tenant being edited, as read with it.
    qint64 m_version = 0;
    TenantPlace m_loadedPlace;

    TTenantLookup* m_pick;
    QLineEdit* m_id;
    TenantBoxes m_boxes;
    TPlaceBoxes* m_place;
    QLineEdit* m_delId;
    QLineEdit* m_delFirstName;
    QLineEdit* m_delLastName;
    QLineEdit* m_delEmail;
};
