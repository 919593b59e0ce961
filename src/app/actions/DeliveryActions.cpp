/*
 * Chooses which tenants' bills go out by e-mail or by print, sends or prints them, archives each
 * one delivered, and summarises the run as text. PlanDelivery takes one named tenant, or every
 * tenant that reasonToSkip lets through. MailDelivery walks the plan one bill at a time: next()
 * numbers a bill and builds its message, and record() archives it or notes the failure. run()
 * sends in a loop, while start() is driven by the sender's finished signal. Once m_unsent is set,
 * every remaining bill fails unsent. Printing and PDF output share deliverPrinted, which prints
 * everything first and then archives everything in one unit of work.
 */
#include "DeliveryActions.h"

#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredWords.h"
#include "ledger/delivery/BillArchiveWrites.h"
#include "ledger/settings/MailSettings.h"
#include "mail/MailSender.h"
#include "reports/BillForms.h"
#include "reports/ReportExport.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <memory>
#include <optional>

namespace {

// Both stored values mean the bill goes on paper.
bool byPrinter(const QString& notifyBy)
{
    return notifyBy == "Printer" || notifyBy == "Printed";
}

// Why "All Tenants" passes a tenant by; empty when the tenant's bill goes.
QString reasonToSkip(const TenantBill& bill, DeliveryKind kind, const QDate& today)
{
    // The tenant's Notify By must match the kind of delivery before anything else is checked.
    const bool wanted = kind == DeliveryKind::Email ? bill.NotifyBy == "E-mail" : byPrinter(bill.NotifyBy);
    if (!wanted)
        return bill.NotifyBy.isEmpty() ? Words::tr("Notify By is not set")
                                       : Words::tr("Notify By is %1").arg(StoredWords::shown(bill.NotifyBy));
    if (kind == DeliveryKind::Email && bill.Email.isEmpty())
        return Words::tr("No e-mail address");
    if (bill.lines.empty())
        return Words::tr("No open bills");
    // The count in the text is NotifyBefore, chosen by the %n plural.
    if (!bill.hasItemDueBy(today))
        return Words::tr("Nothing due within %n day(s)", nullptr, bill.NotifyBefore);
    return {};
}

QString tenantLine(const DeliveryNote& n)
{
    // For example, tenant T7 with no name and bill 42 gives "  T7  (bill 42)".
    QString line = "  " + n.TenantID;
    if (!n.name.isEmpty())
        line += "  " + n.name;
    if (n.number > 0)
        line += "  " + Words::tr("(bill %1)").arg(n.number);
    return line;
}

// A heading with the count, then each distinct reason once (in the order
// first met) with its tenants under it.
void appendGroup(QStringList& out, const QString& heading, const std::vector<DeliveryNote>& notes)
{
    if (notes.empty())
        return;
    // A blank line comes first, then the heading with its count, such as "Sent (3)".
    out << "" << QString("%1 (%2)").arg(heading, QString::number(notes.size()));
    QStringList reasons;
    for (const DeliveryNote& n : notes)
        if (!reasons.contains(n.reason))
            reasons << n.reason;
    for (const QString& reason : reasons) {
        // Notes with no reason, as delivered ones are, go under the heading with no reason line
        // and one indent less.
        const QString indent = reason.isEmpty() ? QString() : QString("  ");
        if (!reason.isEmpty())
            out << "  " + reason;
        for (const DeliveryNote& n : notes)
            if (n.reason == reason)
                out << indent + tenantLine(n);
    }
}

DeliveryNote noteOf(const TenantBill& bill, const QString& reason)
{
    return {bill.TenantID, reason, bill.name(), bill.number};
}

} // namespace

QStringList DeliverySummary::deliveredIds() const
{
    QStringList ids;
    for (const DeliveryNote& n : delivered)
        ids << n.TenantID;
    return ids;
}

QString DeliverySummary::text() const
{
    const QString went = kind == DeliveryKind::Email ? Words::tr("Sent") : Words::tr("Printed");
    QStringList out;
    out << Words::tr("%1: %2, failed: %3, skipped: %4")
               .arg(went)
               .arg(delivered.size())
               .arg(failed.size())
               .arg(skipped.size());
    appendGroup(out, went, delivered);
    appendGroup(out, Words::tr("Failed"), failed);
    appendGroup(out, Words::tr("Skipped"), skipped);
    return out.join('\n') + '\n';
}

namespace Books {

DeliveryPlan PlanDelivery(Store& store, DeliveryKind kind, const QString& tenantId, const QDate& today)
{
    DeliveryPlan plan;
    plan.kind = kind;
    if (kind == DeliveryKind::Email) {
        // Mail settings are loaded and required first, so missing settings are refused before any
        // tenant is read.
        const MailSettings settings = LoadMailSettings(store);
        RequireMailSettings(settings);
        // Without a sender name, the address stands in for it.
        plan.landlordName = settings.EmailName.isEmpty() ? settings.EmailAddress : settings.EmailName;
    }
    // A named tenant bypasses reasonToSkip: Notify By, open bills and due dates are not checked,
    // only the e-mail address.
    if (!tenantId.isEmpty()) {
        TenantBill bill = ReadTenantBill(store, tenantId);
        if (kind == DeliveryKind::Email && bill.Email.isEmpty())
            throw Refusal(Words::tr("Tenant %1 has no e-mail address").arg(tenantId));
        if (kind == DeliveryKind::Email && !IsMailAddress(bill.Email))
            throw Refusal(Words::tr("The e-mail address of tenant %1 (%2) is not valid").arg(tenantId, bill.Email));
        plan.bills.push_back(std::move(bill));
        return plan;
    }
    for (TenantBill& bill : ReadTenantBills(store)) {
        const QString reason = reasonToSkip(bill, kind, today);
        if (reason.isEmpty())
            plan.bills.push_back(std::move(bill));
        else
            plan.skipped.push_back(noteOf(bill, reason));
    }
    return plan;
}

MailMessage BillMessage(const TenantBill& bill, const QString& landlordName, const QDate& today)
{
    MailMessage m;
    m.to = bill.Email;
    m.toName = bill.name();
    m.subject = BillSubject(landlordName, today);
    m.text = BillText(bill);
    // The HTML part is added only for tenants with SendHTML set, and the QR picture only when its
    // PNG is not empty.
    if (bill.SendHTML)
        m.html = BillHtml(bill, BillPicture::MailPart);
    if (const QByteArray code = BillQrPng(bill); !code.isEmpty())
        m.pictures.push_back({BillQrContentId, BillQrFileName, code});
    return m;
}

} // namespace Books

MailDelivery::MailDelivery(Store& store, DeliveryPlan plan, MailSender& sender, QObject* parent) :
    QObject(parent), m_store(store), m_plan(std::move(plan)), m_sender(sender)
{
    m_summary.kind = DeliveryKind::Email;
    m_summary.skipped = m_plan.skipped;
}

std::optional<MailMessage> MailDelivery::next()
{
    // m_at moves on before the checks, so each bill is taken exactly once, whether it fails or is
    // returned.
    while (m_at < m_plan.bills.size()) {
        m_bill = m_plan.bills[m_at++];
        if (!m_unsent.isEmpty()) {
            m_summary.failed.push_back(noteOf(m_bill, m_unsent));
            continue;
        }
        // An address the server can never take fails this bill alone.
        if (!IsMailAddress(m_bill.Email)) {
            m_summary.failed.push_back(noteOf(m_bill, Words::tr("%1 is not an e-mail address").arg(m_bill.Email)));
            continue;
        }
        try {
            // The number is read from the archive before sending. A read failure sets m_unsent, so
            // this bill and all later ones fail.
            m_bill.number = NextBillArchiveNumber(m_store);
        } catch (const StoreError& e) {
            m_unsent = Words::tr("Not sent: the sent-bill archive can not be read (%1)").arg(e.message());
            m_bill.number = 0;
            m_summary.failed.push_back(noteOf(m_bill, m_unsent));
            continue;
        }
        m_bill.billDate = Clock::today();
        m_message = Books::BillMessage(m_bill, m_plan.landlordName, m_bill.billDate);
        return m_message;
    }
    return std::nullopt;
}

void MailDelivery::record(const MailResult& result)
{
    // The bill counts as delivered before it is archived. A failure to archive does not undo that,
    // but m_unsent stops the bills after it.
    if (result.sent()) {
        m_summary.delivered.push_back(noteOf(m_bill, {}));
        try {
            // The archive's copy holds its QR code in the page itself.
            AppendBillArchive(m_store, Clock::now(), BillHtml(m_bill), m_bill.number);
        } catch (const StoreError& e) {
            // Sent, but the archive takes no more (a full disk): the rest wait.
            m_unsent = Words::tr("Not sent: the sent-bill archive can not be written (%1)").arg(e.message());
        }
        return;
    }
    m_bill.number = 0; // it went nowhere: there is no bill to quote
    m_summary.failed.push_back(noteOf(m_bill, result.reason));
    // Only a failure to connect stops the rest; any other failure affects this bill alone.
    if (result.outcome == MailResult::NotConnected) {
        m_summary.noConnection = true;
        m_unsent = Words::tr("Not sent: no connection to the server (%1)").arg(result.reason);
    }
}

DeliverySummary MailDelivery::run()
{
    // Each message is sent and recorded in turn until next() has no more bills.
    while (const std::optional<MailMessage> message = next())
        record(m_sender.send(*message));
    return m_summary;
}

void MailDelivery::start()
{
    // Each result is recorded and the next bill sent, until next() runs out and finished carries
    // the summary.
    connect(&m_sender, &MailSender::finished, this, [this](const MailResult& result) {
        record(result);
        sendNext();
    });
    sendNext();
}

void MailDelivery::sendNext()
{
    if (const std::optional<MailMessage> message = next())
        m_sender.start(*message);
    else
        emit finished(m_summary);
}

namespace Books {

DeliverySummary DeliverByMail(Store& store, const DeliveryPlan& plan, MailSender& sender)
{
    // A temporary MailDelivery runs the whole plan synchronously.
    return MailDelivery(store, plan, sender).run();
}

} // namespace Books

namespace {

// Prints the plan's bills as one job, then archives them all at one moment in
// one unit of work; `archived` runs once they are (the PDF file taking its
// name), and when it fails they leave the archive again. Nothing stays
// archived unless every bill went; every failure is told in the summary.
DeliverySummary deliverPrinted(Store& store, const DeliveryPlan& plan, const PrintJob& print,
                               const QString& notArchived, const std::function<void()>& archived = {})
{
    DeliverySummary summary;
    summary.kind = DeliveryKind::Print;
    summary.skipped = plan.skipped;
    // With no bills, nothing is printed or archived; the summary holds only the skipped notes.
    if (plan.bills.empty())
        return summary;
    // Every bill of the plan is failed with the one reason, and the summary is returned.
    const auto allFailed = [&](const QString& reason) {
        for (const TenantBill& bill : plan.bills)
            summary.failed.push_back(noteOf(bill, reason));
        return summary;
    };
    // Numbered as the archive will number them once they are printed.
    std::vector<TenantBill> bills = plan.bills;
    // The numbers are predicted from the archive: with 42 next and three bills, the bills get 42,
    // 43 and 44.
    qint64 number = NextBillArchiveNumber(store);
    std::vector<std::unique_ptr<ReportPages>> pages;
    std::vector<const ReportPages*> job;
    for (TenantBill& bill : bills) {
        bill.number = number++;
        bill.billDate = Clock::today();
        // The pages are owned by `pages`, and `job` holds raw pointers that stay valid while
        // `pages` lives.
        pages.push_back(std::make_unique<ReportPages>(PrintedBill(bill)));
        job.push_back(pages.back().get());
    }
    try {
        switch (print(job)) {
        // Not choosing a printer cancels the run without failing any bill.
        case PrintOutcome::NotChosen: summary.cancelled = true; return summary;
        case PrintOutcome::Stopped: return allFailed(Words::tr("The printing was stopped"));
        case PrintOutcome::Printed: break;
        }
    } catch (const Refusal& e) {
        return allFailed(e.message());
    }
    std::vector<qint64> kept;
    try {
        // All bills share one archive moment.
        const QDateTime printed = Clock::now();
        UnitOfWork unit(store);
        for (const TenantBill& bill : bills)
            kept.push_back(AppendBillArchive(store, printed, BillHtml(bill), bill.number));
        unit.commit();
    } catch (const StoreError& e) {
        // A store failure leaves the unit uncommitted, and every bill is failed with the caller's
        // text.
        return allFailed(notArchived.arg(e.message()));
    }
    // The callback runs only after the archive is committed.
    if (archived) {
        try {
            archived();
        } catch (const Refusal& e) {
            // When the callback refuses, the bills just archived are deleted again in a unit of
            // their own.
            try {
                UnitOfWork unit(store);
                for (qint64 xNo : kept)
                    DeleteArchivedBill(store, xNo);
                unit.commit();
            } catch (const StoreError& stuck) {
                // The archive then lists bills that did not go: said, so they can be removed there.
                return allFailed(
                    Words::tr("%1. The bills stay in the sent-bill archive all the same, since it can not be "
                              "changed: %2")
                        .arg(e.message(), stuck.message()));
            }
            return allFailed(e.message());
        }
    }
    // Bills reach the delivered list only after printing, archiving and the callback have all
    // succeeded.
    for (const TenantBill& bill : bills)
        summary.delivered.push_back(noteOf(bill, {}));
    return summary;
}

} // namespace

namespace Books {

DeliverySummary DeliverByPrint(Store& store, const DeliveryPlan& plan, const PrintJob& print)
{
    return deliverPrinted(store, plan, print, Words::tr("Printed, but not kept in the sent-bill archive: %1"));
}

DeliverySummary DeliverToPdf(Store& store, const DeliveryPlan& plan, const QString& file)
{
    // The output file is checked before anything is numbered or printed.
    CheckOutputFile(file);
    // The file is opened only when the print step runs. It is committed only by the archived
    // callback, after the bills are in the archive.
    std::optional<OutputFile> out;
    return deliverPrinted(
        store, plan,
        [&](const std::vector<const ReportPages*>& job) {
            out.emplace(file);
            WritePdf(job, *out);
            out->sync(); // whole and on the disk before a bill is archived
            return PrintOutcome::Printed;
        },
        Words::tr("Not written, since the sent-bill archive can not be written: %1"), [&] { out->commit(); });
}

} // namespace Books
