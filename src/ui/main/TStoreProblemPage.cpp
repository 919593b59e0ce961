/*
 * Builds the page shown when the books cannot be used: a heading, a selectable message label,
 * fixed advice text and a row of four buttons. Each button only emits actionRequested with its own
 * Action, and the page's owner decides what follows. The buttons are kept in m_buttons by Action
 * so button() can hand one out later. The message label starts empty, so setMessage has to be
 * called to show the reason.
 */
#include "TStoreProblemPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TStoreProblemPage::TStoreProblemPage(QWidget* parent) : QFrame(parent)
{
    auto* heading = new QLabel(tr("Haverlet cannot work on these books"), this);
    heading->setObjectName("PageHeading");
    m_message = new QLabel(this);
    m_message->setObjectName("ProblemMessage");
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse); // the file name can be copied
    auto* advice = new QLabel(
        tr("Nothing that reads or writes the books is offered until sound books are back in place."), this);
    advice->setObjectName("PageText");
    advice->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    // Each tuple gives an action, a translated label and an object name. The accessible name is
    // the label without its '&' mnemonic marker, so "E&xit" is read as "Exit".
    for (const auto& [action, text, name] :
         {std::tuple{Action::BackupRestore, tr("&Backup/Restore"), "BackupRestoreButton"},
          std::tuple{Action::HelpContent, tr("He&lp"), "HelpButton"},
          std::tuple{Action::About, tr("&About"), "AboutButton"},
          std::tuple{Action::Exit, tr("E&xit"), "ExitButton"}}) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAccessibleName(QString(text).remove('&'));
        // Backup/Restore is offered here as soon as its window exists (Navigation).
        button->setEnabled(bool(OpenerOf(action)));
        // The action is captured by value, so each button emits its own action and not the loop's
        // last one.
        connect(button, &QPushButton::clicked, this, [this, action] { emit actionRequested(action); });
        buttons->addWidget(button);
        m_buttons[action] = button;
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(m_message);
    layout->addWidget(advice);
    layout->addLayout(buttons);
    layout->addStretch(1);
}

void TStoreProblemPage::setMessage(const QString& message)
{
    m_message->setText(message);
    // The accessible name follows the text, so screen readers read the same reason that is shown.
    m_message->setAccessibleName(message);
}

QString TStoreProblemPage::message() const
{
    return m_message->text();
}

QPushButton* TStoreProblemPage::button(Action action) const
{
    auto it = m_buttons.find(action);
    // Returns nullptr for any action that is not one of the four buttons.
    return it == m_buttons.end() ? nullptr : it->second;
}
