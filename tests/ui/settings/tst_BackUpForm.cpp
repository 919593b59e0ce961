// The backup window: its page flow, the password request of a restore, the
// rollback text, and the store closed while it is open.
#include "PgCluster.h"
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "backup/Backup.h"
#include "ledger/tenants/PrivateBills.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/SecretHash.h"
#include "store/Statement.h"
#include "ui/main/TMainForm.h"
#include "ui/settings/TBackUpForm.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/TFileMenu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString FailedAskAgain =
    "The restoration process has failed. \nYou may press the back button to try your password again.";

struct Books
{
    ScriptedMessages messages;
    TestBooks books;
    TDM dm{books.storeFile()};
    QTemporaryDir out;

    // One tenant with a monthly rent due on the 5th, as of 10 March 2024.
    Books()
    {
        Clock::setToday(QDate(2024, 3, 10));
        dm.DataModuleCreate();
        TenantRow row;
        row.ID = "A1";
        row.FirstName = "Ann";
        StoreTenant(dm.store(), row, true, {{.BillID = "Rent", .Amount = 100_m, .DateDue = 5}});
    }
    ~Books() { Clock::setToday({}); }

    void lockWith(const QString& password)
    {
        Statement(dm.store(), "INSERT INTO user(firstpass, enabled) VALUES(:p, 'Yes')")
            .bind(":p", SecretHash::make(password))
            .exec();
    }
    qint64 count(const QString& tableAndWhere)
    {
        return Statement(dm.store(), "SELECT count(*) FROM " + tableAndWhere).scalar().toLongLong();
    }
};

template <class W> W* child(QWidget& form, const char* name)
{
    W* w = form.findChild<W*>(name);
    if (!w)
        qFatal("no %s", name);
    return w;
}

void next(TBackUpForm& form)
{
    QTest::mouseClick(form.NextButton(), Qt::LeftButton);
}

void back(TBackUpForm& form)
{
    QTest::mouseClick(form.BackButton(), Qt::LeftButton);
}

// On ch3 with `file` chosen through its "..." button.
void chooseSource(TBackUpForm& form, ScriptedMessages& messages, const QString& file)
{
    if (form.currentPage() == form.ch1()) {
        child<QRadioButton>(form, "RestoreChoice")->setChecked(true);
        next(form);
    }
    messages.files << file;
    QTest::mouseClick(child<QPushButton>(form, "SourceButton"), Qt::LeftButton);
}

} // namespace

class TestBackUpForm : public QObject
{
    Q_OBJECT

private slots:
    void cancelReopensTheStoreUnchanged()
    {
        Books b;
        TBackUpForm form(b.dm);
        form.show();
        QVERIFY(!b.dm.isOpen());
        QCOMPARE(form.currentPage(), form.ch1());
        QVERIFY(!form.BackButton()->isVisible());
        QTest::mouseClick(form.CancelButton(), Qt::LeftButton);
        QVERIFY(b.dm.isOpen());
        QCOMPARE(b.count("tenant"), 1);
        QCOMPARE(b.dm.LookTenant()->rowCount(), 1);
    }

    void backupPageFlow()
    {
        Books b;
        b.lockWith("lockpw");
        TBackUpForm form(b.dm);
        form.show();
        auto* password = child<QLineEdit>(form, "PasswordEdit");
        auto* confirm = child<QLineEdit>(form, "ConfirmEdit");
        // The lock keeps only a hash: the backup's password is typed.
        QCOMPARE(password->text(), QString());
        QCOMPARE(confirm->text(), QString());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        password->setText("bkpw");

        next(form);
        QCOMPARE(form.currentPage(), form.ch2());
        QVERIFY(form.BackButton()->isVisible());
        next(form);
        QCOMPARE(b.messages.texts("dlg"), QStringList{"Please select the destination file."});
        QCOMPARE(form.currentPage(), form.ch2());

        // A name typed without its extension gets ".hvbk".
        const QString file = b.out.filePath("mybooks");
        b.messages.files << file;
        QTest::mouseClick(child<QPushButton>(form, "DestinationButton"), Qt::LeftButton);
        QCOMPARE(b.messages.texts("save"), QStringList{"Backup To..."});
        QCOMPARE(child<QLineEdit>(form, "DestinationEdit")->text(), file + ".hvbk");

        confirm->setText("bkpW");
        next(form);
        QCOMPARE(b.messages.texts("dlg").last(), QString("The password and its confirmation do not match."));
        QCOMPARE(form.currentPage(), form.ch2());
        QVERIFY(!QFile::exists(file + ".hvbk"));

        confirm->setText("bkpw");
        next(form);
        QCOMPARE(form.currentPage(), form.fn());
        // The end says what was done: the file, its size and what it holds.
        const QRegularExpression done(
            "^The books are backed up to " + QRegularExpression::escape(file + ".hvbk")
            + " \\(\\d+(\\.\\d+)? (bytes|KiB|MiB)\\): \\d+ tenants?, \\d+ items?, \\d+ payments?\\.$");
        QVERIFY2(done.match(form.outcomeText()).hasMatch(), qPrintable(form.outcomeText()));
        QCOMPARE(form.NextButton()->text(), QString("&Finish"));
        QVERIFY(QFile::exists(file + ".hvbk"));

        back(form);
        QCOMPARE(form.currentPage(), form.ch2());
        QCOMPARE(form.NextButton()->text(), QString("&Next"));
        back(form);
        QCOMPARE(form.currentPage(), form.ch1());
        QVERIFY(!form.BackButton()->isVisible());
        form.reject();
        QVERIFY(b.dm.isOpen());

        // The archive opens with the password typed.
        b.dm.CloseDataStore();
        QVERIFY(RestoreBackup(b.books.home.path(), file + ".hvbk", [](int) { return QString("bkpw"); }).restored());
    }

    // The books themselves are refused as the destination, whatever the
    // store's state; a file that is there is replaced only after a question.
    void aDestinationIsNeverTheBooksAndAFileThereIsAskedFor()
    {
        Books b;
        TBackUpForm form(b.dm);
        form.show();
        next(form);
        auto* destination = child<QLineEdit>(form, "DestinationEdit");
        const auto choose = [&](const QString& file) {
            b.messages.files << file;
            QTest::mouseClick(child<QPushButton>(form, "DestinationButton"), Qt::LeftButton);
        };
        choose(b.dm.storeFile());
        QCOMPARE(b.messages.texts("dlg"),
                 QStringList{b.dm.storeFile() + " holds the books themselves: choose another file."});
        QVERIFY(destination->text().isEmpty());

        const QString there = b.out.filePath("last.hvbk");
        QFile old(there);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        b.messages.answers << mrNo << mrYes;
        choose(there);
        QVERIFY(destination->text().isEmpty());
        choose(b.out.filePath("last")); // the same file, once its extension is added
        QCOMPARE(destination->text(), there);
        QCOMPARE(b.messages.texts("dlg").mid(1),
                 QStringList(2, there + " already exists.\nDo you want to replace it?"));
    }

    // The password that opened the lock this run is tried first without a
    // question, then the user is asked until a password opens the backup. The
    // restored books are brought up to date: April's rent is posted when the
    // window closes.
    void restoreAsksForThePasswordAndRecalculates()
    {
        Books b;
        b.lockWith("lockpw");
        b.dm.rememberUnlockPassword("lockpw");
        const QString file = b.out.filePath("march.hvbk");
        CreateBackup(b.dm.store(), file, "other");
        TenantRow later;
        later.ID = "B2";
        later.FirstName = "Bob";
        StoreTenant(b.dm.store(), later, true);
        Clock::setToday(QDate(2024, 4, 10));

        TBackUpForm form(b.dm);
        form.show();
        child<QRadioButton>(form, "RestoreChoice")->setChecked(true);
        next(form);
        QCOMPARE(form.currentPage(), form.ch3());
        next(form);
        QCOMPARE(b.messages.texts("dlg"), QStringList{"Please select the source file."});
        QCOMPARE(form.currentPage(), form.ch3());

        chooseSource(form, b.messages, file);
        QCOMPARE(child<QLineEdit>(form, "SourceEdit")->text(), file);
        // A typed password that is wrong is said to be so; before the books
        // are replaced the question compares the two.
        b.messages.inputs << QString("wrong") << QString("other");
        b.messages.answers << mrOk << mrYes;
        next(form);
        QCOMPARE(b.messages.texts("password"),
                 (QStringList{"Enter the backup's password", "Enter the backup's password"}));
        QCOMPARE(b.messages.texts("dlg"),
                 (QStringList{"Please select the source file.",
                              "The password does not open this backup. Please enter it again.",
                              "Replace the books of today (2 tenants) with the backup of 03/10/2024 (1 tenant)?"}));
        QCOMPARE(b.messages.shown.last().kind, MsgKind::Confirmation);
        QCOMPARE(form.currentPage(), form.fn());
        QCOMPARE(form.outcomeText(),
                 QString("The books of the backup of 03/10/2024 are restored (1 tenant, 1 item, 0 payments)."));
        QVERIFY(!b.dm.isOpen());

        next(form); // Finish
        QVERIFY(b.dm.isOpen());
        QCOMPARE(b.count("tenant"), 1);
        QCOMPARE(b.count("baldetail WHERE DateDue = '2024-04-05'"), 1);
        QCOMPARE(b.dm.LookTenant()->rowCount(), 1);
    }

    void noAndACancelledPasswordKeepTheBooksAndBackReturnsToTheSource()
    {
        Books b;
        const QString file = b.out.filePath("march.hvbk");
        CreateBackup(b.dm.store(), file, "pw");
        Statement(b.dm.store(), "DELETE FROM privatebill").exec();

        TBackUpForm form(b.dm);
        form.show();
        chooseSource(form, b.messages, file);
        // "No" to the question before the books are replaced: nothing
        // changes, and the source page stays.
        b.messages.inputs << QString("pw");
        b.messages.answers << mrNo;
        next(form);
        QCOMPARE(form.currentPage(), form.ch3());
        QVERIFY(QDir(b.books.home.filePath("restore")).isEmpty());

        b.messages.inputs << std::nullopt;
        next(form);
        QCOMPARE(form.currentPage(), form.fn());
        QCOMPARE(form.outcomeText(), FailedAskAgain);
        QCOMPARE(form.NextButton()->text(), QString("&Finish"));
        QVERIFY(!child<QLabel>(form, "DonePicture")->isVisible());

        back(form);
        QCOMPARE(form.currentPage(), form.ch3());
        QCOMPARE(child<QLineEdit>(form, "SourceEdit")->text(), file);
        QCOMPARE(form.NextButton()->text(), QString("&Next"));

        // Another kind of failure says why.
        const QString letter = b.out.filePath("letter.hvbk");
        QFile f(letter);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Dear tenant,");
        f.close();
        chooseSource(form, b.messages, letter);
        next(form);
        QVERIFY(form.outcomeText().startsWith("The restoration process has failed. \n"));
        QVERIFY(form.outcomeText().contains("is not a Haverlet backup"));

        form.reject();
        QVERIFY(!form.restored());
        QCOMPARE(b.count("privatebill"), 0);
    }

    // Books on a server take the backup's rows: the same question first, and
    // "No" keeps them as they are.
    void aRestoreOntoServerBooksAsksFirst()
    {
        if (!PgCluster::installed())
            QSKIP("PostgreSQL 15 is not installed");
        PgCluster cluster;
        TestBooks::server() = {[&cluster] { return cluster.createDatabase(); },
                               [&cluster](const QString& address) { cluster.dropDatabase(address.section('/', -1)); }};
        struct Files
        {
            ~Files() { TestBooks::server() = {}; }
        } backToFiles;
        Books b;
        QVERIFY(b.dm.storeFile().startsWith("postgresql://"));
        const QString file = b.out.filePath("march.hvbk");
        CreateBackup(b.dm.store(), file, "pw");
        TenantRow later;
        later.ID = "B2";
        later.FirstName = "Bob";
        StoreTenant(b.dm.store(), later, true);

        TBackUpForm form(b.dm);
        form.show();
        chooseSource(form, b.messages, file);
        b.messages.inputs << QString("pw");
        b.messages.answers << mrNo;
        next(form);
        QCOMPARE(form.currentPage(), form.ch3());
        QCOMPARE(b.messages.texts("dlg").last(),
                 QString("Replace the books of today (2 tenants) with the backup of 03/10/2024 (1 tenant)?"));

        b.messages.inputs << QString("pw");
        b.messages.answers << mrYes;
        next(form);
        QCOMPARE(form.currentPage(), form.fn());
        QCOMPARE(form.outcomeText(),
                 QString("The books of the backup of 03/10/2024 are restored (1 tenant, 1 item, 0 payments)."));
        next(form); // Finish
        QVERIFY(b.dm.isOpen());
        QCOMPARE(b.count("tenant"), 1);
    }

    // Books too damaged to open can still be replaced by a backup; leaving the
    // window without a restore does not report them again.
    void damagedBooksAreRestored()
    {
        Books b;
        const QString file = b.out.filePath("march.hvbk");
        CreateBackup(b.dm.store(), file, "pw");
        b.dm.CloseDataStore();
        QFile books(b.books.storeFile());
        QVERIFY(books.open(QIODevice::WriteOnly | QIODevice::Truncate));
        books.write("damaged");
        books.close();
        {
            TBackUpForm form(b.dm);
            form.reject();
        }
        QCOMPARE(b.messages.texts("error"), QStringList{});

        TBackUpForm form(b.dm);
        form.show();
        chooseSource(form, b.messages, file);
        b.messages.inputs << QString("pw");
        b.messages.answers << mrYes;
        next(form);
        // Books that can not be read are not counted.
        QCOMPARE(b.messages.texts("dlg"),
                 QStringList{"Replace the books of today with the backup of 03/10/2024 (1 tenant)?"});
        QVERIFY(form.outcomeText().startsWith("The books of the backup of 03/10/2024 are restored"));
        next(form);
        QVERIFY(b.dm.isOpen());
        QCOMPARE(b.count("tenant"), 1);
        QCOMPARE(b.messages.texts("error"), QStringList{});
    }

    // The home entry and the File menu open the window; the store is closed
    // while it runs and open again after.
    void theMainWindowOpensIt()
    {
        Books b;
        TMainForm main(b.dm);
        QStringList opened;
        const ModalRunner before = SetModalRunner([&](QDialog& window) {
            opened << window.objectName() + (b.dm.isOpen() ? " with the store open" : "");
            return int(QDialog::Rejected);
        });
        main.RunAction(Action::BackupRestore);
        main.fileMenu()->entry("BackupRestore1")->trigger();
        SetModalRunner(before);
        QCOMPARE(opened, (QStringList{"BackUpForm", "BackUpForm"}));
        QVERIFY(b.dm.isOpen());
    }
};

QTEST_MAIN(TestBackUpForm)
#include "tst_BackUpForm.moc"
