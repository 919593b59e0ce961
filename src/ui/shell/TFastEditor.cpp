/*
 * Holds the row state machine behind a one-row editor. The subclass supplies fields, key, storage
 * and help through the pure virtuals, and layOut builds and wires the shared buttons. setState
 * keeps the role buttons and the note in step with New, Shown or Changed. m_before keeps the key
 * of the stored row that a new row replaced, for Cancel. makeNote and layOut must both run before
 * setState.
 */
#include "TFastEditor.h"

#include "TRoleButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class Button> Button* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new Button(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false); // Enter in a field never presses a button here
    return b;
}

} // namespace

TFastEditor::TFastEditor(const QString& title, QWidget* parent) : TForm(title, parent), m_fields(new QGridLayout)
{
    m_fields->setHorizontalSpacing(10);
    m_fields->setVerticalSpacing(6);
    // Column 3 takes all spare width; the columns before it keep their natural size.
    m_fields->setColumnStretch(3, 1);
}

QPushButton* TFastEditor::makeButton(const QString& text, const QString& name, QWidget* parent)
{
    return button<QPushButton>(text, name, parent);
}

void TFastEditor::addCaption(const QString& text, int row, QWidget* box)
{
    auto* caption = new QLabel(text, body());
    caption->setBuddy(box); // a screen reader names the field by it
    m_fields->addWidget(caption, row, 0);
}

QLabel* TFastEditor::makeNote(const QString& name)
{
    m_note = new QLabel(body());
    m_note->setObjectName(name);
    m_note->setStyleSheet("font-weight: bold;");
    return m_note;
}

void TFastEditor::layOut(QWidget* list, const QString& closeCaption)
{
    QWidget* body = this->body();
    m_newSave = button<TRoleButton>(tr("&New"), "NewSaveButton", body);
    m_deleteCancel = button<TRoleButton>(tr("&Delete"), "DeleteCancelButton", body);
    m_help = makeButton(tr("&Help"), "HelpButton", body);
    m_close = makeButton(closeCaption, "CloseButton", body);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newSave);
    buttons->addWidget(m_deleteCancel);
    buttons->addStretch(1);
    buttons->addWidget(m_help);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(m_fields);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    connect(m_newSave, &QPushButton::clicked, this, &TFastEditor::NewSaveButtonClick);
    connect(m_deleteCancel, &QPushButton::clicked, this, &TFastEditor::DeleteCancelButtonClick);
    connect(m_help, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
    // Close rejects the dialog in any state; nothing here saves or cancels first.
    connect(m_close, &QPushButton::clicked, this, &TFastEditor::reject);
}

void TFastEditor::setState(State state, const QString& newNote)
{
    m_state = state;
    // Example: setState(State::New, "New Tenant") shows that note with Save and Cancel. Shown
    // clears the note and restores New and Delete. Changed clears the note but keeps Save and
    // Cancel.
    m_note->setText(state == State::New ? newNote : QString());
    const bool shown = state == State::Shown;
    m_newSave->setRole(shown ? tr("&New") : tr("&Save"));
    m_deleteCancel->setRole(shown ? tr("&Delete") : tr("&Cancel"));
}

void TFastEditor::beginChange()
{
    // Only a shown row moves to Changed; on a new or changed row, repeated edits change nothing.
    if (m_state == State::Shown)
        setState(State::Changed);
}

void TFastEditor::keepRowBefore()
{
    // On a new row the earlier key is kept, so a second new row still cancels back to the last
    // stored one.
    if (m_state != State::New)
        m_before = rowKey();
}

void TFastEditor::rowSaved(const QString& key)
{
    m_before.clear();
    showStored(key);
}

void TFastEditor::rowDeleted()
{
    m_before.clear();
    m_state = State::New; // nothing to come back to
    newRow();
}

void TFastEditor::NewSaveButtonClick()
{
    if (m_state == State::Shown) {
        newRow();
        // The focus moves only on this path; Save leaves it where it is.
        keyBox()->setFocus();
    } else {
        save();
    }
}

void TFastEditor::DeleteCancelButtonClick()
{
    if (m_state == State::Shown)
        deleteRow();
    else
        cancel();
}

void TFastEditor::cancel()
{
    // Nothing of a new row was written but what abandonNewRow drops.
    const bool isNew = m_state == State::New;
    if (isNew)
        abandonNewRow();
    // Example: with row A shown, New keeps m_before = A, and Cancel abandons the new row and shows
    // A again. If A was deleted meanwhile, showStored fails and an empty new row follows.
    const QString key = isNew ? m_before : rowKey();
    if (key.isEmpty() || !showStored(key))
        newRow();
}
