#pragma once
#include "ledger/bills/BillTypes.h"
#include "ui/shell/TWizardFrame.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TAssignedTenants;
class TBillTypeLookup;
class TDM;
class TPropertyChoice;

// "General Bills": adds, edits or deletes a general bill type and assigns its
// tenants, step by step. It holds at most one bill type row under entry;
// Back to the method step, Cancel and the close button abandon a new one with
// the assignments added for it. Choosing the fast editor closes the wizard
// and leaves the request in fastEditorRequest(); the Run functions open the
// editor then.
class TGenBillWizard : public TWizardFrame
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit, Delete };
    enum Step { Choice, Method, Pick, Code, LateFee, Tenants, Done, Delete };

    explicit TGenBillWizard(TDM& dm, QWidget* parent = nullptr);

    // From the first step (the chooser's "General Bills").
    static void Run(TDM& dm, QWidget* parent);
    // On the code step with a new type whose code is `code` (the bill-type
    // page's "&Add"; the bill entry wizard with a code no type has).
    static void RunNew(TDM& dm, QWidget* parent, const QString& code = {});
    // On the code step, changing the stored type `code` (the bill-type page's "&Edit").
    static void RunEdit(TDM& dm, QWidget* parent, const QString& code);

    void startNewBillType(const QString& code = {});
    void startEditBillType(const QString& code);

    Mode mode() const { return m_mode; }
    // Set when the user chose the fast editor: the type it opens on, empty for a new type.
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
    void makeCodePage();
    void makeLateFeePage();
    void makeTenantsPage();
    void makeDonePage();
    void makeDeletePage();

    void go(Step step);
    void startNewRow(const QString& code);
    bool loadRow(const QString& code);
    void showRow();
    void abandonRow();
    BillTypeRow enteredRow() const;
    void pick();
    void checkCode();
    void storeRow();
    void deleteBillType();
    void recount();

    TDM& m_dm;
    Mode m_mode = Mode::Add;
    bool m_hasRow = false;
    bool m_rowIsNew = false;
    BillTypeRow m_row;
    std::optional<QString> m_fastEditor;

    QRadioButton* m_addChoice;
    QRadioButton* m_editChoice;
    QRadioButton* m_deleteChoice;
    QRadioButton* m_wizardChoice;
    QRadioButton* m_fastChoice;
    TBillTypeLookup* m_pick;
    QLineEdit* m_code;
    QLineEdit* m_desc;
    TPropertyChoice* m_property;
    QDoubleSpinBox* m_lateFee;
    QCheckBox* m_usePct;
    QCheckBox* m_onceLF;
    QSpinBox* m_grace;
    QLineEdit* m_cap;
    QComboBox* m_divide;
    TAssignedTenants* m_tenants;
    QLabel* m_question;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    QLineEdit* m_delCode;
    QLineEdit* m_delDesc;
};
