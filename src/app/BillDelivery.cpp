/*
 * Chooses tenants' bills for delivery by e-mail, by printer or to a PDF file, delivers them and
 * reports how it went. PlanDelivery takes either one named tenant's bill or every tenant's,
 * putting aside those that reasonToSkip excludes. DeliverByMail sends the bills one at a time and
 * archives each one that is sent, while deliverPrinted, used for the printer and for PDF, numbers
 * every bill, prints them as one job and then archives them together. Bill numbers come from
 * NextBillArchiveNumber, so a delivered bill carries the number it is archived under. Every path
 * returns a DeliverySummary of delivered, failed and skipped notes, and text() groups those notes
 * by reason.
 */
#include "BillDelivery.h"

#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "ledger/delivery/BillArchive.h"
#include "ledger/settings/MailSettings.h"
#include "mail/MailSender.h"
#include "reports/BillForms.h"
#include "reports/ReportExport.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <memory>
#include <optional>

namespace {

bool byPrinter(const QString& notifyBy)
{
    // Both of these values of Notify By mean printed delivery.
    return notifyBy == "Printer" || notifyBy == "Printed";
}

// Why "All Tenants" passes a tenant by; empty when the tenant's bill goes.
QString reasonToSkip(const TenantBill& bill, DeliveryKind kind, const QDate& today)
{
    // The checks run in order and the first one that fails gives the reason: a tenant with Notify
    // By "Fax" and no open bills gets "Notify By is Fax".
    const bool wanted = kind == DeliveryKind::Email ? bill.NotifyBy == "E-mail" : byPrinter(bill.NotifyBy);
    if (!wanted)
        return bill.NotifyBy.isEmpty() ? QString("Notify By is not set") : "Notify By is " + bill.NotifyBy;
    if (kind == DeliveryKind::Email && bill.Email.isEmpty())
        return "No e-mail address";
    if (bill.lines.empty())
        return "No open bills";
    // NotifyBefore 1 gives "Nothing due within 1 day", and 3 gives "Nothing due within 3 days".
    if (!bill.hasItemDueBy(today))
        return QString(bill.NotifyBefore == 1 ? "Nothing due within %1 day" : "Nothing due within %1 days")
            .arg(bill.NotifyBefore);
    return {};
}

QString tenantLine(const DeliveryNote& n)
{
    // A line reads like "  T1  Ann Lee  (bill 42)"; a number of 0 shows no bill, as with a failed
    // e-mail.
    QString line = "  " + n.TenantID;
    if (!n.name.isEmpty())
        line += "  " + n.name;
    if (n.number > 0)
        line += QString("  (bill %1)").arg(n.number);
    return line;
}

// A heading with the count, then each distinct reason once (in the order
// first met) with its tenants under it.
void appendGroup(QStringList& out, const QString& heading, const std::vector<DeliveryNote>& notes)
{
    if (notes.empty())
        return;
    // A blank line sets each group apart, and its heading reads like "Failed (3)".
    out << "" << QString("%1 (%2)").arg(heading).arg(notes.size());
    QStringList reasons;
    for (const DeliveryNote& n : notes)
        if (!reasons.contains(n.reason))
            reasons << n.reason;
    for (const QString& reason : reasons) {
        // Notes with an empty reason, such as delivered ones, sit straight under the heading; the
        // others are indented under their reason's line.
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
    const QString went = kind == DeliveryKind::Email ? "Sent" : "Printed";
    QStringList out;
    // The first line holds the counts, for example "Sent: 5, failed: 1, skipped: 2".
    out << QString("%1: %2, failed: %3, skipped: %4")
               .arg(went)
               .arg(delivered.size())
               .arg(failed.size())
               .arg(skipped.size());
    appendGroup(out, went, delivered);
    appendGroup(out, "Failed", failed);
    appendGroup(out, "Skipped", skipped);
    return out.join('\n') + '\n';
}

DeliveryPlan PlanDelivery(Store& store, DeliveryKind kind, const QString& tenantId, const QDate& today)
{
    DeliveryPlan plan;
    plan.kind = kind;
    // The mail settings are checked before any bill is read, so settings that are missing refuse
    // the whole delivery; the sender's name falls back to the address.
    if (kind == DeliveryKind::Email) {
        const MailSettings settings = LoadMailSettings(store);
        RequireMailSettings(settings);
        plan.landlordName = settings.EmailName.isEmpty() ? settings.EmailAddress : settings.EmailName;
    }
    // A named tenant skips reasonToSkip and goes even with Notify By unset or nothing due; only a
    // missing or invalid e-mail address refuses it, and that refusal is thrown.
    if (!tenantId.isEmpty()) {
        TenantBill bill = ReadTenantBill(store, tenantId);
        if (kind == DeliveryKind::Email && bill.Email.isEmpty())
            throw Refusal(QString("Tenant %1 has no e-mail address").arg(tenantId));
        if (kind == DeliveryKind::Email && !IsMailAddress(bill.Email))
            throw Refusal(QString("The e-mail address of tenant %1 (%2) is not valid").arg(tenantId, bill.Email));
        plan.bills.push_back(std::move(bill));
        return plan;
    }
    // Every tenant ends up either in the bills to deliver or as a skipped note with its reason.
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
    if (bill.SendHTML)
        m.html = BillHtml(bill);
    return m;
}

MailResult DeliverBill(Store& store, TenantBill& bill, MailSender& sender, const QString& landlordName)
{
    // The number is taken before sending, so the number quoted in the message is the one the
    // archive is given.
    bill.number = NextBillArchiveNumber(store);
    bill.billDate = Clock::today();
    const MailMessage message = BillMessage(bill, landlordName, bill.billDate);
    const MailResult result = sender.send(message);
    if (result.sent())
        AppendBillArchive(store, Clock::now(), message.html.isEmpty() ? BillHtml(bill) : message.html, bill.number);
    return result;
}

DeliverySummary DeliverByMail(Store& store, const DeliveryPlan& plan, MailSender& sender)
{
    DeliverySummary summary;
    summary.kind = DeliveryKind::Email;
    summary.skipped = plan.skipped;
    // Once this is set, every later bill is listed as failed with this reason and is never tried.
    QString unsent; // the reason of every bill after the delivery stopped
    for (TenantBill bill : plan.bills) {
        if (!unsent.isEmpty()) {
            summary.failed.push_back(noteOf(bill, unsent));
            continue;
        }
        // An address the server can never take fails this bill alone.
        if (!IsMailAddress(bill.Email)) {
            summary.failed.push_back(noteOf(bill, QString("%1 is not an e-mail address").arg(bill.Email)));
            continue;
        }
        MailResult result;
        try {
            result = DeliverBill(store, bill, sender, plan.landlordName);
        } catch (const StoreError& e) {
            // Sent, but the archive takes no more (a full disk): the rest wait.
            summary.delivered.push_back(noteOf(bill, {}));
            unsent = "Not sent: the sent-bill archive can not be written (" + e.message() + ")";
            continue;
        }
        if (result.sent()) {
            summary.delivered.push_back(noteOf(bill, {}));
            continue;
        }
        bill.number = 0; // it went nowhere: there is no bill to quote
        summary.failed.push_back(noteOf(bill, result.reason));
        // Only a lost connection stops the bills that remain; any other failure affects one bill,
        // and the next bill is still tried.
        if (result.outcome == MailResult::NotConnected) {
            summary.noConnection = true;
            unsent = "Not sent: no connection to the server (" + result.reason + ")";
        }
    }
    return summary;
}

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
    // An empty plan returns before any number is taken or anything is printed.
    if (plan.bills.empty())
        return summary;
    // Lists every planned bill as failed under one reason and returns the summary, which keeps the
    // skipped notes.
    const auto allFailed = [&](const QString& reason) {
        for (const TenantBill& bill : plan.bills)
            summary.failed.push_back(noteOf(bill, reason));
        return summary;
    };
    // Numbered as the archive will number them once they are printed.
    std::vector<TenantBill> bills = plan.bills;
    // The numbers run on from the next archive number: if it is 40, three bills get 40, 41 and 42,
    // and the printed pages show these numbers.
    qint64 number = NextBillArchiveNumber(store);
    // The pages are owned here, so the pointers in the job stay valid while more pages are added.
    std::vector<std::unique_ptr<ReportPages>> pages;
    std::vector<const ReportPages*> job;
    for (TenantBill& bill : bills) {
        bill.number = number++;
        bill.billDate = Clock::today();
        pages.push_back(std::make_unique<ReportPages>(PrintedBill(bill)));
        job.push_back(pages.back().get());
    }
    try {
        // A print that is not chosen marks the summary cancelled and adds no failures; a stop or a
        // Refusal fails every bill.
        switch (print(job)) {
        case PrintOutcome::NotChosen: summary.cancelled = true; return summary;
        case PrintOutcome::Stopped: return allFailed("The printing was stopped");
        case PrintOutcome::Printed: break;
        }
    } catch (const Refusal& e) {
        return allFailed(e.message());
    }
    std::vector<qint64> kept;
    try {
        const QDateTime printed = Clock::now();
        UnitOfWork unit(store);
        for (const TenantBill& bill : bills)
            kept.push_back(AppendBillArchive(store, printed, BillHtml(bill), bill.number));
        unit.commit();
    } catch (const StoreError& e) {
        return allFailed(notArchived + e.message());
    }
    // If the follow-up step refuses, the bills just archived are deleted again in a unit of their
    // own; a write error during that undo is swallowed, and the refusal is what gets reported.
    if (archived) {
        try {
            archived();
        } catch (const Refusal& e) {
            try {
                UnitOfWork unit(store);
                for (qint64 xNo : kept)
                    DeleteArchivedBill(store, xNo);
                unit.commit();
            } catch (const StoreError&) {
                // the failure to write is what the user needs to know
            }
            return allFailed(e.message());
        }
    }
    // Bills are counted as delivered only once printing, archiving and the follow-up step have all
    // succeeded.
    for (const TenantBill& bill : bills)
        summary.delivered.push_back(noteOf(bill, {}));
    return summary;
}

} // namespace

DeliverySummary DeliverByPrint(Store& store, const DeliveryPlan& plan, const PrintJob& print)
{
    return deliverPrinted(store, plan, print, "Printed, but not kept in the sent-bill archive: ");
}

DeliverySummary DeliverToPdf(Store& store, const DeliveryPlan& plan, const QString& file)
{
    // The target file is checked before anything is numbered or printed.
    CheckOutputFile(file);
    // The file is opened only when the job runs, and it is committed by the follow-up step once
    // the bills are archived.
    std::optional<OutputFile> out;
    return deliverPrinted(
        store, plan,
        [&](const std::vector<const ReportPages*>& job) {
            out.emplace(file);
            WritePdf(job, *out);
            out->sync(); // whole and on the disk before a bill is archived
            return PrintOutcome::Printed;
        },
        "Not written, since the sent-bill archive can not be written: ", [&] { out->commit(); });
}
