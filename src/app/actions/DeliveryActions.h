#pragma once
#include "ledger/reports/TenantBill.h"
#include "mail/MailMessage.h"
#include "reports/ReportPages.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class MailSender;
class Store;

// Delivery of tenants' bills, by e-mail or on paper: the send-bills wizard
// and `haverlet-cli bills send` run the same steps.
//
//     const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today());
//     MailSender sender(Books::LoadMailSettingsToSend(store));
//     const DeliverySummary summary = Books::DeliverByMail(store, plan, sender);
enum class DeliveryKind { Email, Print };

// One tenant's result: a bill that went (with its number), or why not.
struct DeliveryNote
{
    QString TenantID;
    QString reason;    // empty for a bill that went
    QString name;      // the tenant's first and last name
    qint64 number = 0; // the bill's number, for a bill that went
};

struct DeliverySummary
{
    DeliveryKind kind = DeliveryKind::Email;
    std::vector<DeliveryNote> delivered;
    std::vector<DeliveryNote> failed;
    std::vector<DeliveryNote> skipped;
    bool cancelled = false;    // the print dialog was closed without printing
    bool noConnection = false; // mail: no connection to the server could be made

    bool allWent() const { return failed.empty() && !cancelled; }
    QStringList deliveredIds() const;
    // The list a landlord reads and saves: the counts, then one line per
    // tenant grouped by result, the failed and skipped under each distinct
    // reason once.
    QString text() const;
};

// The bills a delivery makes. For all tenants (`tenantId` empty): those whose
// NotifyBy is the kind's ("E-mail" with an address; "Printer" or "Printed")
// and who have an open item overdue or due within their days of notice; every
// other tenant is skipped with the reason. For one tenant: that tenant's bill
// whatever the settings. Refuses an unknown tenant, an e-mail to a tenant
// without a valid address, and e-mail without the mail settings.
struct DeliveryPlan
{
    DeliveryKind kind = DeliveryKind::Email;
    std::vector<TenantBill> bills;
    std::vector<DeliveryNote> skipped;
    QString landlordName; // for the e-mail's subject
};
namespace Books {
DeliveryPlan PlanDelivery(Store& store, DeliveryKind kind, const QString& tenantId, const QDate& today);

// The e-mail of one bill: to the tenant's address and name, as HTML when SendHTML.
MailMessage BillMessage(const TenantBill& bill, const QString& landlordName, const QDate& today);
} // namespace Books

// E-mails every bill of the plan over the sender's one connection, each
// numbered (the sent-bill archive's next number) and dated today, and
// appended to the archive under that number at the moment it went. A bill
// that failed is not archived and takes no number. A failed message is
// reported and the delivery goes on; when no connection can be made, or the
// server stops answering, or the archive takes no more, the bills not yet
// sent are reported failed without trying each (every one would wait for the
// same server).
//
// A window start()s it and hears `finished`; run() does the same on this
// thread and returns the summary (the command line).
class MailDelivery : public QObject
{
    Q_OBJECT
public:
    MailDelivery(Store& store, DeliveryPlan plan, MailSender& sender, QObject* parent = nullptr);

    void start();
    DeliverySummary run();
    const DeliverySummary& summary() const { return m_summary; }

signals:
    void finished(const DeliverySummary& summary);

private:
    // The next bill's message, its bill numbered and dated; none once every
    // bill has its outcome.
    std::optional<MailMessage> next();
    void record(const MailResult& result);
    void sendNext();

    Store& m_store;
    DeliveryPlan m_plan;
    MailSender& m_sender;
    DeliverySummary m_summary;
    size_t m_at = 0;
    QString m_unsent; // the reason of every bill after the delivery stopped
    TenantBill m_bill;
    MailMessage m_message;
};

using PrintJob = std::function<PrintOutcome(const std::vector<const ReportPages*>& bills)>;

namespace Books {

// A MailDelivery run on this thread.
DeliverySummary DeliverByMail(Store& store, const DeliveryPlan& plan, MailSender& sender);

// Prints every bill of the plan as one job through `print` (the printer after
// its dialog), each numbered and dated as by mail, and archives them all in
// one unit of work once printed. A failure fails every bill in the summary:
// nothing is archived.
DeliverySummary DeliverByPrint(Store& store, const DeliveryPlan& plan, const PrintJob& print);
// The same into the PDF file `file` (refused before anything when it may
// not be written, see CheckOutputFile): the whole file is written and on the
// disk before the bills are archived, and it takes its name only once they
// are; a failure of either leaves neither.
DeliverySummary DeliverToPdf(Store& store, const DeliveryPlan& plan, const QString& file);

} // namespace Books
