/*
 * Builds a bar of two labelled date pickers and reports the period they hold through
 * periodChanged. Each user edit to either picker emits at once. setPeriod raises m_setting while
 * it writes both pickers, so their own change signals stay quiet, and then emits once with both
 * new ends. setMonthOf and queryThisMonth both go through setPeriod.
 */
#include "TPeriodBar.h"

#include "BusyCursor.h"
#include "DateBox.h"
#include "MessageService.h"
#include "ledger/common/Dates.h"
#include "store/Clock.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

TPeriodBar::TPeriodBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("PeriodBar");
    m_from = MakeDateBox("PeriodFrom", tr("Period From"), this);
    m_to = MakeDateBox("PeriodTo", tr("To"), this);
    for (QDateEdit* box : {m_from, m_to})
        box->setMinimumWidth(120);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (const auto& [caption, box] : {std::pair{tr("Period From"), m_from}, std::pair{tr("To"), m_to}}) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        layout->addSpacing(10);
    }
    layout->addStretch(1);
    for (QDateEdit* box : {m_from, m_to})
        connect(box, &QDateEdit::dateChanged, this, [this] {
            // m_setting is set only inside setPeriod. Without this check, setting both ends would
            // emit up to twice, the first time with the new start and the old end.
            if (!m_setting)
                emit periodChanged(from(), to());
        });
}

QDate TPeriodBar::from() const
{
    return m_from->date();
}

QDate TPeriodBar::to() const
{
    return m_to->date();
}

void TPeriodBar::setPeriod(const QDate& from, const QDate& to)
{
    m_setting = true;
    m_from->setDate(from);
    m_to->setDate(to);
    m_setting = false;
    // This is emitted even when neither date changed, so a call always reaches the receivers.
    emit periodChanged(this->from(), this->to());
}

void TPeriodBar::setMonthOf(const QDate& day)
{
    setPeriod(FirstDayOfMonth(day), LastDayOfMonth(day));
}

void TPeriodBar::queryThisMonth()
{
    // The busy cursor lasts for the whole scope, so it covers the box and setMonthOf, including
    // any receivers of periodChanged connected directly.
    BusyCursor busy;
    ShowMsgBox(tr("Please Wait..."), tr("Querying..."));
    setMonthOf(Clock::today());
    CloseMsgBox();
}
