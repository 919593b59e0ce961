#pragma once
#include "ledger/properties/Properties.h"
#include "ledger/tenants/Tenants.h"
#include "ui/shell/TWizardFrame.h"

#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDM;
class TNotifyByBox;
class TPlaceBoxes;
class TTenantLookup;

// "Tenant Data Wizard": enters a new tenant, edits or deletes one, step by
// step. It holds at most one tenant row under entry; Cancel and the close
// button abandon it. Choosing the fast editor closes the wizard and leaves
// the request in fastEditorRequest(); the Run functions open the editor then.
class TTenantWizard : public TWizardFrame
{
    Q_OBJECT
public:
    enum class Mode { New, Edit, Delete };
    enum Step { Choice, Method, Pick, Names, Email, Notification, Done, Delete };

    explicit TTenantWizard(TDM& dm, QWidget* parent = nullptr);

    // From the first step (the home page's "Tenants").
    static void Run(TDM& dm, QWidget* parent);
    // On the names step with a new tenant row whose ID is `id` (the tenant
    // page's "&Add"; the payment wizard with the ID typed there).
    static void RunNew(TDM& dm, QWidget* parent, const QString& id = {});
    // On the names step, editing the stored tenant `id` (the tenant page's "&Edit").
    static void RunEdit(TDM& dm, QWidget* parent, const QString& id);

    // The ways in that skip the first steps (see RunNew and RunEdit).
    void startNewTenant(const QString& id = {});
    void startEditTenant(const QString& id);

    Mode mode() const { return m_mode; }
    // Set when the user chose the fast editor: the tenant it opens on, empty
    // for a new tenant.
    const std::optional<QString>& fastEditorRequest() const { return m_fastEditor; }

public slots:
    void reject() override;

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    void makeChoicePage();
    void makeMethodPage();
    void makePickPage();
    void makeNamesPage();
    void makeEmailPage();
    void makeNotificationPage();
    void makeDonePage();
    void makeDeletePage();

    void setMode(Mode mode);
    void go(Step step);
    // A new row: empty fields, the ID box editable.
    void startNewRow(const QString& id);
    // The stored tenant on the fields, the ID box read-only.
    bool loadRow(const QString& id);
    void abandonRow();
    TenantRow enteredRow() const;
    void checkNames();
    void checkEmail();
    // Puts the cursor into the box of the field a refusal is about, on its step.
    void focusField(const QString& field);
    void storeRow();
    void deleteTenant();

    TDM& m_dm;
    Mode m_mode = Mode::New;
    // The row under entry: none, a new one, or a stored one (as loaded).
    bool m_hasRow = false;
    bool m_rowIsNew = false;
    bool m_editBegun = false;
    TenantRow m_loaded;
    TenantPlace m_loadedPlace;
    std::optional<QString> m_fastEditor;

    QRadioButton* m_newChoice;
    QRadioButton* m_editChoice;
    QRadioButton* m_deleteChoice;
    QRadioButton* m_wizardChoice;
    QRadioButton* m_fastChoice;
    TTenantLookup* m_pick;
    QLineEdit* m_id;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    TPlaceBoxes* m_place;
    QLineEdit* m_email;
    QCheckBox* m_sendHtml;
    QLineEdit* m_payRef;
    TNotifyByBox* m_notifyBy;
    QLineEdit* m_notifyBefore;
    QDateEdit* m_moveIn;
    QDateEdit* m_moveOut;
    QLabel* m_question;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    QLineEdit* m_delId;
    QLineEdit* m_delFirstName;
    QLineEdit* m_delLastName;
    QLineEdit* m_delEmail;
};
