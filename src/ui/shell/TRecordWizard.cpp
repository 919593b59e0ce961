/*
 * Drives a wizard whose pages come in a fixed order: choice, method, pick, the row steps, done and
 * delete, with the last two counted from the end of the page list. NextButtonClick and
 * BackButtonClick route by the current step index. Row steps run the callbacks registered through
 * setRowStep, and the subclass's virtuals load, pick, store and delete the row. m_hasRow,
 * m_rowIsNew and m_rowPicked describe the single row under entry and are cleared when it is
 * stored, abandoned or cancelled. Choosing the fast editor records its key in m_fastEditor and
 * closes the dialog; run then opens the editor.
 */
#include "TRecordWizard.h"

#include "ModalRun.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TRecordWizard::TRecordWizard(const QString& title, QWidget* parent) : TWizardFrame(title, parent) {}

void TRecordWizard::run(Start start, const QString& key, QWidget* parent)
{
    // With AtChoice no page is chosen here, so the wizard opens on the page it currently shows.
    if (start == Start::NewRow)
        startNew(key);
    else if (start == Start::StoredRow)
        startEdit(key);
    RunModal(*this);
    // m_fastEditor is set only by the fast-editor choices, just before accept(). An empty key asks
    // runFastEditor for a new row.
    if (m_fastEditor)
        runFastEditor(*m_fastEditor, parent);
}

void TRecordWizard::makeChoicePage(const QString& heading, const QString& text, const QStringList& captions,
                                   const QString& addName)
{
    QWidget* page = makePage("ChoicePage", heading, text);
    auto* group = new QButtonGroup(page);
    // QStringList::value gives an empty string for a missing index, so fewer than three captions
    // give blank buttons.
    m_addChoice = addChoice(captions.value(0), addName, group, page);
    m_editChoice = addChoice(captions.value(1), "EditChoice", group, page);
    m_deleteChoice = addChoice(captions.value(2), "DeleteChoice", group, page);
    m_addChoice->setChecked(true);
    pageLayout(page)->addStretch(1);
}

void TRecordWizard::makeMethodPage(const QString& text)
{
    QWidget* page = makePage("MethodPage", tr("Do you want to use the wizard or the fast editor?"), text);
    auto* group = new QButtonGroup(page);
    m_wizardChoice = addChoice(tr("Wizard"), "WizardChoice", group, page);
    m_fastChoice = addChoice(tr("Fast Editor"), "FastEditorChoice", group, page);
    m_wizardChoice->setChecked(true);
    pageLayout(page)->addStretch(1);
}

QWidget* TRecordWizard::makePickPage(const QString& heading)
{
    return makePage("PickPage", heading);
}

void TRecordWizard::addPickBox(QWidget* page, QWidget* box, QWidget* shown)
{
    // Only box is remembered, as the focus target of the pick step; shown is what goes into the
    // layout and carries it.
    m_pickBox = box;
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addWidget(shown);
    pageLayout(page)->addStretch(1);
}

void TRecordWizard::setRowStep(QWidget* page, const QList<QWidget*>& boxes, const std::function<void()>& next)
{
    // The page is matched to its index so that go and NextButtonClick can find the step from
    // currentIndex. A page not yet added registers nothing.
    for (int step = 0; step < pageCount(); ++step)
        if (this->page(step) == page)
            m_rowSteps[step] = {boxes, next};
}

void TRecordWizard::makeDonePage(const QString& heading, Again again)
{
    m_again = again;
    QWidget* page = makePage("DonePage", heading);
    const AgainQuestion question = addAgainQuestion(page);
    m_question = question.question;
    m_yes = question.yes;
    m_no = question.no;
    pageLayout(page)->addStretch(1);
}

QFormLayout* TRecordWizard::makeDeletePage(const QString& heading)
{
    QWidget* page = makePage("DeletePage", heading);
    QFormLayout* form = addForm(page);
    pageLayout(page)->addStretch(1);
    return form;
}

void TRecordWizard::showOnly(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setReadOnly(true);
    // Tab passes it by: the delete step is a last look, not a form.
    box->setFocusPolicy(Qt::ClickFocus);
}

void TRecordWizard::setHelpTopics(int add, int edit, int remove)
{
    m_helpTopics[0] = add;
    m_helpTopics[1] = edit;
    m_helpTopics[2] = remove;
    // Reapplies the current mode so the new topic numbers take effect at once.
    setMode(m_mode);
}

void TRecordWizard::setMode(Mode mode)
{
    m_mode = mode;
    setHelpTopic(m_helpTopics[mode == Mode::Add ? 0 : mode == Mode::Edit ? 1 : 2]);
}

void TRecordWizard::startNew(const QString& key)
{
    setMode(Mode::Add);
    m_addChoice->setChecked(true);
    startNewRow(key);
    go(FirstRowStep);
}

void TRecordWizard::startEdit(const QString& key)
{
    setMode(Mode::Edit);
    m_editChoice->setChecked(true);
    setPicked(key);
    // When loadRow fails, setPicked has already put key into the pick box, so the user sees it on
    // the pick step.
    go(loadRow(key) ? FirstRowStep : PickStep);
}

void TRecordWizard::beginRow(bool isNew)
{
    m_hasRow = true;
    m_rowIsNew = isNew;
    m_rowPicked = false;
}

void TRecordWizard::abandonRow()
{
    m_hasRow = false;
    m_rowIsNew = false;
    m_rowPicked = false;
}

void TRecordWizard::rowStored(const QString& question)
{
    m_hasRow = false;
    m_rowIsNew = false;
    m_rowPicked = false;
    m_question->setText(question);
    go(doneStep());
}

void TRecordWizard::go(int step)
{
    // Each arrival at the done step starts on Yes, with Next rather than Finish.
    if (step == doneStep()) {
        m_yes->setChecked(true);
        setFinish(false);
    }
    showPage(step);
    QWidget* first = nullptr;
    // The focus goes to the checked radio button of the choice or method page.
    if (step == ChoiceStep)
        first = m_addChoice->isChecked() ? m_addChoice : m_editChoice->isChecked() ? m_editChoice : m_deleteChoice;
    else if (step == MethodStep)
        first = m_wizardChoice->isChecked() ? m_wizardChoice : m_fastChoice;
    else if (step == PickStep)
        first = m_pickBox;
    else if (step == doneStep())
        first = m_yes;
    else if (step == deleteStep())
        first = NextButton();
    else
        for (QWidget* box : m_rowSteps[step].boxes) {
            // A key box is read-only while a stored row is changed.
            const auto* edit = qobject_cast<const QLineEdit*>(box);
            // The loop keeps the last box it saw, so when every box is a read-only line edit the
            // focus lands on the last one.
            first = box;
            if (!edit || !edit->isReadOnly())
                break;
        }
    first->setFocus();
}

void TRecordWizard::NextButtonClick()
{
    const int step = currentIndex();
    if (step == ChoiceStep) {
        // The mode follows the radio button checked on the choice page.
        setMode(m_addChoice->isChecked() ? Mode::Add : m_editChoice->isChecked() ? Mode::Edit : Mode::Delete);
        go(MethodStep);
    } else if (step == MethodStep) {
        // Edit and delete both need a row picked first, whichever method is chosen; only adding
        // skips the pick step.
        if (m_mode != Mode::Add) {
            go(PickStep);
        } else if (m_wizardChoice->isChecked()) {
            startNewRow({});
            go(FirstRowStep);
        } else {
            // An empty key asks run for the fast editor on a new row.
            m_fastEditor = QString();
            accept();
        }
    } else if (step == PickStep) {
        pickStep();
    } else if (step == doneStep()) {
        // Checking No has already turned Next into Finish through the toggle connected in
        // addAgainQuestion.
        if (m_no->isChecked())
            accept();
        else
            again();
    } else if (step == deleteStep()) {
        deleteRow();
    } else {
        m_rowSteps[step].next();
    }
}

void TRecordWizard::again()
{
    // FirstStep restarts at the choice page with Back hidden. Otherwise adding starts another new
    // row and editing or deleting returns to the pick step.
    if (m_again == Again::FirstStep) {
        go(ChoiceStep);
        setBackVisible(false);
    } else if (m_mode == Mode::Add) {
        startNewRow({});
        go(FirstRowStep);
    } else {
        go(PickStep);
    }
}

void TRecordWizard::pickStep()
{
    // The fast editor reads the row itself.
    const bool fast = m_mode == Mode::Edit && m_fastChoice->isChecked();
    // For the fast editor the row is not loaded here. A missing key means pickedRow has already
    // said why, so the wizard stays on this step.
    const std::optional<QString> key = pickedRow(!fast);
    if (!key)
        return;
    if (fast) {
        m_fastEditor = *key;
        accept();
    } else if (m_mode == Mode::Delete) {
        // Deleting keeps no row under entry: the delete step only shows the loaded fields, and
        // Next there becomes Finish.
        abandonRow();
        setFinish(true);
        go(deleteStep());
    } else {
        m_rowPicked = true;
        go(FirstRowStep);
    }
}

void TRecordWizard::BackButtonClick()
{
    const int step = currentIndex();
    // Back does nothing on the choice step, which has no step before it, or on the done step,
    // which follows a stored row.
    if (step == ChoiceStep || step == doneStep())
        return;
    if (step == deleteStep()) {
        // Leaving the delete step turns Finish back into Next.
        setFinish(false);
        go(PickStep);
    } else if (step == FirstRowStep) {
        if (m_mode == Mode::Add) {
            abandonRow();
            go(MethodStep);
        } else {
            // Picking again reads the row afresh; changes made so far are dropped.
            setPicked(rowKey());
            abandonRow();
            go(PickStep);
        }
    } else {
        // Inner row steps step back one page, to the previous row step.
        go(step - 1);
    }
}

void TRecordWizard::reject()
{
    // The row is abandoned before the dialog closes, so an override can remove rows already
    // written for a new row.
    abandonRow();
    TWizardFrame::reject();
}
