#pragma once
#include "ledger/bills/BillTypes.h"
#include "ui/shell/TRecordWizard.h"

#include <optional>

class QCheckBox;
class QComboBox;
class MoneyEdit;
class QLineEdit;
class QSpinBox;
class TAssignedTenants;
class TBillTypeLookup;
class TDM;
class TPropertyChoice;

// "General Bills": adds, edits or deletes a general bill type and assigns its
// tenants, step by step (the steps and the row under entry as TRecordWizard
// says). Back to the method step, Cancel and the close button abandon a new
// type with the assignments added for it.
class TGenBillWizard : public TRecordWizard
{
    Q_OBJECT
public:
    enum Step { Choice, Method, Pick, Code, LateFee, Tenants, Done, Delete };

    explicit TGenBillWizard(TDM& dm, QWidget* parent = nullptr);

    // From the first step (the chooser's "General Bills"); on the code step
    // with a new type whose code is `code` (the bill-type page's "&Add"; the
    // bill entry wizard with a code no type has), or changing the stored
    // type `code` (the bill-type page's "&Edit").
    static void Run(TDM& dm, QWidget* parent, Start start = Start::AtChoice, const QString& code = {});

    void startNewBillType(const QString& code = {}) { startNew(code); }
    void startEditBillType(const QString& code) { startEdit(code); }

protected:
    void startNewRow(const QString& code) override;
    bool loadRow(const QString& code) override;
    QString rowKey() const override;
    void setPicked(const QString& code) override;
    std::optional<QString> pickedRow(bool load) override;
    void deleteRow() override;
    void runFastEditor(const QString& code, QWidget* parent) override;
    void abandonRow() override;

private:
    void makePickStep();
    void makeCodePage();
    void makeLateFeePage();
    void makeTenantsPage();
    void makeDeleteStep();

    void showRow();
    BillTypeRow enteredRow() const;
    void checkCode();
    void checkLateFee();
    void storeRow();
    void recount();

    TDM& m_dm;
    BillTypeRow m_row;
    // The row version of the stored type being edited, as read with it.
    qint64 m_version = 0;

    TBillTypeLookup* m_pick;
    QLineEdit* m_code;
    QLineEdit* m_desc;
    TPropertyChoice* m_property;
    MoneyEdit* m_lateFee;
    QCheckBox* m_usePct;
    QCheckBox* m_onceLF;
    QSpinBox* m_grace;
    QLineEdit* m_cap;
    QComboBox* m_divide;
    TAssignedTenants* m_tenants;
    QLineEdit* m_delCode;
    QLineEdit* m_delDesc;
};
