// Every way a tenant, a general bill type or a private bill is made stores
// the same values for what was not given: the wizard and the fast editor with
// nothing changed, the command line with only what it needs, a tenant
// register read in and the first run.
#include "TenantBooks.h"
#include "app/actions/SettingsActions.h"
#include "store/Statement.h"
#include "ui/bills/TBillTypeForm.h"
#include "ui/bills/TBillTypeLookup.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/shell/Look.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/tenants/TPrivBillWizard.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

// Each test makes one kind of record through every entry path with only the values that path
// needs. It then reads back the columns that no path was given and compares each path's row with
// the first one, so a path that fills in a different default fails under its own key.
class TestEntryDefaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

    // Runs the command-line program against the same home folder that the windows write to, with a
    // fixed today. Its records then land in the same store that stored reads.
    void cli(const QStringList& words)
    {
        QProcess p;
        p.start(HAVERLET_CLI, QStringList{"--home", t->home.path(), "--today", "2024-03-10"} + words);
        // Allows up to a minute; a run that does not finish or exits nonzero fails with the
        // program's error output as the message.
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, qPrintable(p.readAllStandardError()));
    }
    // Selecting first makes the keystrokes replace any text already there. The closing Tab moves
    // focus away as a user would, so whatever the window does on leaving the field runs before the
    // next step.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The `columns` of `table` for the record `key`, as stored.
    QString stored(const QStringList& columns, const QString& table, const QString& key)
    {
        // The table argument carries the start of the WHERE clause, so "tenant WHERE ID" yields
        // "SELECT a, b FROM tenant WHERE ID = :key".
        Statement q(t->store(), QString("SELECT %1 FROM %2 = :key").arg(columns.join(", "), table));
        q.bind(":key", key).exec();
        // Only the first matching row is read; a missing record compares as "(not stored)" instead
        // of an empty row.
        if (!q.next())
            return "(not stored)";
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << columns[i] + "=" + (q.value(i).isNull() ? "NULL" : q.value(i).toString());
        return values.join(' ');
    }
    // `table` ends in the key's column: "tenant WHERE ID".
    void compareAll(const QStringList& columns, const QString& table, const QStringList& keys)
    {
        // The first key's row is the reference, and comparing it with itself always passes.
        // Putting the key in front of both sides makes a failure name the path that differs.
        const QString first = stored(columns, table, keys.front());
        for (const QString& key : keys)
            QCOMPARE(key + ": " + stored(columns, table, key), key + ": " + first);
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init() { t = std::make_unique<TenantBooks>(); }
    void cleanup() { t.reset(); }

    void aNewTenant()
    {
        {
            // The wizard is given only a first name; three Next clicks must then reach its last
            // page.
            TTenantWizard w(t->dm);
            w.startNewTenant("WIZARD");
            w.show();
            type(child<QLineEdit>(&w, "FirstNameEdit"), "Ann");
            for (int step = 0; step < 3; ++step)
                w.NextButton()->click();
            QCOMPARE(w.currentPage()->objectName(), QString("DonePage"));
        }
        {
            TTenantForm f(t->dm);
            f.show();
            // The ID is typed into the lookup's own line edit and left with Tab, as for a new ID.
            auto* id = child<TTenantLookup>(&f, "IDBox");
            id->setFocus();
            QTest::keyClicks(id->lineEdit(), "EDITOR");
            QTest::keyClick(id->lineEdit(), Qt::Key_Tab);
            type(child<QLineEdit>(&f, "FirstNameEdit"), "Ann");
            child<QPushButton>(&f, "NewSaveButton")->click();
        }
        // The command line gets only the ID and first name, the least it takes.
        cli({"tenant", "add", "COMMAND", "--first", "Ann"});
        const QString csv = t->home.filePath("tenants.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An import file with just the ID and first name columns, so every other tenant column
        // comes from the import's defaults.
        file.write("ID,FirstName\r\nIMPORT,Ann\r\n");
        file.close();
        cli({"tenant", "import", csv});
        // The first-run record is then read back under the key "FIRSTRUN".
        Books::FinishFirstRun(t->store(), OptionalRow{.FirstName = "FIRSTRUN", .LastName = "Ray"}, UserRow{}, true, {},
                              {});
        compareAll({"NotifyBy", "NotifyBefore", "SendHTML", "MoveIn", "MoveOut"}, "tenant WHERE ID",
                   {"WIZARD", "EDITOR", "COMMAND", "IMPORT"});
        // The owner asks for bills by e-mail with their address; the rest as every tenant.
        compareAll({"MoveIn", "MoveOut"}, "tenant WHERE ID", {"WIZARD", "FIRSTRUN"});
        QCOMPARE(stored({"NotifyBy", "NotifyBefore", "SendHTML"}, "tenant WHERE ID", "FIRSTRUN"),
                 QString("NotifyBy=E-mail NotifyBefore=2 SendHTML=Yes"));
    }

    void aNewBillType()
    {
        {
            TGenBillWizard w(t->dm);
            w.startNewBillType("WIZARD");
            w.show();
            child<QLineEdit>(&w, "DescEdit")->setText("Water");
            for (int step = 0; step < 3; ++step)
                w.NextButton()->click();
        }
        {
            TBillTypeForm f(t->dm);
            f.show();
            auto* code = child<TBillTypeLookup>(&f, "CodeBox");
            code->setFocus();
            QTest::keyClicks(code->lineEdit(), "EDITOR");
            // Here the code is ended with Return, not Tab.
            QTest::keyClick(code->lineEdit(), Qt::Key_Return);
            child<QLineEdit>(&f, "DescEdit")->setText("Water");
            child<QPushButton>(&f, "NewSaveButton")->click();
        }
        cli({"billtype", "add", "COMMAND", "--desc", "Water"});
        // Description is the only value given on each path, so every listed column is a default.
        compareAll(
            {"Shared", "DivBy", "LateFee", "UsePct", "OnceLF", "IRT", "GraceDays", "LateFeeCap", "CapPct", "ByDays"},
            "billtype WHERE xCode", {"WIZARD", "EDITOR", "COMMAND"});
    }

    void aNewPrivateBill()
    {
        // The private bill wizard and command both need tenant A to exist.
        t->tenant("A");
        {
            TPrivBillWizard w(t->dm, "A");
            w.show();
            child<QPushButton>(&w, "AddButton")->click();
            type(child<QLineEdit>(&w, "BillNameEdit"), "WIZARD");
            type(child<MoneyEdit>(&w, "AmountEdit"), "10");
            // Checked before the Next clicks so that they start from the bill step and two of them
            // reach the last step.
            QCOMPARE(w.currentIndex(), int(TPrivBillWizard::BillStep));
            // The due date must be set on both paths, and the command line gets it through --day.
            // For that reason it is left out of the compared columns, along with the amount.
            child<QComboBox>(&w, "DueDateBox")->setCurrentIndex(0);
            w.NextButton()->click();
            w.NextButton()->click();
            QCOMPARE(w.currentIndex(), int(TPrivBillWizard::DoneStep));
        }
        cli({"private", "add", "A", "COMMAND", "--amount", "10", "--day", "1"});
        compareAll({"Latefee", "UsePct", "OnceLF", "xDesc", "GraceDays", "LateFeeCap", "CapPct"},
                   "privatebill WHERE TenantID = 'A' AND BillID", {"WIZARD", "COMMAND"});
    }
};

QTEST_MAIN(TestEntryDefaults)
#include "tst_EntryDefaults.moc"
