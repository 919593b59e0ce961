/*
 * Works out one bill's wording once, in BillContent, and lays it out three ways: a printed
 * ReportDocument, a plain-text mail body with aligned columns, and an HTML page. Each of
 * PrintedBill, BillText and BillHtml builds its own BillContent from the TenantBill, so all three
 * show the same rows, totals and closing lines, translated when called. BillTransfer decides
 * whether a bank transfer QR code goes with the bill; the printed form draws it, the text mentions
 * an attachment, and the HTML links to a mail part or embeds the image.
 */
#include "BillForms.h"

#include "ledger/common/Money.h"
#include "ledger/reports/ReportPeriod.h"
#include "ledger/settings/BankAccount.h"
#include "store/Words.h"

#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

constexpr Qt::Alignment Right = Qt::AlignRight;

// In the language in force when the bill is made.
QStringList captions()
{
    return {Words::tr("Description"), Words::tr("Date Due"), Words::tr("Amount"),
            Words::tr("Late Fee"),    Words::tr("Paid"),     Words::tr("Owed")};
}

QString leadIn()
{
    return Words::tr("These are the bills open on your account.");
}

QString money(Money amount)
{
    return FormatMoneyParens(amount);
}

// What every form of the bill says, worked out once.
struct BillContent
{
    QStringList letterhead;                           // name, address, contact
    std::vector<std::pair<QString, QString>> heading; // "Bill date:" and the date, ...
    QString salutation;
    std::vector<QStringList> rows;                   // one per open item, under captions()
    std::vector<std::pair<QString, QString>> totals; // "Total due" and its amount, ...
    QStringList closing;                             // "Please pay by ...", the reference
    QStringList note;

    explicit BillContent(const TenantBill& bill)
    {
        const Landlord& l = bill.landlord;
        // The name is left out when empty, but address and contact are always appended, so the
        // letterhead has at least two lines.
        if (!l.name.isEmpty())
            letterhead << l.name;
        letterhead << l.address << l.contact;
        if (bill.billDate.isValid())
            heading.push_back({Words::tr("Bill date:"), ReportDate(bill.billDate)});
        if (bill.number > 0)
            heading.push_back({Words::tr("Bill number:"), QString::number(bill.number)});
        // A tenant with no name is addressed by TenantID.
        heading.push_back({Words::tr("Bill to:"), bill.name().isEmpty() ? bill.TenantID : bill.name()});
        salutation = bill.salutation();
        for (const BillLine& i : bill.lines)
            rows.push_back({i.describedInFull(), ReportDate(i.DateDue), money(i.Amount), money(i.LateFee),
                            money(i.paid()), money(i.owed())});
        // The lines add up: what is due, less what the tenant holds, is the
        // balance or the credit.
        totals.push_back({Words::tr("Total due"), money(bill.totalDue())});
        // A zero deposit gets no line.
        if (!bill.Deposit.isZero())
            totals.push_back({Words::tr("Less deposit held"), money(bill.Deposit)});
        const Money balance = bill.balanceDue();
        // A negative balance is shown as a positive credit: a balance of -50 appears as "Credit on
        // account" with 50.
        if (balance.isNegative())
            totals.push_back({Words::tr("Credit on account"), money(-balance)});
        else
            totals.push_back({Words::tr("Balance due"), money(balance)});
        if (bill.payBy().isValid())
            closing << Words::tr("Please pay by %1.").arg(ReportDate(bill.payBy()));
        closing << Words::tr("Please quote %1 with your payment.").arg(bill.paymentReference());
        if (!l.IBAN.isEmpty()) {
            const QString iban = BankAccount::grouped(BankAccount::normalIban(l.IBAN));
            // The holder carries its own ", " so that an empty name leaves "Bank transfer to IBAN
            // ..." with no stray comma.
            const QString holder = l.name.isEmpty() ? QString() : l.name + ", ";
            closing << (l.BIC.isEmpty() ? Words::tr("Bank transfer to %1IBAN %2.").arg(holder, iban)
                                        : Words::tr("Bank transfer to %1IBAN %2, BIC %3.").arg(holder, iban, l.BIC));
        }
        // scanLine is set only when a transfer exists; every renderer tests transfer before using
        // it.
        transfer = BillTransfer(bill);
        if (transfer)
            scanLine = Words::tr("Or scan the code with your banking app: it fills in the transfer of %1.")
                           .arg(money(transfer->amount));
        // A note of only blank space gives no note at all.
        if (!l.NoteOnBill.trimmed().isEmpty())
            note = l.NoteOnBill.split('\n');
    }

    std::optional<TransferRequest> transfer;
    QString scanLine; // said above the QR code
};

// The printed QR code: 30 mm a side, quiet zone included, where banking
// apps read it well.
constexpr double QrPoints = 30 / 25.4 * 72;

// Columns of characters as a reader's screen shows them: a letter with its
// accents is one, a wide (East Asian) character two, whatever its bytes.
int displayWidth(const QString& text)
{
    int width = 0;
    // Each grapheme cluster is judged by its first code point, so a letter followed by combining
    // accents counts once.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (graphemes.toNextBoundary() != -1) {
        const qsizetype end = graphemes.position();
        const char32_t c = text.mid(start, end - start).toUcs4().value(0);
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
            || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
            || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
        // For example "日本" gives 4 and "Amount" gives 6.
        width += wide ? 2 : 1;
        start = end;
    }
    return width;
}

QString padded(const QString& text, int width, bool right)
{
    // Text already wider than the width gets no padding and is never cut.
    const QString room(std::max(0, width - displayWidth(text)), ' ');
    return right ? room + text : text + room;
}

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

std::optional<TransferRequest> BillTransfer(const TenantBill& bill)
{
    const Landlord& l = bill.landlord;
    const Money due = bill.balanceDue();
    // A code is made only for euros, with an IBAN and a holder name, and a balance above zero and
    // at most 99999999999 cents; otherwise the bill has no QR code.
    if (CurrencyInForce() != "EUR" || l.IBAN.isEmpty() || l.name.trimmed().isEmpty() || !due.isPositive()
        || due > Money::fromCents(99999999999))
        return std::nullopt;
    return TransferRequest{l.name, BankAccount::normalIban(l.IBAN), BankAccount::normalBic(l.BIC), due,
                           bill.paymentReference()};
}

QByteArray BillQrPng(const TenantBill& bill)
{
    const std::optional<TransferRequest> transfer = BillTransfer(bill);
    // An empty array when the bill has no transfer.
    return transfer ? PngBytes(QrImage(EpcPayload(*transfer))) : QByteArray();
}

ReportDocument PrintedBill(const TenantBill& bill)
{
    const BillContent c(bill);
    // The first letterhead line (the name, or the address when there is none) heads the document;
    // the rest are its captions.
    ReportDocument doc(c.letterhead.value(0, Words::tr("Bill")));
    doc.captions = c.letterhead.mid(1);
    doc.pageLayout = QPageLayout(QPageSize(PageSizeInForce()), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                                 QPageLayout::Millimeter);
    doc.fontPoints = 9;
    doc.footer.generatedBy = false;
    // The table's captions stand under the bill's heading, not at the top of the page.
    doc.pageCaptions = false;
    const QStringList Captions = captions();
    // Set 0 is the six-column table, set 1 the label and value of the heading, set 2 one wrapping
    // column across the page; the last argument of row picks the set.
    doc.columnSets = {{ReportColumn::wrapping(Captions[0], 4),
                       {Captions[1], 1.6},
                       {Captions[2], 1.6, Right},
                       {Captions[3], 1.6, Right},
                       {Captions[4], 1.6, Right},
                       {Captions[5], 1.6, Right}},
                      {{"", 1.2}, {"", 4}},
                      // the greeting, the closing lines and the note, across the page
                      {ReportColumn::wrapping("", 1)}};

    // The heading, the captions and the first item stay together; a bill of
    // more items than a page holds repeats the captions on every page.
    ReportBlock& heading = doc.addBlock(int(c.heading.size()) + 5);
    // The block keeps heading lines plus 5 together: the blank line, greeting, lead-in, captions
    // and first item.
    for (const auto& [label, value] : c.heading)
        heading.row({label, value}, ReportLine::Plain, 1);
    heading.row({""}, ReportLine::Plain, 2);
    heading.row({c.salutation}, ReportLine::Plain, 2);
    heading.row({leadIn()}, ReportLine::Plain, 2);
    heading.captions(0);
    // This must follow captions(0) directly, while lines.back() is still the caption line that
    // continuation pages repeat.
    heading.continuation.push_back(heading.lines.back());
    for (const QStringList& row : c.rows)
        heading.row(row);

    // One line more than the totals, for the rule above them.
    ReportBlock& totals = doc.addBlock(int(c.totals.size()) + 1);
    totals.rule();
    for (const auto& [label, amount] : c.totals)
        totals.row({label, "", "", "", "", amount}, ReportLine::Bold);

    // Four lines beyond closing and note: the leading blank, the scan line, the figure and the
    // blank before the note.
    ReportBlock& closing = doc.addBlock(int(c.closing.size() + c.note.size()) + 4);
    closing.row({""}, ReportLine::Plain, 2);
    for (const QString& line : c.closing)
        closing.row({line}, ReportLine::Plain, 2);
    if (c.transfer) {
        closing.row({c.scanLine}, ReportLine::Plain, 2);
        const QImage code = QrImage(EpcPayload(*c.transfer), 8);
        // The code is drawn QrPoints square at the area's top left, whatever the area's width.
        closing.figure(QrPoints, [code](QPainter& painter, const QRectF& area) {
            painter.drawImage(QRectF(area.left(), area.top(), QrPoints, QrPoints), code);
        });
    }
    if (!c.note.isEmpty()) {
        closing.row({""}, ReportLine::Plain, 2);
        for (const QString& line : c.note)
            closing.row({line}, ReportLine::Plain, 2);
    }
    return doc;
}

QString BillSubject(const QString& landlordName, const QDate& month)
{
    const QString period = MonthName(month.month()) + ' ' + QString::number(month.year());
    return landlordName.trimmed().isEmpty() ? Words::tr("Your bill for %1").arg(period)
                                            : Words::tr("Your bill from %1 for %2").arg(landlordName.trimmed(), period);
}

QString BillText(const TenantBill& bill)
{
    const BillContent c(bill);
    // Each column as wide as its widest cell, so no row shifts.
    std::vector<int> widths;
    const QStringList Captions = captions();
    for (const QString& caption : Captions)
        widths.push_back(displayWidth(caption));
    for (const QStringList& row : c.rows)
        for (int i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]));
    // Starting at -2 counts the two-space gap only between columns: widths 11, 8 and 6 make 13 +
    // 10 + 8 - 2 = 29.
    int total = -2;
    for (int w : widths)
        total += w + 2;
    auto tableRow = [&](const QStringList& cells) {
        QStringList out;
        for (int i = 0; i < cells.size(); ++i)
            out << padded(cells[i], widths[i], i >= 2);
        return out.join("  ");
    };
    int labelWidth = 0;
    for (const auto& [label, value] : c.heading)
        labelWidth = std::max(labelWidth, displayWidth(label));

    QStringList out = c.letterhead;
    out << "";
    for (const auto& [label, value] : c.heading)
        out << padded(label, labelWidth, false) + ' ' + value;
    out << "" << c.salutation << leadIn() << "";
    out << tableRow(Captions) << QString(total, '-');
    for (const QStringList& row : c.rows)
        out << tableRow(row);
    out << QString(total, '-');
    for (const auto& [label, amount] : c.totals)
        out << label + padded(amount, std::max(1, total - displayWidth(label)), true);
    out << "" << c.closing;
    // The text cannot show an image, so it names the attachment, BillQrFileName.
    if (c.transfer)
        out << c.scanLine << Words::tr("The code is attached to this mail (%1).").arg(BillQrFileName);
    if (!c.note.isEmpty())
        out << "" << c.note;
    return out.join('\n') + '\n';
}

QString BillHtml(const TenantBill& bill, BillPicture picture)
{
    const BillContent c(bill);
    QString head;
    if (!c.letterhead.isEmpty()) {
        QStringList lines;
        for (const QString& line : c.letterhead)
            lines << html(line);
        // Only the first letterhead line is bold.
        lines[0] = "<b>" + lines[0] + "</b>";
        head = "<p>" + lines.join("<br>\n") + "</p>\n";
    }
    QString heading;
    for (const auto& [label, value] : c.heading)
        heading += QString("<tr><td>%1</td><td>%2</td></tr>\n").arg(html(label), html(value));
    const QStringList Captions = captions();
    QString captionCells;
    for (int i = 0; i < Captions.size(); ++i)
        captionCells += QString("<th align=\"%1\">%2</th>").arg(i >= 2 ? "right" : "left", html(Captions[i]));
    QString rows;
    for (const QStringList& row : c.rows) {
        rows += "<tr>";
        for (int i = 0; i < row.size(); ++i)
            rows += QString("<td%1>%2</td>").arg(i >= 2 ? " align=\"right\"" : "", html(row[i]));
        rows += "</tr>\n";
    }
    QString totals;
    for (const auto& [label, amount] : c.totals)
        totals += QString("<tr><td colspan=\"5\"><b>%1</b></td><td align=\"right\"><b>%2</b></td></tr>\n")
                      .arg(html(label), html(amount));
    QStringList closing;
    for (const QString& line : c.closing)
        closing << html(line);
    if (c.transfer) {
        // MailPart points to an image attached to the same mail by BillQrContentId; otherwise the
        // PNG is embedded as base64, so the page stands alone.
        const QString source = picture == BillPicture::MailPart
            ? "cid:" + BillQrContentId
            : "data:image/png;base64," + QString::fromLatin1(PngBytes(QrImage(EpcPayload(*c.transfer))).toBase64());
        closing << html(c.scanLine)
                << QString("<img src=\"%1\" width=\"160\" height=\"160\" alt=\"%2\">")
                       .arg(source, html(Words::tr("QR code of the transfer")));
    }
    QString note;
    if (!c.note.isEmpty())
        note = "<p>" + html(c.note.join('\n')).replace('\n', "<br>\n") + "</p>\n";
    const QString title = bill.number > 0 ? Words::tr("Bill %1").arg(bill.number) : Words::tr("Bill");
    // All ten parts go in one multi-argument arg call, which fills %1 to %10 in one pass, so a "%"
    // inside escaped text is not taken for a placeholder.
    return QString("<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title>%1</title></head>\n<body>\n"
                   "%2<table cellspacing=\"0\" cellpadding=\"2\">\n%3</table>\n<p>%4<br>\n%5</p>\n"
                   "<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\">\n<tr>%6</tr>\n%7%8</table>\n"
                   "<p>%9</p>\n%10</body>\n</html>\n")
        .arg(html(title), head, heading, html(c.salutation), html(leadIn()), captionCells, rows, totals,
             closing.join("<br>\n"), note);
}
