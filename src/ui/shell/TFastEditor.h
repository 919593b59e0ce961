#pragma once
#include "TForm.h"
#include "TRoleButton.h"

class QGridLayout;
class QLabel;

// A fast editor: every field of one row (a tenant, a bill type) in one window,
// with a list that belongs to the row below them. It always shows one row: a
// new one, or a stored one, merely shown or being changed. Two buttons follow
// the row: "&New" and "&Delete" (NewSaveButton, DeleteCancelButton) while a
// stored row is shown, "&Save" and "&Cancel" while the row is new or changed;
// "&Help" (HelpButton) and a close button (CloseButton) stand at the right.
//
// The editor makes its fields, lays them into fieldGrid() with their
// captions, and calls layOut() with its list; it fills in the rest.
class TFastEditor : public TForm
{
    Q_OBJECT
public:
    enum class State { New, Shown, Changed };

    State state() const { return m_state; }

protected:
    TFastEditor(const QString& title, QWidget* parent);

    // The grid of the row's fields: captions in column 0, the last column stretches.
    QGridLayout* fieldGrid() const { return m_fields; }
    // A caption in column 0 of `row` that names `box` (a screen reader reads it).
    void addCaption(const QString& text, int row, QWidget* box);
    // The bold note beside the key box that tells a new row ("New Tenant").
    QLabel* makeNote(const QString& name);
    // The fields, `list` under them, the buttons under both; `closeCaption` names the close button.
    void layOut(QWidget* list, const QString& closeCaption);
    static QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent);

    TRoleButton* newSaveButton() const { return m_newSave; }
    TRoleButton* deleteCancelButton() const { return m_deleteCancel; }
    QPushButton* helpButton() const { return m_help; }
    QPushButton* closeButton() const { return m_close; }

    // The buttons follow `state`; the note says `newNote` on a new row and nothing else.
    void setState(State state, const QString& newNote = {});
    // An edit of a shown row: it is changed from here on.
    void beginChange();
    // Before a new row replaces a stored one: "&Cancel" on the new row shows that one again.
    void keepRowBefore();
    // The row was stored under `key`: it is shown as stored.
    void rowSaved(const QString& key);
    // The row was deleted: a new row, with nothing to come back to.
    void rowDeleted();
    // "&Cancel": a new row goes back to the row shown before it, a changed
    // one to what is stored; a row that has gone meanwhile gives a new row.
    void cancel();

    // The key of the row on screen.
    virtual QString rowKey() const = 0;
    // Shows the stored row `key`; false when none has it.
    virtual bool showStored(const QString& key) = 0;
    // An empty new row.
    virtual void newRow() = 0;
    // Drops what was written for a new row that is abandoned.
    virtual void abandonNewRow() {}
    virtual void save() = 0;
    virtual void deleteRow() = 0;
    virtual void HelpButtonClick() = 0;
    // Where the cursor goes for a new row.
    virtual QWidget* keyBox() const = 0;

private:
    void NewSaveButtonClick();
    void DeleteCancelButtonClick();

    State m_state = State::New;
    QString m_before;
    QGridLayout* m_fields;
    QLabel* m_note = nullptr;
    TRoleButton* m_newSave = nullptr;
    TRoleButton* m_deleteCancel = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_close = nullptr;
};
