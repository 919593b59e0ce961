/*
 * Builds the home page as two framed columns: a fixed-width side column with the "House Keeping"
 * and "Help & Tour" links, and a main grid of eight described entries with a notices label under
 * them. Every entry is made through add, which names it, enables it only when OpenerOf yields an
 * opener for its action, turns its activation into actionRequested, and records it so entry() can
 * return it later. setNotices fills the notices label and shows or hides it.
 */
#include "THomePage.h"

#include "THomeEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

THomePage::THomePage(QWidget* parent) : QFrame(parent)
{
    setObjectName("home");

    auto* side = new QFrame(this);
    side->setObjectName("HomeSide");
    side->setFixedWidth(196);
    auto* left = new QVBoxLayout(side);
    left->setContentsMargins(14, 14, 10, 14);
    left->setSpacing(9);
    // Each heading is a label parented to the side frame with the object name "HomeHeading"; the
    // lambda only saves repeating these three steps.
    auto heading = [side](const QString& text) {
        auto* label = new QLabel(text, side);
        label->setObjectName("HomeHeading");
        return label;
    };
    left->addWidget(heading(tr("House Keeping")));
    // Side entries get 24-pixel icons and no description, so THomeEntry centres each icon
    // vertically beside its link.
    for (const auto& [action, name, title, icon] :
         {std::tuple{Action::PaymentHistory, "PaymentHistory", tr("Payment History"), "payment-history.png"},
          std::tuple{Action::EditEnteredBills, "EditEnteredBills", tr("Edit Entered Bills"), "edit-bills.png"},
          std::tuple{Action::TenantData, "TenantData", tr("Tenant Data"), "tenant-data.png"},
          std::tuple{Action::GeneralBills, "GeneralBills", tr("General Bills"), "general-bills.png"},
          std::tuple{Action::ContactReferralService, "ContactReferralService", tr("Contact\nReferral Service"),
                     "contact.png"}})
        left->addWidget(add(action, name, title, {}, icon, 24));
    left->addSpacing(14);
    left->addWidget(heading(tr("Help & Tour")));
    // No icon and a size of 0: these two are bare links under their heading.
    left->addWidget(add(Action::GetTour, "GetTour", tr("Get Tour Now!"), {}, {}, 0));
    left->addWidget(add(Action::HelpHowTo, "HelpHowTo", tr("Help & How To"), {}, {}, 0));
    left->addStretch(1);

    auto* main = new QFrame(this);
    main->setObjectName("HomeMain");
    auto* grid = new QGridLayout(main);
    grid->setContentsMargins(24, 20, 20, 20);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    const std::tuple<Action, const char*, QString, QString, const char*> entries[] = {
        {Action::Tenants, "Tenants", tr("Tenants"), tr("Add, Edit and Delete Tenants."), "tenants.png"},
        {Action::BillSettings, "BillSettings", tr("Bill Settings"),
         tr("Bill Settings Setup your tenants' bills. (i.e. Electric, Water, etc.)"), "bill-settings.png"},
        {Action::PaymentsEntry, "PaymentsEntry", tr("Payments Entry"),
         tr("Enter your tenants' payments into Haverlet."), "payments.png"},
        {Action::BillEntry, "BillEntry", tr("Bill Entry"), tr("Enter bills into Haverlet."), "bill-entry.png"},
        {Action::BackupRestore, "BackupRestore", tr("Backup/Restore"), tr("Backup and Restore your Haverlet data."),
         "backup.png"},
        {Action::Reports, "Reports", tr("Reports"), tr("View and Print Haverlet Reports."), "reports.png"},
        {Action::Settings, "Settings", tr("Settings"), tr("Change the settings for various Haverlet features."),
         "settings.png"},
        {Action::SendPrintBills, "SendPrintBills", tr("Send/Print Bills"),
         tr("Send Bills out to your tenants through e-mail or your printer."), "send-bills.png"},
    };
    int i = 0;
    // The index fills the grid two per row, left column first: entry 5 (Reports) goes to row 5 / 2
    // = 2, column 5 % 2 = 1, so the eight entries take rows 0 to 3.
    for (const auto& [action, name, title, description, icon] : entries) {
        grid->addWidget(add(action, name, title, description, icon, 48), i / 2, i % 2, Qt::AlignTop);
        ++i;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Only the four entry rows share the spare height; row 4, the notices, keeps its natural
    // height.
    for (int row = 0; row < 4; ++row)
        grid->setRowStretch(row, 1);
    // Reached by Tab and read by screen readers like the entries.
    m_notices = new QLabel(main);
    m_notices->setObjectName("HomeNotices");
    m_notices->setAccessibleName(tr("Notices"));
    m_notices->setWordWrap(true);
    // Plain text, so a tenant name containing markup characters is shown as typed.
    m_notices->setTextFormat(Qt::PlainText);
    m_notices->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_notices->hide();
    // Row 4 spanning both columns puts the notices under all the entries.
    grid->addWidget(m_notices, 4, 0, 1, 2);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(side);
    row->addWidget(main, 1);
}

THomeEntry* THomePage::add(Action action, const QString& name, const QString& title, const QString& description,
                           const QString& icon, int iconSize)
{
    auto* entry = new THomeEntry(title, description, icon, iconSize, this);
    entry->setObjectName(name);
    // An action with no opener yields a disabled entry.
    entry->setEnabled(bool(OpenerOf(action)));
    connect(entry, &THomeEntry::activated, this, [this, action] { emit actionRequested(action); });
    // A second add for the same action replaces the stored pointer, so entry() returns the later
    // widget.
    m_entries[action] = entry;
    return entry;
}

void THomePage::setNotices(const QStringList& lines)
{
    m_notices->setText(lines.join('\n'));
    // The screen reader gets the lines joined by spaces; on screen they stay one per line. An
    // empty list leaves empty text and hides the label.
    m_notices->setAccessibleDescription(lines.join(' '));
    m_notices->setVisible(!lines.isEmpty());
}

THomeEntry* THomePage::entry(Action action) const
{
    auto it = m_entries.find(action);
    // An action that was never added gives nullptr, so callers must check the result.
    return it == m_entries.end() ? nullptr : it->second;
}
