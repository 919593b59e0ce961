#include "TSendBillForm.h"

#include "RunReport.h"
#include "TDeliverySummaryForm.h"
#include "app/TDM.h"
#include "app/actions/MailSettingsActions.h"
#include "ledger/settings/MailSettings.h"
#include "mail/MailSender.h"
#include "store/Clock.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/MailWait.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/tenants/TTenantLookup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

TSendBillForm::TSendBillForm(TDM& dm, QWidget* parent) : TWizardFrame(tr("Send/Print Bills"), parent), m_dm(dm)
{
    setObjectName("SendBillForm");
    setSidePicture("side.png");
    setHelpTopic(91);

    m_kind = makePage("kind", tr("Which type of bill notification would you like to send?"));
    const auto kinds = addChoices(m_kind, {{tr("E-mail"), "EmailChoice"}, {tr("Print out"), "PrintChoice"}});
    m_email = kinds[0];
    m_print = kinds[1];
    pageLayout(m_kind)->addStretch(1);

    m_whom = makePage("whom", tr("Would you like to send bills out to all your tenants, or select one from a list?"));
    const auto whom = addChoices(m_whom,
                                 {{tr("Select from list"), "FromListChoice"}, {tr("All Tenants"), "AllTenantsChoice"}});
    m_fromList = whom[0];
    m_allTenants = whom[1];
    pageLayout(m_whom)->addStretch(1);

    m_tenant = makePage("tenant", tr("Select Tenant ID :"));
    m_tenantBox = new TTenantLookup(m_dm, false, m_tenant);
    m_tenantBox->setObjectName("TenantBox");
    m_tenantBox->setAccessibleName(tr("Tenant ID"));
    m_tenantBox->setMinimumWidth(200);
    pageLayout(m_tenant)->addSpacing(6);
    pageLayout(m_tenant)->addWidget(m_tenantBox->withSearchButton(), 0, Qt::AlignLeft);
    pageLayout(m_tenant)->addStretch(1);

    m_again = makePage("again", tr("Do you want to send or print bills again?"));
    const auto again = addChoices(m_again, {{tr("Yes"), "YesChoice"}, {tr("No"), "NoChoice"}});
    m_yes = again[0];
    m_no = again[1];
    pageLayout(m_again)->addStretch(1);
    connect(m_no, &QRadioButton::toggled, this, [this](bool no) { setFinish(no); });

    QWidget* order[] = {m_email, m_print, m_fromList,   m_allTenants, m_tenantBox,  m_tenantBox->searchButton(),
                        m_yes,   m_no,    HelpButton(), BackButton(), NextButton(), CancelButton()};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(560, 340);
    m_email->setFocus();
}

DeliveryKind TSendBillForm::kind() const
{
    return m_email->isChecked() ? DeliveryKind::Email : DeliveryKind::Print;
}

void TSendBillForm::NextButtonClick()
{
    QWidget* page = currentPage();
    if (page == m_kind) {
        showPage(m_whom);
    } else if (page == m_whom) {
        if (m_fromList->isChecked())
            showPage(m_tenant);
        else
            Deliver({});
    } else if (page == m_tenant) {
        if (m_tenantBox->tenantId().isEmpty()) {
            ShowMsgDlg(tr("Please select a tenant"), MsgKind::Information, MsgButtons::Ok);
            return;
        }
        Deliver(m_tenantBox->tenantId());
    } else if (page == m_again) {
        if (m_no->isChecked()) {
            accept();
            return;
        }
        showPage(m_kind);
        m_email->setFocus();
    }
}

void TSendBillForm::showAgain()
{
    showPage(m_again);
    // A delivery is not taken back: the last page has no way back.
    setBackVisible(false);
    setFinish(m_no->isChecked());
    m_yes->setFocus();
}

void TSendBillForm::BackButtonClick()
{
    if (currentPage() == m_whom)
        showPage(m_kind);
    else if (currentPage() == m_tenant)
        showPage(m_whom);
}

// What a delivery by mail holds while it runs, let go in the reverse order:
// the delivery before the sender it uses, the sender (cancelling a message
// under way) before the window takes input again.
struct TSendBillForm::Mailing
{
    InputPaused paused;
    BusyCursor busy;
    MailSender sender;
    MailWaitBox wait;
    MailDelivery delivery;

    Mailing(QWidget* window, Store& store, DeliveryPlan plan, const MailSettings& settings) :
        paused(window), sender(settings), wait(sender), delivery(store, std::move(plan), sender)
    {}
};

TSendBillForm::~TSendBillForm() = default;

void TSendBillForm::Deliver(const QString& tenantId)
{
    m_summary = {};
    std::optional<DeliveryPlan> plan;
    std::optional<MailSettings> settings;
    if (!Perform(m_dm, [&](Store& store) {
             plan = Books::PlanDelivery(store, kind(), tenantId, Clock::today());
             if (plan->kind == DeliveryKind::Email)
                 settings = Books::LoadMailSettingsToSend(store);
         }).done())
        return;
    if (!settings) {
        // The print dialog and the printing run once: run again after a
        // clash with another desk, the bills would print twice.
        const auto print = [](const std::vector<const ReportPages*>& job) { return PrintReport(job, {}, true); };
        if (Perform(
                m_dm, [&](Store& store) { m_summary = Books::DeliverByPrint(store, *plan, print); }, Rerun::Never)
                .done())
            delivered(tenantId);
        return;
    }
    // The window waits for the delivery's end without a loop of its own; it
    // takes no input meanwhile, where a second click would send again.
    m_mailing = std::make_unique<Mailing>(this, m_dm.store(), std::move(*plan), *settings);
    connect(&m_mailing->delivery, &MailDelivery::finished, this, [this, tenantId](const DeliverySummary& summary) {
        m_summary = summary;
        // Let go once the sender's own signal has returned.
        QMetaObject::invokeMethod(
            this,
            [this, tenantId] {
                m_mailing.reset();
                // The lists over the archive show the bills that went.
                Perform(m_dm, [](Store&) {});
                delivered(tenantId);
            },
            Qt::QueuedConnection);
    });
    m_mailing->delivery.start();
}

void TSendBillForm::delivered(const QString& tenantId)
{
    if (!m_summary.cancelled && deliveryWent(tenantId))
        showAgain();
    emit deliveryFinished();
}

bool TSendBillForm::deliveryWent(const QString& tenantId)
{
    if (!tenantId.isEmpty()) {
        // A bill that did not go leaves the window on its page, to try again.
        if (m_summary.failed.empty())
            return true;
        const QString& reason = m_summary.failed.front().reason;
        if (kind() == DeliveryKind::Print)
            ShowMsgDlg(reason, MsgKind::Information, MsgButtons::Ok);
        else
            ShowMailFailure({m_summary.noConnection ? MailResult::NotConnected : MailResult::NotSent, reason});
        return false;
    }
    QString text = m_summary.text();
    if (m_summary.noConnection)
        text = MailText::ConnectFailed + "\n\n" + text;
    TDeliverySummaryForm summary(text, this);
    RunModal(summary);
    return true;
}
