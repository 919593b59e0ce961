#include "BillDelivery.h"

#include "ledger/BillArchive.h"
#include "ledger/MailSettings.h"
#include "ledger/Refusal.h"
#include "mail/MailSender.h"
#include "reports/BillForms.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <memory>

namespace {

bool byPrinter(const QString& notifyBy)
{
    return notifyBy == "Printer" || notifyBy == "Printed";
}

// Why "All Tenants" passes a tenant by; empty when the tenant's bill goes.
QString reasonToSkip(const TenantBill& bill, DeliveryKind kind, const QDate& today)
{
    const bool wanted = kind == DeliveryKind::Email ? bill.NotifyBy == "E-mail" : byPrinter(bill.NotifyBy);
    if (!wanted)
        return bill.NotifyBy.isEmpty() ? QString("Notify By is not set") : "Notify By is " + bill.NotifyBy;
    if (kind == DeliveryKind::Email && bill.Email.isEmpty())
        return "No e-mail address";
    if (bill.lines.empty())
        return "No open bills";
    if (!bill.hasItemDueBy(today))
        return QString(bill.NotifyBefore == 1 ? "Nothing due within %1 day" : "Nothing due within %1 days")
            .arg(bill.NotifyBefore);
    return {};
}

// Lines of a list in the dialog, the rest counted.
void appendNotes(QStringList& out, const std::vector<DeliveryNote>& notes, int most)
{
    int shown = 0;
    for (const DeliveryNote& n : notes) {
        if (shown++ == most) {
            out << QString("  ... and %1 more").arg(notes.size() - most);
            break;
        }
        out << QString("  %1: %2").arg(n.TenantID, n.reason);
    }
}

} // namespace

QString DeliverySummary::text() const
{
    QStringList out;
    out << QString("Bills delivered: %1").arg(delivered.size());
    if (!failed.empty()) {
        out << QString("Failed: %1").arg(failed.size());
        appendNotes(out, failed, 10);
    }
    if (!skipped.empty()) {
        out << QString("Skipped: %1").arg(skipped.size());
        appendNotes(out, skipped, 10);
    }
    return out.join('\n');
}

DeliveryPlan PlanDelivery(Store& store, DeliveryKind kind, const QString& tenantId, const QDate& today)
{
    DeliveryPlan plan;
    plan.kind = kind;
    if (kind == DeliveryKind::Email) {
        const MailSettings settings = LoadMailSettings(store);
        RequireMailSettings(settings);
        plan.landlordName = settings.EmailName.isEmpty() ? settings.EmailAddress : settings.EmailName;
    }
    if (!tenantId.isEmpty()) {
        TenantBill bill = ReadTenantBill(store, tenantId);
        if (kind == DeliveryKind::Email && bill.Email.isEmpty())
            throw Refusal(QString("Tenant %1 has no e-mail address").arg(tenantId));
        if (kind == DeliveryKind::Email && !IsMailAddress(bill.Email))
            throw Refusal(QString("The e-mail address of tenant %1 (%2) is not valid").arg(tenantId, bill.Email));
        plan.bills.push_back(std::move(bill));
        return plan;
    }
    for (TenantBill& bill : ReadTenantBills(store)) {
        const QString reason = reasonToSkip(bill, kind, today);
        if (reason.isEmpty())
            plan.bills.push_back(std::move(bill));
        else
            plan.skipped.push_back({bill.TenantID, reason});
    }
    return plan;
}

MailMessage BillMessage(const TenantBill& bill, const QString& landlordName, const QDate& today)
{
    MailMessage m;
    m.to = bill.Email;
    m.subject = BillSubject(landlordName, today);
    m.text = BillText(bill);
    if (bill.SendHTML)
        m.html = BillHtml(bill);
    return m;
}

MailResult DeliverBill(Store& store, const TenantBill& bill, MailSender& sender, const QString& landlordName)
{
    const MailMessage message = BillMessage(bill, landlordName, Clock::today());
    const MailResult result = sender.send(message);
    if (result.sent())
        AppendBillArchive(store, Clock::now(), message.html.isEmpty() ? BillHtml(bill) : message.html);
    return result;
}

DeliverySummary DeliverByMail(Store& store, const DeliveryPlan& plan, MailSender& sender)
{
    DeliverySummary summary;
    summary.skipped = plan.skipped;
    QString unsent; // the reason of every bill after a connection failed
    for (const TenantBill& bill : plan.bills) {
        if (summary.noConnection) {
            summary.failed.push_back({bill.TenantID, unsent});
            continue;
        }
        // An address the server can never take fails this bill alone.
        if (!IsMailAddress(bill.Email)) {
            summary.failed.push_back({bill.TenantID, QString("%1 is not an e-mail address").arg(bill.Email)});
            continue;
        }
        const MailResult result = DeliverBill(store, bill, sender, plan.landlordName);
        if (result.sent())
            summary.delivered << bill.TenantID;
        else
            summary.failed.push_back({bill.TenantID, result.reason});
        if (result.outcome == MailResult::NotConnected) {
            summary.noConnection = true;
            unsent = "Not sent: no connection to the server (" + result.reason + ")";
        }
    }
    return summary;
}

DeliverySummary DeliverByPrint(Store& store, const DeliveryPlan& plan, const PrintJob& print)
{
    DeliverySummary summary;
    summary.skipped = plan.skipped;
    if (plan.bills.empty())
        return summary;
    std::vector<std::unique_ptr<ReportPages>> pages;
    std::vector<const ReportPages*> job;
    for (const TenantBill& bill : plan.bills) {
        pages.push_back(std::make_unique<ReportPages>(PrintedBill(bill)));
        job.push_back(pages.back().get());
    }
    switch (print(job)) {
    case PrintOutcome::NotChosen: summary.cancelled = true; return summary;
    case PrintOutcome::Stopped:
        for (const TenantBill& bill : plan.bills)
            summary.failed.push_back({bill.TenantID, "The printing was stopped"});
        return summary;
    case PrintOutcome::Printed: break;
    }
    const QDateTime printed = Clock::now();
    for (const TenantBill& bill : plan.bills) {
        AppendBillArchive(store, printed, BillHtml(bill));
        summary.delivered << bill.TenantID;
    }
    return summary;
}
