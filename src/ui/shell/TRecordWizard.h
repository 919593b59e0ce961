#pragma once
#include "TWizardFrame.h"

#include <functional>
#include <map>
#include <optional>

class QFormLayout;
class QLabel;
class QRadioButton;

// A wizard that adds, edits or deletes one kind of row (a tenant, a bill
// type), step by step. Its steps, in page order:
//
//     ChoiceStep    add, edit or delete
//     MethodStep    this wizard or the fast editor
//     PickStep      the stored row to edit or delete
//     FirstRowStep  the wizard's own steps for the row's fields, one after another
//     doneStep()    whether to go round again
//     deleteStep()  the row to delete, shown for a last look
//
// The wizard makes its pages in that order with the make... functions and
// fills in what differs. It holds at most one row under entry; Cancel and the
// close button abandon it. Choosing the fast editor closes the wizard and
// leaves the request in fastEditorRequest(); run() opens the editor then.
class TRecordWizard : public TWizardFrame
{
    Q_OBJECT
public:
    // The tenant windows call adding "New".
    enum class Mode { Add, Edit, Delete, New = Add };
    enum : int { ChoiceStep, MethodStep, PickStep, FirstRowStep };
    // Where a run begins: the first step, a new row, or a stored row.
    enum class Start { AtChoice, NewRow, StoredRow };
    // Where "Yes" on the done step goes: on with the same activity (another
    // new row, or the pick step), or back to the first step.
    enum class Again { SameActivity, FirstStep };

    Mode mode() const { return m_mode; }
    // Set when the user chose the fast editor: the row it opens on, empty for a new row.
    const std::optional<QString>& fastEditorRequest() const { return m_fastEditor; }

    // On the first row step with a new row whose key is `key`.
    void startNew(const QString& key = {});
    // On the first row step with the stored row `key`; on the pick step when none has it.
    void startEdit(const QString& key);

public slots:
    void reject() override;

protected:
    TRecordWizard(const QString& title, QWidget* parent);

    // Runs the wizard modally from `start` (with the row `key`), then the
    // fast editor if it was chosen.
    void run(Start start, const QString& key, QWidget* parent);

    // The pages the wizards share. `captions` are the three choices (add,
    // edit, delete); the first one is named `addName`, the others EditChoice
    // and DeleteChoice.
    void makeChoicePage(const QString& heading, const QString& text, const QStringList& captions,
                        const QString& addName);
    void makeMethodPage(const QString& text);
    QWidget* makePickPage(const QString& heading);
    // Puts the pick box on the pick page (`shown`: it with what goes beside it).
    void addPickBox(QWidget* page, QWidget* box, QWidget* shown);
    // Makes `page` a row step: Next runs `next`; the cursor goes into the
    // first of `boxes` that can be typed into.
    void setRowStep(QWidget* page, const QList<QWidget*>& boxes, const std::function<void()>& next);
    void makeDonePage(const QString& heading, Again again);
    // The delete step's form; the wizard adds the row's fields, read-only.
    QFormLayout* makeDeletePage(const QString& heading);
    static void showOnly(QWidget* box);

    int doneStep() const { return pageCount() - 2; }
    int deleteStep() const { return pageCount() - 1; }
    void go(int step);
    // The help topics of adding, editing and deleting.
    void setHelpTopics(int add, int edit, int remove);

    bool rowIsNew() const { return m_rowIsNew; }
    bool hasNewRow() const { return m_hasRow && m_rowIsNew; }
    // The row under entry was picked on the pick step (not given by the caller).
    bool rowWasPicked() const { return m_rowPicked; }
    // A row is under entry from here on.
    void beginRow(bool isNew);
    // The row was stored: the done step, asking `question`.
    void rowStored(const QString& question);
    // Drops the row under entry (a wizard with rows written for a new row removes them first).
    virtual void abandonRow();

    // A new row with `key` on the fields.
    virtual void startNewRow(const QString& key) = 0;
    // The stored row `key` on the fields (the delete step's too); false when none has it.
    virtual bool loadRow(const QString& key) = 0;
    // The key of the row under entry or last loaded.
    virtual QString rowKey() const = 0;
    // The pick box shows `key`.
    virtual void setPicked(const QString& key) = 0;
    // The key picked on the pick step, its row loaded when `load`; nothing,
    // after saying why, when it is no choice.
    virtual std::optional<QString> pickedRow(bool load) = 0;
    virtual void deleteRow() = 0;
    virtual void runFastEditor(const QString& key, QWidget* parent) = 0;

    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    struct RowStep
    {
        QList<QWidget*> boxes;
        std::function<void()> next;
    };

    void setMode(Mode mode);
    void pickStep();
    void again();

    Mode m_mode = Mode::Add;
    bool m_hasRow = false;
    bool m_rowIsNew = false;
    bool m_rowPicked = false;
    Again m_again = Again::SameActivity;
    std::map<int, RowStep> m_rowSteps;
    std::optional<QString> m_fastEditor;
    int m_helpTopics[3] = {};

    QRadioButton* m_addChoice = nullptr;
    QRadioButton* m_editChoice = nullptr;
    QRadioButton* m_deleteChoice = nullptr;
    QRadioButton* m_wizardChoice = nullptr;
    QRadioButton* m_fastChoice = nullptr;
    QWidget* m_pickBox = nullptr;
    QLabel* m_question = nullptr;
    QRadioButton* m_yes = nullptr;
    QRadioButton* m_no = nullptr;
};
