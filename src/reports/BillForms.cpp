#include "BillForms.h"

#include "ledger/common/Money.h"

#include <QLocale>
#include <QPageSize>

namespace {

constexpr Qt::Alignment Right = Qt::AlignRight;

const QString Heading = "This is your current balances";
const QStringList Captions = {"Bill", "Description", "Amount", "Date Due", "Late Fee", "Shared"};
const QString TotalDue = "Total Due";

QString money(double amount)
{
    return FormatMoneyParens(amount);
}

QString yesNo(bool yes)
{
    return yes ? "Yes" : "No";
}

// The cells of one line, as every form shows them.
QStringList cellsOf(const BillLine& l)
{
    return {l.BillID, l.Description, money(l.Amount), ReportDate(l.DateDue), money(l.LateFee), yesNo(l.Shared)};
}

// Plain-text columns: the width of each and whether it is right-aligned.
struct TextColumn
{
    int width;
    bool right;
};
const TextColumn textColumns[] = {{12, false}, {24, false}, {13, true}, {12, true}, {12, true}, {8, true}};

QString textRow(const QStringList& cells)
{
    QString line;
    for (int i = 0; i < cells.size(); ++i) {
        const TextColumn& c = textColumns[i];
        const QString cell = cells[i];
        line += (i == 0 ? "" : " ") + (c.right ? cell.rightJustified(c.width) : cell.leftJustified(c.width));
    }
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

int textWidth()
{
    int width = -1;
    for (const TextColumn& c : textColumns)
        width += c.width + 1;
    return width;
}

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

ReportDocument PrintedBill(const TenantBill& bill)
{
    ReportDocument doc(bill.salutation());
    doc.captions << Heading;
    doc.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                                 QPageLayout::Millimeter);
    doc.fontPoints = 9;
    doc.footnotePoints = 8;
    doc.footer.pageNumbers = false;

    ReportColumn shared{Captions[5], 1};
    shared.tick = true;
    doc.columnSets = {{{Captions[0], 2},
                       {Captions[1], 4},
                       {Captions[2], 2, Right},
                       {Captions[3], 1.8, Right},
                       {Captions[4], 2, Right},
                       shared},
                      // the summary's text line and the note, across the page
                      {{"", 1}}};
    for (const BillLine& l : bill.lines)
        doc.addRow(cellsOf(l));

    ReportBlock& summary = doc.addBlock(3);
    summary.rule();
    summary.row({TotalDue, "", money(bill.totalAmount()), "", money(bill.totalLateFee()), ""}, ReportLine::Bold);
    summary.row({bill.summaryLine()}, ReportLine::Plain, 1);
    if (!bill.NoteOnBill.trimmed().isEmpty()) {
        // One row a line of the note, each wrapping; the note stays together where it fits.
        const QStringList lines = bill.NoteOnBill.split('\n');
        ReportBlock& note = doc.addBlock(int(lines.size()) + 1);
        note.row({""}, ReportLine::Plain, 1);
        for (const QString& line : lines)
            note.row({line}, ReportLine::Plain, 1);
    }
    return doc;
}

QString BillSubject(const QString& landlordName, const QDate& month)
{
    const QString period = QLocale::c().toString(month, "MMMM yyyy");
    return landlordName.trimmed().isEmpty() ? QString("Your bill for %1").arg(period)
                                            : QString("Your bill from %1 for %2").arg(landlordName.trimmed(), period);
}

QString BillText(const TenantBill& bill)
{
    QStringList out;
    out << bill.salutation() << "" << Heading << "";
    out << QString(textWidth(), '-') << textRow(Captions) << QString(textWidth(), '=');
    for (const BillLine& l : bill.lines)
        out << textRow(cellsOf(l));
    out << QString(textWidth(), '-');
    out << textRow({TotalDue, "", money(bill.totalAmount()), "", money(bill.totalLateFee()), ""});
    out << "" << bill.summaryLine();
    if (!bill.NoteOnBill.trimmed().isEmpty())
        out << "" << bill.NoteOnBill;
    out << "" << GeneratedByLine();
    return out.join('\n') + '\n';
}

QString BillHtml(const TenantBill& bill)
{
    QString rows;
    for (const BillLine& l : bill.lines) {
        const QStringList c = cellsOf(l);
        rows += QString("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td>"
                        "<td align=\"right\">%5</td><td align=\"center\">%6</td></tr>\n")
                    .arg(html(c[0]), html(c[1]), html(c[2]), html(c[3]), html(c[4]), html(c[5]));
    }
    QString head;
    for (int i = 0; i < Captions.size(); ++i)
        head += QString("<th align=\"%1\">%2</th>").arg(i >= 2 && i <= 4 ? "right" : "left", html(Captions[i]));
    QString note;
    if (!bill.NoteOnBill.trimmed().isEmpty())
        note = "<p>" + html(bill.NoteOnBill).replace('\n', "<br>\n") + "</p>\n";
    return QString("<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title>%1</title></head>\n<body>\n"
                   "<p><b>%1</b></p>\n<p>%2</p>\n"
                   "<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\">\n<tr>%3</tr>\n%4"
                   "<tr><td><b>%5</b></td><td></td><td align=\"right\"><b>%6</b></td><td></td>"
                   "<td align=\"right\"><b>%7</b></td><td></td></tr>\n</table>\n"
                   "<p>%8</p>\n%9<p><small>%10</small></p>\n</body>\n</html>\n")
        .arg(html(bill.salutation()), html(Heading), head, rows, html(TotalDue), html(money(bill.totalAmount())),
             html(money(bill.totalLateFee())), html(bill.summaryLine()), note, html(GeneratedByLine()));
}
