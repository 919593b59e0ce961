#pragma once
#include "ledger/bills/BillTypes.h"
#include "ui/shell/TFastEditor.h"

class QCheckBox;
class QComboBox;
class MoneyEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class TAssignedTenants;
class TBillTypeLookup;
class TDM;
class TPropertyChoice;

// "General Bill", the fast editor: one bill type (with its late-fee limits
// and how it is divided) and its tenants in one window (the note "New Bill" on a new row, or "New Bill Type" when started by
// typing a new code). Typing or picking a code in the code box switches
// between types (SwitchEditedBillType). Abandoning a new type removes the
// assignments added for it.
class TBillTypeForm : public TFastEditor
{
    Q_OBJECT
public:
    // Starts on a new bill type row.
    explicit TBillTypeForm(TDM& dm, QWidget* parent = nullptr);

    // Changes the stored type `code` (a new row with that code when none has it).
    void openBillType(const QString& code);
    // Run when the user leaves the code box or picks a type from its list.
    void SwitchEditedBillType();

public slots:
    // "Close", the close button and Escape: abandon the row and close.
    void reject() override;

protected:
    QString rowKey() const override;
    bool showStored(const QString& code) override;
    void newRow() override;
    void abandonNewRow() override;
    void save() override;
    void deleteRow() override;
    void HelpButtonClick() override;
    QWidget* keyBox() const override;

private:
    void SharedClick();

    void startNewRow(const QString& code, const QString& note);
    // `version`: the row version read before the row.
    void showBillType(const BillTypeRow& row, State state, qint64 version);
    // The row's values in the fields (m_row becomes the row).
    void showFields(const BillTypeRow& row);
    void showDivBy();
    // The row's grace days, late-fee cap and division on their boxes.
    void showLimits();
    BillTypeRow enteredRow() const;
    // Whether the code box still shows the row on screen; if not, switches to what it shows.
    bool codeBoxOnRow();
    void recount();

    TDM& m_dm;
    BillTypeRow m_row;
    // The row version of the stored type on screen, as read with it.
    qint64 m_version = 0;

    TBillTypeLookup* m_code;
    QLineEdit* m_desc;
    MoneyEdit* m_lateFee;
    QCheckBox* m_usePct;
    QCheckBox* m_onceLF;
    QCheckBox* m_shared;
    QLabel* m_divByCaption;
    QSpinBox* m_divBy;
    QSpinBox* m_grace;
    QLineEdit* m_cap;
    QComboBox* m_divide;
    TPropertyChoice* m_property;
    TAssignedTenants* m_tenants;
};
