// The sent-bill archive window: its period, its three deletes and their
// questions, the tick stored when its row is left, the viewer.
#include "BillBooks.h"
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "store/Clock.h"
#include "ui/bills/TArchiveModel.h"
#include "ui/bills/TBillArcForm.h"
#include "ui/bills/TRichTextForm.h"
#include "ui/shell/ModalRun.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

namespace {

using BillBooks::archived;

// Archived bills around March 2026; today is 10 March.
struct Books
{
    ScriptedMessages messages;
    // Members are built in the order they are declared, so the store file exists before dm opens
    // it.
    TestBooks books;
    TDM dm{books.storeFile()};
    // The ids archived() returns for the five rows; the tests compare listed rows against them.
    qint64 february, firstOfMarch, marchEvening, endOfMarch, april;

    Books()
    {
        // Set before DataModuleCreate so the window opens on March 2026. The destructor clears it
        // so later tests do not see the fixed day.
        Clock::setToday(QDate(2026, 3, 10));
        dm.DataModuleCreate();
        Store& s = dm.store();
        // The times sit on the edges of March: one second before it, its first midnight, the
        // evening of its last day, and the first midnight of April. The shown list proves the
        // period runs through the whole of 31 March and no further.
        february = archived(s, "2026-02-28T23:59:59");
        // The only row with HTML content, read back later as plain text in the list and in the
        // viewer.
        firstOfMarch = archived(s, "2026-03-01T00:00:00", "<p><b>Dear Ann Lee</b></p><p>Total Due $500.00</p>");
        marchEvening = archived(s, "2026-03-15T18:00:00");
        endOfMarch = archived(s, "2026-03-31T18:00:00");
        april = archived(s, "2026-04-01T00:00:00");
        // The rows were written straight to the store, so dm reads them in again.
        dm.rereadAll();
    }
    ~Books() { Clock::setToday({}); }
    // The text is appended to "BillArchive ", so an empty string counts every row; in fresh books
    // count("") is 5.
    qint64 count(const QString& where) { return BillBooks::count(dm.store(), "BillArchive " + where); }
};

// The xNo of each shown row, top to bottom.
QList<qint64> listed(TBillArcForm& form)
{
    QList<qint64> out;
    for (int row = 0; row < form.archive()->rowCount(); ++row)
        out << form.archive()->xNo(row);
    return out;
}

void click(TBillArcForm& form, const char* name)
{
    QPushButton* button = form.findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestBillArcForm : public QObject
{
    Q_OBJECT

private slots:
    // This month through the end of its last day; a "From" after "To" shows
    // nothing, and the deletes then do nothing and ask nothing.
    void opensOnThisMonth()
    {
        Books b;
        TBillArcForm form(b.dm);
        form.show();
        QCOMPARE(form.findChild<QDateEdit*>("PeriodFrom")->date(), QDate(2026, 3, 1));
        QCOMPARE(form.findChild<QDateEdit*>("PeriodTo")->date(), QDate(2026, 3, 31));
        QCOMPARE(listed(form), (QList<qint64>{b.firstOfMarch, b.marchEvening, b.endOfMarch}));
        const QAbstractItemModel* m = form.archive();
        // Date and time show as month/day/year on a 12-hour clock. The content's paragraphs are
        // joined by a space.
        QCOMPARE(m->index(0, TArchiveModel::Date).data().toString(), QString("03/01/2026 12:00 AM"));
        QCOMPARE(m->index(0, TArchiveModel::Content).data().toString(), QString("Dear Ann Lee Total Due $500.00"));
        QCOMPARE(m->headerData(TArchiveModel::Checked, Qt::Horizontal).toString(), QString("Checked"));

        // 1 April is after 31 March, so the list is empty and each of the three deletes finds
        // nothing.
        form.findChild<QDateEdit*>("PeriodFrom")->setDate(QDate(2026, 4, 1));
        QCOMPARE(listed(form), QList<qint64>{});
        for (const char* button : {"DeleteButton", "DeleteAllButton", "DeleteCheckedButton"})
            click(form, button);
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.count(""), 5);
    }

    void deletesAskFirstAndKeepOtherPeriods()
    {
        Books b;
        TBillArcForm form(b.dm);
        form.show();
        // Row 1 is marchEvening.
        form.list()->setCurrentIndex(form.archive()->index(1, 0));
        click(form, "DeleteButton"); // answered No
        QCOMPARE(b.messages.texts("dlg"), QStringList{"Are you sure you want to delete this record?"});
        QCOMPARE(b.count(""), 5);
        // A queued answer is used by the next question; with none queued the question is answered
        // No.
        b.messages.answers << mrYes;
        click(form, "DeleteButton");
        QCOMPARE(listed(form), (QList<qint64>{b.firstOfMarch, b.endOfMarch}));

        b.messages.clear();
        b.messages.answers << mrYes;
        click(form, "DeleteCheckedButton"); // nothing ticked
        QCOMPARE(b.messages.texts("dlg"), QStringList{"Are you sure you want to delete all checked records?"});
        // Delete Checked still asks its question when nothing is ticked, then deletes nothing.
        QCOMPARE(listed(form).size(), 2);

        b.messages.clear();
        b.messages.answers << mrYes;
        click(form, "DeleteAllButton");
        QCOMPARE(b.messages.texts("dlg"), QStringList{"Are you sure you want to delete all records?"});
        QCOMPARE(listed(form), QList<qint64>{});
        // Delete All removes only the rows of the shown period.
        QCOMPARE(b.count("WHERE xNo IN (1, 5)"), 2); // February and April stay
    }

    void aTickIsStoredWhenItsRowIsLeft()
    {
        Books b;
        TBillArcForm form(b.dm);
        form.show();
        TArchiveModel* m = form.archive();
        // Row 0 is current while it is ticked, so the tick stays in the model and is not yet in
        // the store.
        form.list()->setCurrentIndex(m->index(0, TArchiveModel::Checked));
        QVERIFY(m->setData(m->index(0, TArchiveModel::Checked), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(m->checked(0));
        QCOMPARE(b.count("WHERE Checked <> 0"), 0);
        form.list()->setCurrentIndex(m->index(2, TArchiveModel::No));
        // Leaving row 0 for row 2 writes its tick to the store.
        QCOMPARE(b.count("WHERE Checked <> 0"), 1);
        QVERIFY(m->checked(0));

        // A tick on the row still current is stored before "Delete Checked".
        QVERIFY(m->setData(m->index(2, TArchiveModel::Checked), Qt::Checked, Qt::CheckStateRole));
        b.messages.answers << mrYes;
        click(form, "DeleteCheckedButton");
        // Rows 0 and 2 (firstOfMarch, endOfMarch) were ticked, so only marchEvening is left. Row 2
        // was still current, so its tick was stored before the delete.
        QCOMPARE(listed(form), QList<qint64>{b.marchEvening});

        // ... and when the window closes.
        QVERIFY(m->setData(m->index(0, TArchiveModel::Checked), Qt::Checked, Qt::CheckStateRole));
        click(form, "CloseButton");
        QCOMPARE(b.count("WHERE Checked <> 0"), 1);
        // Three rows remain: February, marchEvening and April.
        QCOMPARE(b.count(""), 3); // closing deletes nothing more
    }

    void doubleClickShowsTheBillOrTicksIt()
    {
        Books b;
        QString shown;
        bool readOnly = false;
        // The replacement runner records the viewer's title and text, then accepts at once so the
        // test is not held up. The previous runner is put back at the end.
        const ModalRunner before = SetModalRunner([&](QDialog& window) {
            if (auto* text = window.findChild<QTextBrowser*>("RichText")) {
                shown = window.windowTitle().trimmed() + ": " + text->toPlainText();
                readOnly = text->isReadOnly();
            }
            return int(QDialog::Accepted);
        });
        TBillArcForm form(b.dm);
        form.show();
        QTableView* list = form.list();
        // A single click first makes the cell current, as it would be before a user's double
        // click.
        auto doubleClick = [list](int row, int column) {
            const QPoint at = list->visualRect(list->model()->index(row, column)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        };
        doubleClick(0, TArchiveModel::Content);
        // In the viewer each paragraph becomes its own line.
        QCOMPARE(shown, QString("Sent Bill: Dear Ann Lee\nTotal Due $500.00"));
        QVERIFY(readOnly); // the archive keeps what went out
        // A double click on the Checked column ticks the row instead of opening the viewer.
        doubleClick(1, TArchiveModel::Checked);
        QVERIFY(form.archive()->checked(1));
        SetModalRunner(before);
    }
};

QTEST_MAIN(TestBillArcForm)
#include "tst_BillArcForm.moc"
