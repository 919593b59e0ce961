#pragma once
#include "ui/shell/TForm.h"

class QRadioButton;
class TDM;

// "Choose Bill Type": whether the user wants the private-bill wizard (bills
// of one tenant) or the general-bill wizard (bills shared among tenants).
// "&OK" closes the chooser with the choice made; the caller then opens that
// wizard (see OpenChosenBillWizard).
class TChooseBillForm : public TForm
{
    Q_OBJECT
public:
    enum class Choice { PrivateBills, GeneralBills };

    explicit TChooseBillForm(QWidget* parent = nullptr);

    Choice choice() const;

    void OKButtonClick();

private:
    QRadioButton* m_private;
    QRadioButton* m_general;
};

// Runs the chooser modally; on "&OK" opens the chosen wizard modally.
void RunChooseBillForm(TDM& dm, QWidget* parent);
