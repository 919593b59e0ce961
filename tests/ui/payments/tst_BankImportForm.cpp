// The bank statement window: a statement read, its credits shown with the
// tenant proposed and why, debits greyed, a tenant chosen with the picker, a
// division reviewed with "Remove Late Fee", the ticked lines posted once and
// the summary said; lines dated far away asked about first, a line possibly
// imported before left unticked with the posting it may be; and the CSV
// mappings made, changed and deleted in the window of their own, with a
// preview of the file, and offered as soon as they are stored anywhere.
#include "TenantBooks.h"
#include "TestBooks.h"
#include "app/actions/BankImportActions.h"
#include "ui/payments/TBankImportForm.h"
#include "ui/payments/TBankMappingForm.h"
#include "ui/payments/TPayDivForm.h"
#include "ui/payments/TPayDivModel.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/tenants/TTenantLookup.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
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
    std::function<void(TBankMappingForm&)> mappings;
    QTemporaryDir dir;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        review = nullptr;
        mappings = nullptr;
        before = SetModalRunner([this](QDialog& window) {
            window.show();
            if (auto* form = qobject_cast<TPayDivForm*>(&window); form && review)
                review(*form);
            if (auto* form = qobject_cast<TBankMappingForm*>(&window); form && mappings)
                mappings(*form);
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
        QCOMPARE(t->count("payentry WHERE TenantID = 'A' AND Amount = 15000 AND xDate = '2024-03-05'"), 1);
        QCOMPARE(t->count("payentry WHERE TenantID = 'B'"), 2);
        QCOMPARE(t->count("waiver WHERE TenantID = 'A' AND Amount = 1000"), 1);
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

    // A CSV statement read from the window alone: its mapping made in the
    // mapping window by looking at the file, then changed and deleted there.
    void makesChangesAndDeletesMappingsByThePreview()
    {
        t->tenant("A", "Ann");
        const QString file = dir.filePath("sparkasse.csv");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Kontoauszug\nDatum;Name;Zweck;Haben;Soll\n05.03.24;Ann Lee;Miete A;150,00;\n"
                  "06.03.24;Laden;;;12,50\n");
        out.close();

        TBankImportForm form(t->dm);
        form.show();
        child<QLineEdit>(&form, "FileBox")->setText(file);
        QStringList previewed;
        mappings = [&](TBankMappingForm& m) {
            QCOMPARE(child<QLineEdit>(&m, "SampleBox")->text(), file);
            child<QLineEdit>(&m, "NameBox")->setText("Sparkasse");
            child<QComboBox>(&m, "DelimiterBox")->setCurrentIndex(1);
            child<QComboBox>(&m, "DecimalBox")->setCurrentIndex(1);
            child<QLineEdit>(&m, "DateFormatBox")->setText("dd.MM.yy");
            child<QSpinBox>(&m, "SkipLinesBox")->setValue(2);
            child<QComboBox>(&m, "AmountKindBox")->setCurrentIndex(1);
            QVERIFY(!child<QSpinBox>(&m, "AmountColumnBox")->isEnabled());
            child<QSpinBox>(&m, "DateColumnBox")->setValue(1);
            child<QSpinBox>(&m, "PayerColumnBox")->setValue(2);
            child<QSpinBox>(&m, "DescriptionColumnBox")->setValue(3);
            child<QSpinBox>(&m, "CreditColumnBox")->setValue(4);
            child<QSpinBox>(&m, "DebitColumnBox")->setValue(5);
            // The file's first lines as the mapping splits them, each column named.
            QTableWidget* preview = m.preview();
            QCOMPARE(preview->rowCount(), 4);
            for (int c = 0; c < preview->columnCount(); ++c)
                previewed << preview->horizontalHeaderItem(c)->text();
            QCOMPARE(preview->item(2, 3)->text(), QString("150,00"));
            QVERIFY(!(preview->item(1, 0)->flags() & Qt::ItemIsEnabled)); // a header line
            QVERIFY(preview->item(2, 0)->flags() & Qt::ItemIsEnabled);
            child<QPushButton>(&m, "SaveButton")->click();
            QCOMPARE(child<QListWidget>(&m, "MappingList")->count(), 1);
            child<QPushButton>(&m, "CloseButton")->click();
        };
        child<QPushButton>(&form, "MappingsButton")->click();
        QCOMPARE(previewed, (QStringList{"1 Date", "2 Payer", "3 Description", "4 Credit", "5 Debit"}));
        QCOMPARE(child<QComboBox>(&form, "MappingBox")->currentText(), QString("Sparkasse"));
        child<QPushButton>(&form, "ReadButton")->click();
        QCOMPARE(linesOf(form.lines()),
                 (QStringList{"Post A | Payment reference A", "- | Not rent: money out (greyed)"}));
        QCOMPARE(form.lines()->item(1, TBankImportForm::ColAmount)->text(), QString("($12.50)"));

        // Changed: renamed with one amount column; then deleted, asked first.
        mappings = [&](TBankMappingForm& m) {
            QCOMPARE(child<QLineEdit>(&m, "NameBox")->text(), QString("Sparkasse"));
            child<QLineEdit>(&m, "NameBox")->setText("Savings");
            child<QComboBox>(&m, "AmountKindBox")->setCurrentIndex(0);
            child<QSpinBox>(&m, "AmountColumnBox")->setValue(4);
            child<QSpinBox>(&m, "CreditColumnBox")->setValue(0);
            child<QSpinBox>(&m, "DebitColumnBox")->setValue(0);
            child<QPushButton>(&m, "SaveButton")->click();
            QCOMPARE(m.mappingName(), QString("Savings"));
        };
        child<QPushButton>(&form, "MappingsButton")->click();
        const std::optional<CsvMapping> stored = FindCsvMapping(t->store(), "Savings");
        QVERIFY(stored);
        QCOMPARE(stored->AmountColumn, 4);
        QCOMPARE(stored->CreditColumn, 0);
        QVERIFY(!FindCsvMapping(t->store(), "Sparkasse"));
        QCOMPARE(child<QComboBox>(&form, "MappingBox")->currentText(), QString("Savings"));

        t->messages.answers.enqueue(mrYes);
        mappings = [&](TBankMappingForm& m) { child<QPushButton>(&m, "DeleteButton")->click(); };
        child<QPushButton>(&form, "MappingsButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Delete the mapping Savings?"});
        QCOMPARE(t->count("bankmapping"), 0);
        QCOMPARE(child<QComboBox>(&form, "MappingBox")->count(), 1); // the empty choice
    }

    // A mapping another program stores is offered without reopening the window.
    void offersAMappingStoredElsewhere()
    {
        TBankImportForm form(t->dm);
        form.show();
        {
            Store other(t->storeFile());
            Books::AddCsvMapping(other, {.Name = "Card", .DateColumn = 1, .AmountColumn = 2, .PayerColumn = 3});
        }
        t->dm.checkOtherWriters();
        QCOMPARE(child<QComboBox>(&form, "MappingBox")->findText("Card"), 1);
    }

    // A date more than a year away is asked about before the lines are shown;
    // a line like one posted from another statement waits unticked, saying
    // which payment it may be, until the landlord ticks it.
    void asksAboutDistantDatesAndLeavesPossibleTwinsUnticked()
    {
        t->tenant("A", "Ann");
        Books::AddCsvMapping(t->store(), {.Name = "Plain", .DateColumn = 1, .AmountColumn = 2, .PayerColumn = 3});
        const auto csv = [this](const QString& name, const QByteArray& content) {
            const QString path = dir.filePath(name);
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(content);
            return path;
        };
        TBankImportForm form(t->dm);
        form.show();
        child<QComboBox>(&form, "MappingBox")->setCurrentText("Plain");
        child<QLineEdit>(&form, "FileBox")->setText(csv("old.csv", "Date,Amount,Payer\n2021-03-05,150.00,RENT A\n"));
        t->messages.answers.enqueue(mrNo);
        child<QPushButton>(&form, "ReadButton")->click();
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{"old.csv, line 2: Date 03/05/2021 is more than a year from today\nUse these dates?"});
        QCOMPARE(form.lines()->rowCount(), 0);

        child<QLineEdit>(&form, "FileBox")->setText(csv("march.csv", "Date,Amount,Payer\n2024-03-05,150.00,RENT A\n"));
        child<QPushButton>(&form, "ReadButton")->click();
        child<QPushButton>(&form, "PostButton")->click();
        const qint64 xNo = t->scalar("SELECT max(xNo) FROM payentry").toLongLong();
        child<QLineEdit>(&form, "FileBox")
            ->setText(csv("later.csv", "Date,Amount,Payer\n2024-03-05,150.00,RENT A\n2024-03-20,20.00,RENT A\n"));
        child<QPushButton>(&form, "ReadButton")->click();
        const QStringList lines = linesOf(form.lines());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0],
                 QString("Skip A | Possibly imported before: payment %1 of tenant A, imported on %2")
                     .arg(xNo)
                     .arg(Clock::today().toString("MM/dd/yyyy")));
        QCOMPARE(lines[1], QString("Post A | Payment reference A"));
        t->messages.clear();
        child<QPushButton>(&form, "PostButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Posted: 1. Skipped: 1. Already there: 0."});
        form.lines()->setCurrentCell(0, TBankImportForm::ColDate);
        child<QPushButton>(&form, "SkipButton")->click();
        t->messages.clear();
        child<QPushButton>(&form, "PostButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Posted: 1. Skipped: 0. Already there: 0."});
        QCOMPARE(t->count("payentry WHERE Amount = 15000"), 2);
    }
};

QTEST_MAIN(TestBankImportForm)
#include "tst_BankImportForm.moc"
