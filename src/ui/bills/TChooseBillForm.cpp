/*
 * A small dialog with two radio choices and OK/Cancel that asks which bill wizard to open, plus a
 * function that runs it modally and then opens the chosen wizard. Private bills are checked at the
 * start, so a choice exists even if the user changes nothing.
 */
#include "TChooseBillForm.h"

#include "TGenBillWizard.h"
#include "ui/shell/DialogButtons.h"
#include "ui/shell/ModalRun.h"
#include "ui/tenants/TPrivBillWizard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("ChoiceNote");
    label->setWordWrap(true);
    return label;
}

} // namespace

TChooseBillForm::TChooseBillForm(QWidget* parent) : TForm(tr("Choose Bill Type"), parent)
{
    setObjectName("ChooseBillForm");

    m_private = new QRadioButton(tr("Private Bills"), body());
    m_private->setObjectName("PrivateBillsRadio");
    m_private->setChecked(true);
    m_general = new QRadioButton(tr("General Bills"), body());
    m_general->setObjectName("GeneralBillsRadio");

    const OkCancelRow buttons = MakeOkCancel(this, body());
    connect(buttons.ok, &QPushButton::clicked, this, &TChooseBillForm::OKButtonClick);

    auto* privateNote = note(tr("Use this wizard to add a bill that applies to only one tenant."), body());
    auto* generalNote = note(tr("Use this wizard to add a bill that is shared among tenants."), body());

    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(16, 14, 16, 12);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 22); // the notes line up with the choices' captions
    grid->addWidget(m_private, 0, 0, 1, 2);
    grid->addWidget(privateNote, 1, 1);
    grid->setRowMinimumHeight(2, 10);
    grid->addWidget(m_general, 3, 0, 1, 2);
    grid->addWidget(generalNote, 4, 1);
    grid->setRowMinimumHeight(5, 14);
    // The stretch on the empty row 5 keeps the buttons at the bottom when the dialog grows taller.
    grid->setRowStretch(5, 1);
    grid->addLayout(buttons.row, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setFixedWidth(360);
    m_private->setFocus();
}

TChooseBillForm::Choice TChooseBillForm::choice() const
{
    // Only a checked "General Bills" gives GeneralBills. Any other state gives PrivateBills.
    return m_general->isChecked() ? Choice::GeneralBills : Choice::PrivateBills;
}

void TChooseBillForm::OKButtonClick()
{
    hide();
    accept();
}

void RunChooseBillForm(TDM& dm, QWidget* parent)
{
    TChooseBillForm chooser(parent);
    // Cancel or closing the chooser opens no wizard.
    if (RunModal(chooser) != QDialog::Accepted)
        return;
    switch (chooser.choice()) {
    case TChooseBillForm::Choice::PrivateBills: {
        // The private wizard is built and run here. The general one goes through its static Run,
        // which starts at its choice step by default.
        TPrivBillWizard wizard(dm, parent);
        RunModal(wizard);
        break;
    }
    case TChooseBillForm::Choice::GeneralBills: TGenBillWizard::Run(dm, parent); break;
    }
}
