// The bank statement window: a statement read, its credits shown with the
// tenant proposed and why, debits greyed, a tenant chosen with the picker, a
// division reviewed with "Remove Late Fee", the ticked lines posted once and
// the summary said.
#include "TenantBooks.h"
#include "TestBooks.h"
#include "ui/payments/TBankImportForm.h"
#include "ui/payments/TPayDivForm.h"
#include "ui/payments/TPayDivModel.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/tenants/TTenantLookup.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An OFX 1 statement of March 2024: A's rent by its reference, money from
// Bob Stone, from a stranger, and a debit.
const QByteArray statement =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\n"
    "COMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0"
    "<SEVERITY>INFO</STATUS><DTSERVER>20240310<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS>"
    "<TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>2"
    "<ACCTTYPE>CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20240301<DTEND>20240310\n"
    "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240305<TRNAMT>150.00<FITID>M1<NAME>ANN LEE<MEMO>RENT A</STMTTRN>\n"
    "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240306<TRNAMT>80.00<FITID>M2<NAME>BOB STONE</STMTTRN>\n"
    "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240307<TRNAMT>30.00<FITID>M3<NAME>UNKNOWN PAYER</STMTTRN>\n"
    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240308<TRNAMT>-20.00<FITID>M4<NAME>HARDWARE</STMTTRN>\n"
    "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";

// Each line as the grid shows it: the tick, the tenant and why; "greyed" for a disabled line.
QStringList linesOf(const QTableWidget* grid)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* tick = grid->item(r, TBankImportForm::ColPost);
        const bool checkable = tick->flags() & Qt::ItemIsUserCheckable;
        const QString tenant = grid->item(r, TBankImportForm::ColTenant)->text();
        out << QString("%1%2 | %3%4")
                   .arg(!checkable                              ? "-"
                            : tick->checkState() == Qt::Checked ? "Post"
                                                                : "Skip",
                        tenant.isEmpty() ? QString() : ' ' + tenant, grid->item(r, TBankImportForm::ColReason)->text(),
                        grid->item(r, TBankImportForm::ColDate)->flags() & Qt::ItemIsEnabled ? "" : " (greyed)");
    }
    return out;
}

} // namespace

class TestBankImportForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    ModalRunner before;
    std::function<void(TPayDivForm&)> review;
    QTemporaryDir dir;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        review = nullptr;
        before = SetModalRunner([this](QDialog& window) {
            window.show();
            if (auto* form = qobject_cast<TPayDivForm*>(&window); form && review)
                review(*form);
            window.close();
            return int(window.result());
        });
    }
    void cleanup()
    {
        SetModalRunner(before);
        t.reset();
    }

    void proposesReviewsAndPostsOnce()
    {
        t->tenant("A", "Ann");
        t->tenant("B", "Bob");
        Statement(t->store(), "UPDATE tenant SET LastName = 'Stone' WHERE ID = 'B'").exec();
        t->addItem("A", "I1", 100, 0, 10, 0, "No", TestBooks::date("2024-01-05"));
        t->addItem("A", "I2", 50, 0, 0, 0, "No", TestBooks::date("2024-02-05"));
        const QString file = dir.filePath("march.ofx");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(statement);
        out.close();

        TBankImportForm form(t->dm);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Bank Statement"));
        t->messages.files.enqueue(file);
        child<QPushButton>(&form, "ChooseButton")->click();
        QCOMPARE(child<QLineEdit>(&form, "FileBox")->text(), file);
        child<QPushButton>(&form, "ReadButton")->click();
        QTableWidget* grid = form.lines();
        QCOMPARE(linesOf(grid),
                 (QStringList{"Post A | Payment reference A", "Skip B | Name Bob Stone in the statement",
                              "- | No tenant found: choose one", "- | Not rent: money out (greyed)"}));
        QCOMPARE(grid->item(0, TBankImportForm::ColAmount)->text(), QString("$150.00"));
        QCOMPARE(t->count("payentry"), 0);

        // The stranger's money is Bob's: chosen with the picker, it is ticked.
        grid->setCurrentCell(2, TBankImportForm::ColDate);
        QVERIFY(form.tenantBox()->isEnabled());
        form.tenantBox()->setTenantId("B");
        // The name match is taken too: Skip ticks it back in.
        grid->setCurrentCell(1, TBankImportForm::ColDate);
        QCOMPARE(form.tenantBox()->tenantId(), QString("B"));
        child<QPushButton>(&form, "SkipButton")->click();
        // The debit, greyed, can not even be chosen, so no tenant can be given it.
        grid->setCurrentCell(3, TBankImportForm::ColDate);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(linesOf(grid),
                 (QStringList{"Post A | Payment reference A", "Post B | Name Bob Stone in the statement",
                              "Post B | Chosen", "- | Not rent: money out (greyed)"}));

        // A's division reviewed: I1's late fee removed, its 10 goes on to I2.
        grid->setCurrentCell(0, TBankImportForm::ColDate);
        review = [](TPayDivForm& division) {
            division.model()->setData(division.model()->index(0, TPayDivModel::ColRMLateFee), Qt::Checked,
                                      Qt::CheckStateRole);
            child<QPushButton>(&division, "PostButton")->click();
        };
        child<QPushButton>(&form, "DivisionButton")->click();

        child<QPushButton>(&form, "PostButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Posted: 3. Skipped: 0. Already there: 0."});
        QCOMPARE(t->count("payentry WHERE TenantID = 'A' AND Amount = 150 AND xDate = '2024-03-05'"), 1);
        QCOMPARE(t->count("payentry WHERE TenantID = 'B'"), 2);
        QCOMPARE(t->count("waiver WHERE TenantID = 'A' AND Amount = 10"), 1);
        QCOMPARE(t->count("baldetail WHERE TenantID = 'A' AND Paid = 'Yes'"), 2);
        QCOMPARE(t->scalar("SELECT TenantID FROM bankpayer WHERE Payer = 'UNKNOWN PAYER'").toString(), QString("B"));
        QCOMPARE(linesOf(grid),
                 (QStringList{"- A | Posted", "- B | Posted", "- B | Posted", "- | Not rent: money out (greyed)"}));

        // Read again, nothing can be posted twice.
        t->messages.clear();
        child<QPushButton>(&form, "ReadButton")->click();
        QCOMPARE(linesOf(grid),
                 (QStringList{"- | Already imported", "- | Already imported", "- | Already imported",
                              "- | Not rent: money out (greyed)"}));
        child<QPushButton>(&form, "PostButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Posted: 0. Skipped: 0. Already there: 3."});
        QCOMPARE(t->count("payentry"), 3);
    }
};

QTEST_MAIN(TestBankImportForm)
#include "tst_BankImportForm.moc"
