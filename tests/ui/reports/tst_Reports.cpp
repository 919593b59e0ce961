// The report gallery, the selection dialog and the previewer, driven by
// their controls; questions, file and print dialogs answered by the
// scripted message service.
#include "PdfText.h"
#include "TenantBooks.h"
#include "ledger/properties/PropertyWrites.h"
#include "ledger/settings/Place.h"
#include "reports/ReportPages.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TReportPage.h"
#include "ui/reports/RunReport.h"
#include "ui/reports/TPreviewerForm.h"
#include "ui/reports/TSelectionForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/THelpViewer.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

namespace {

// A report of `rows` numbered rows: several pages.
ReportPages numbered(int rows)
{
    // Each row holds its own number and the text "row N"; the tests ask for 150 or 900 rows so the
    // previewer has several pages to move through, and pagesByButtonsKeysAndThePageBox checks that
    // 150 rows give at least three.
    ReportDocument doc("Numbers");
    doc.columnSets = {{{"Number", 1, Qt::AlignRight}, {"Text", 4}}};
    for (int i = 1; i <= rows; ++i)
        doc.addRow({QString::number(i), QString("row %1").arg(i)});
    return ReportPages(std::move(doc));
}

// An entry of the previewer's Export menu, as a click on it does.
void exportAs(TPreviewerForm& preview, const char* action)
{
    // QVERIFY returns only from this helper on failure, so the calling test records the failure
    // and then carries on to its own checks.
    QMenu* menu = child<QToolButton>(&preview, "ExportButton")->menu();
    QVERIFY(menu);
    // The entry is found by its object name rather than its visible text, so these tests depend on
    // each action keeping the object name passed in.
    QAction* entry = menu->findChild<QAction*>(action);
    QVERIFY(entry);
    // trigger() runs the entry's handler as a click would, without opening the menu.
    entry->trigger();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test gets fresh books from init, and every window run modally goes through the runner
// installed there instead of an event loop.
class TestReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    // The runner that was in force before init, put back by cleanup.
    ModalRunner before;
    // What a modal window does while shown. Unlike a runner that closes the window itself, this
    // one leaves closing to drive; when drive is null the window's result is returned as it
    // stands.
    std::function<void(QDialog&)> drive;
    QStringList opened; // the windows run modally, by class name

    // Running the Reports action switches the main form to the page named "report"; qobject_cast
    // yields null if that page is not a TReportPage, which the gallery test verifies.
    TReportPage* showGallery(TMainForm& main)
    {
        main.RunAction(Action::Reports);
        return qobject_cast<TReportPage*>(main.page("report"));
    }
    void select(TReportPage* page, int row)
    {
        auto* list = child<QListView>(page, "List");
        // The index is taken in the list's model column, the one it displays, so the page's
        // selectedReport follows the row; row 4 gives TNDEP below.
        list->setCurrentIndex(list->model()->index(row, list->modelColumn()));
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>(); // today is 10 March 2024
        opened.clear();
        drive = nullptr;
        // The class name is recorded before show and drive, so a window whose drive fails still
        // appears in opened.
        before = SetModalRunner([this](QDialog& window) {
            opened << window.metaObject()->className();
            window.show();
            if (drive)
                drive(window);
            return int(window.result());
        });
    }
    void cleanup()
    {
        // The earlier runner goes back first, before the books are dropped.
        SetModalRunner(before);
        ApplyPlace(PlacePreferences{}); // a test that chose a language leaves none behind
        t.reset();
    }

    // The books keep the reports' names and descriptions in English; the
    // gallery shows them in the language in force, the stored codes unchanged.
    void galleryShowsTheStoredReportsInTheLanguageInForce()
    {
        // The third field selects German; cleanup resets the place afterwards.
        ApplyPlace(PlacePreferences{std::nullopt, {}, "de"});
        TMainForm main(t->dm);
        main.show();
        TReportPage* page = showGallery(main);
        QAbstractItemModel* model = child<QListView>(page, "List")->model();
        // The description column is looked up by name in the list definition, while column 1 holds
        // the report's shown name; rows 0 and 9 are the first and last of the ten reports.
        const int description = int(Lists::Reports().columns.indexOf("Description"));
        QCOMPARE(model->index(0, 1).data().toString(), QString("Aktuelle Salden"));
        QVERIFY(model->index(0, description).data().toString().startsWith("Was jeder Mieter heute schuldet"));
        QCOMPARE(model->index(9, 1).data().toString(), QString("Mieterliste"));
        // Translation touches only the shown text: the selected code is still the stored English
        // one.
        QCOMPARE(page->selectedReport(), QString("CURBAL"));
    }

    void galleryListsTheStoredReportsAndPreviewsTheSelectedOne()
    {
        TMainForm main(t->dm);
        main.show();
        TReportPage* page = showGallery(main);
        QVERIFY(page);
        QCOMPARE(main.currentPageName(), QString("report"));
        QCOMPARE(child<QLabel>(page, "PageHeading")->text(), QString("Report Gallery"));
        QCOMPARE(child<QLabel>(page, "PageText")->text(), QString("Reports and information."));
        QAbstractItemModel* model = child<QListView>(page, "List")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 1).data().toString();
        // Ten reports in their stored order, the first of them selected on opening.
        QCOMPARE(names,
                 (QStringList{"Current Balances", "Payment History", "Entered Bills", "Bill Chart", "Tenant's Deposit",
                              "Tenant's Paid Bills", "Income and Expenses", "Schedule E summary",
                              "Security Deposit Statement", "Rent Roll"}));
        QCOMPARE(page->selectedReport(), QString("CURBAL"));
        QStringList tabOrder; // from the list on, as the layout reads, round to the list again
        QWidget* w = child<QListView>(page, "List");
        // The focus chain is circular, so once the list itself is counted the loop always reaches
        // five names; fewer qualifying widgets would show up as repeats and fail the comparison.
        for (; tabOrder.size() < 5; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisible())
                tabOrder << w->objectName();
        QCOMPARE(tabOrder, (QStringList{"List", "PreviewButton", "PrintButton", "HelpButton", "BackButton"}));

        // The balance report asks nothing: straight into the previewer, over the main window.
        drive = [&](QDialog& window) {
            // The balance report needs no selection, so the first modal window must be the
            // previewer; the runner does not close it, so drive does.
            auto* preview = qobject_cast<TPreviewerForm*>(&window);
            QVERIFY(preview);
            // The preview covers exactly the main window's area, and the viewer draws as many
            // pages as the report was laid out into.
            QCOMPARE(preview->geometry(), main.geometry());
            QCOMPARE(preview->viewer()->pageCount(), preview->pages().count());
            window.close();
        };
        child<QPushButton>(page, "PreviewButton")->click();
        // A single entry shows that no selection form came before the preview.
        QCOMPARE(opened, QStringList{"TPreviewerForm"});

        // Other reports ask first; Cancel makes none.
        select(page, 4);
        QCOMPARE(page->selectedReport(), QString("TNDEP"));
        // Cancel on the selection form ends the run: opened gains the form but no second
        // previewer.
        drive = [](QDialog& window) { child<QPushButton>(&window, "CancelButton")->click(); };
        child<QPushButton>(page, "PreviewButton")->click();
        QCOMPARE(opened, (QStringList{"TPreviewerForm", "TSelectionForm"}));

        // The page and its reports are made once.
        main.RunAction(Action::TenantData);
        // After moving to another page and back, the same page object comes back with its
        // selection intact, so the page was kept rather than rebuilt.
        QCOMPARE(showGallery(main), page);
        QCOMPARE(page->selectedReport(), QString("TNDEP"));
    }

    void printSendsTheReportToThePrinter()
    {
        TMainForm main(t->dm);
        main.show();
        TReportPage* page = showGallery(main);
        const QString file = t->home.filePath("printed.pdf");
        // The scripted print dialog answers with this path, so the printout goes to a PDF whose
        // text can be read back.
        t->messages.printFiles << file;
        child<QPushButton>(page, "PrintButton")->click();
        QVERIFY(opened.isEmpty()); // no preview on the way
        // The print dialog is titled with the report's heading.
        QCOMPARE(t->messages.texts("print"), QStringList{"Balance Information Report"});
        QVERIFY(PdfText(file).contains("Balance Information Report"));

        child<QPushButton>(page, "PrintButton")->click(); // the print dialog cancelled: nothing printed
        // The dialog is still asked the second time, hence two entries, but no printing follows.
        QCOMPARE(t->messages.texts("print").size(), 2);
    }

    void helpOpensTheReportTopic()
    {
        TMainForm main(t->dm);
        TReportPage* page = showGallery(main);
        child<QPushButton>(page, "HelpButton")->click();
        QVERIFY(OpenHelpViewer());
        // Topic 61 is the one the report page asks for; the viewer opens even though the main form
        // is never shown.
        QCOMPARE(OpenHelpViewer()->currentPage(), HelpPage(HelpRequest::Topic, 61));
        OpenHelpViewer()->close();
        // With help bound to a path holding nothing, the button must neither open a viewer nor
        // show any message.
        BindHelp("/nonexistent");
        child<QPushButton>(page, "HelpButton")->click(); // no help: nothing at all
        QVERIFY(t->messages.shown.isEmpty());
    }

    void selectionStartsOnThisMonthAndListsTheYears()
    {
        TSelectionForm form(t->dm, ReportAsks::Tenant, [](const ReportParams&) { return true; });
        // Today is March 2024, so both month and year start on today; the year list runs from 2001
        // to 2029 and stays editable so another year can be typed.
        QCOMPARE(child<QComboBox>(&form, "FromMonthBox")->currentText(), QString("March"));
        QCOMPARE(child<QComboBox>(&form, "ToMonthBox")->count(), 12);
        auto* year = child<QComboBox>(&form, "ToYearBox");
        QCOMPARE(year->currentText(), QString("2024"));
        QCOMPARE(year->itemText(0), QString("2001"));
        QCOMPARE(year->itemText(year->count() - 1), QString("2029"));
        QVERIFY(year->isEditable());
        TSelectionForm chart(t->dm, ReportAsks::BillChart, [](const ReportParams&) { return true; });
        // The bill chart asks only for a year, from a fixed list, and has no month boxes.
        QVERIFY(!child<QComboBox>(&chart, "YearBox")->isEditable());
        QVERIFY(!chart.findChild<QComboBox*>("FromMonthBox"));
    }

    void selectionRefusesWhatItCannotRun()
    {
        t->tenant("T1");
        QList<ReportParams> produced;
        const TRptColection reports;
        // The producer records every set of parameters it is handed and runs TNDEP for the screen;
        // its return value goes back to the form, and a successful run closes it as Accepted.
        TSelectionForm form(t->dm, ReportAsks::Tenant, [&](const ReportParams& p) {
            produced << p;
            return ProduceReport(t->dm, reports, "TNDEP", p, ReportDevice::Screen, nullptr);
        });
        form.show();
        auto* ok = child<QPushButton>(&form, "OKButton");

        ok->click(); // no tenant chosen
        // The tenant is checked first; the form stays open and no previewer is shown.
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Tenant ID can not be blank"});
        QVERIFY(form.isVisible());
        QVERIFY(opened.isEmpty());

        child<QComboBox>(&form, "TenantBox")->setEditText("T1");
        child<QComboBox>(&form, "FromYearBox")->setEditText("20x3");
        ok->click();
        // The messages service keeps every message shown during the test, so the year's refusal is
        // the second entry.
        QCOMPARE(t->messages.texts("dlg").size(), 2);
        QVERIFY(t->messages.texts("dlg").last().startsWith("'20x3' is not a valid year"));
        // Exactly one producer call across the two refused clicks; the last one below is the
        // second.
        QCOMPARE(produced.size(), 1); // the year stopped it before the report
        QVERIFY(form.isVisible());

        // November of a typed year through February: the report runs and the dialog closes.
        child<QComboBox>(&form, "FromMonthBox")->setCurrentIndex(10);
        child<QComboBox>(&form, "FromYearBox")->setEditText("2023");
        child<QComboBox>(&form, "ToMonthBox")->setCurrentIndex(1);
        // The report runs for the screen, which opens the previewer modally; drive closes it.
        drive = [](QDialog& window) { window.close(); };
        ok->click();
        QCOMPARE(produced.size(), 2);
        QCOMPARE(produced.last().tenantId, QString("T1"));
        QCOMPARE(produced.last().period.start(), QDate(2023, 11, 1));
        // February 2024 has 29 days, so the period runs from 1 November 2023 through 29 February
        // 2024.
        QCOMPARE(produced.last().period.end(), QDate(2024, 2, 29));
        // Only the previewer is listed, because the selection form was shown directly with show()
        // and not run modally.
        QCOMPARE(opened, QStringList{"TPreviewerForm"});
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // A preview resized by the landlord opens at that size the next time,
    // over the main window too.
    void thePreviewKeepsTheSizeItWasLeftAt()
    {
        {
            // The block destroys the first preview, so the size the second one opens at can only
            // come from what the first one kept.
            TPreviewerForm preview(numbered(3), [] { return CsvTable(); });
            preview.show();
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
            // The resize comes after the window is exposed, so it applies to a window on screen.
            preview.resize(640, 520);
        }
        TPreviewerForm again(numbered(3), [] { return CsvTable(); });
        QCOMPARE(again.size(), QSize(640, 520));
        QWidget main;
        main.setGeometry(100, 80, 1000, 760);
        TPreviewerForm over(
            numbered(3), [] { return CsvTable(); }, &main);
        QCOMPARE(over.size(), QSize(640, 520));
        // Given a parent, the preview keeps the saved size and is centred on the parent.
        QCOMPARE(over.geometry().center(), main.geometry().center());
    }

    void zoomButtonsAndThePercentageBox()
    {
        TPreviewerForm preview(numbered(150), [] { return CsvTable(); });
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* group = child<QToolButton>(&preview, "WholePageButton")->group();
        QVERIFY(group);
        // It opens as wide as the page, its text readable at once.
        QCOMPARE(group->checkedButton(), child<QToolButton>(&preview, "PageWidthButton"));
        auto* box = child<QLineEdit>(&preview, "ZoomEdit");
        QCOMPARE(box->text(), QString("%1%").arg(preview.zoomPercent()));

        // A free percentage releases the three buttons and shows what the viewer applied.
        const struct
        {
            const char* typed;
            const char* button; // pressed after typing; nullptr: Enter in the box
            int percent;
        } steps[] = {{"80", "ZoomOutButton", 75}, {"abc", "ZoomInButton", 105}, {"abc", "ZoomOutButton", 95},
                     {"150%", nullptr, 150},      {"x", nullptr, 100},          {"3", "ZoomOutButton", 10},
                     {"5000", nullptr, 800}};
        for (const auto& step : steps) {
            child<QToolButton>(&preview, "PageWidthButton")->click();
            QCOMPARE(group->checkedButton(), child<QToolButton>(&preview, "PageWidthButton"));
            box->setText(step.typed);
            if (step.button)
                child<QToolButton>(&preview, step.button)->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(preview.zoomPercent(), step.percent);
            QCOMPARE(box->text(), QString("%1%").arg(step.percent));
            QCOMPARE(group->checkedButton(), nullptr);
        }
        // Actual size is 100% and checks its own button again.
        child<QToolButton>(&preview, "ActualSizeButton")->click();
        QCOMPARE(preview.zoomPercent(), 100);
        QCOMPARE(group->checkedButton(), child<QToolButton>(&preview, "ActualSizeButton"));

        // A screen reader presses "Page Width" through its toggle action.
        child<QToolButton>(&preview, "PageWidthButton")->click();
        const int pageWidth = preview.zoomPercent();
        box->setText("150%");
        QTest::keyClick(box, Qt::Key_Return);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(
            child<QToolButton>(&preview, "PageWidthButton"));
        // The first action name is used without a null check on the interface; pressing it must
        // check Page Width again and bring back the zoom recorded before the free percentage.
        button->actionInterface()->doAction(button->actionInterface()->actionNames().first());
        QCOMPARE(group->checkedButton(), child<QToolButton>(&preview, "PageWidthButton"));
        QCOMPARE(preview.zoomPercent(), pageWidth);
    }

    void pagesByButtonsKeysAndThePageBox()
    {
        TPreviewerForm preview(numbered(150), [] { return CsvTable(); });
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const int last = preview.viewer()->pageCount();
        // The key and box steps below need at least three pages.
        QVERIFY(last >= 3);
        QCOMPARE(preview.statusText(), QString("Page 1 of %1").arg(last));
        child<QToolButton>(&preview, "NextPageButton")->click();
        QCOMPARE(preview.currentPage(), 2);
        child<QToolButton>(&preview, "LastPageButton")->click();
        QCOMPARE(preview.currentPage(), last);
        // Ctrl+Home goes to the first page and Ctrl+PageDown to the next; the keys are sent to the
        // form itself, not to the viewer.
        QTest::keyClick(&preview, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), 1);
        QTest::keyClick(&preview, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), 2);

        auto* box = child<QLineEdit>(&preview, "PageEdit");
        QCOMPARE(box->text(), QString("2"));
        box->setText("two");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{QString("'two' is not a page number: type a whole number from 1 to %1").arg(last)});
        QCOMPARE(preview.currentPage(), 2);
        QCOMPARE(box->text(), QString("2"));
        box->setText("3");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(preview.currentPage(), 3);
        box->setText("99");
        QTest::keyClick(box, Qt::Key_Return);
        // A number past the end goes to the last page rather than being refused.
        QCOMPARE(preview.currentPage(), last);
    }

    // Pages far from the first are drawn when the user comes to them.
    void everyPageShowsItsTextWhenReached()
    {
        TPreviewerForm preview(numbered(900), [] { return CsvTable(); });
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(preview.viewer()->pageCount() > 20);
        // Dark pixels with white paper on both sides: type, not the page's shadow.
        const auto inked = [&] {
            QCoreApplication::processEvents();
            const QImage shown = preview.viewer()->grab().toImage();
            int dark = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 3; x < shown.width() - 3; ++x)
                    dark += qGray(shown.pixel(x, y)) < 128 && qGray(shown.pixel(x - 3, y)) > 240
                        && qGray(shown.pixel(x + 3, y)) > 240;
            return dark;
        };
        const int first = inked();
        child<QToolButton>(&preview, "LastPageButton")->click();
        child<QToolButton>(&preview, "PriorPageButton")->click(); // a full page
        QCOMPARE(preview.currentPage(), preview.viewer()->pageCount() - 1);
        // The next-to-last page must show at least half as much ink as the first, so a page left
        // unpainted fails.
        QVERIFY2(inked() > first / 2, "the page is drawn, not left blank");
    }

    void closeWhilePrintingCancelsThePrinting()
    {
        TPreviewerForm preview(numbered(150), [] { return CsvTable(); });
        preview.show();
        auto* close = child<QPushButton>(&preview, "CloseButton");
        t->messages.printFiles << t->home.filePath("printed.pdf");
        QStringList captions;
        // While printing, the Close button reads Cancel; clicking it on page 1 stops the printing
        // rather than closing the form.
        connect(&preview, &TPreviewerForm::pagePrinted, &preview, [&](int page) {
            captions << close->text();
            if (page == 1)
                close->click();
        });
        child<QToolButton>(&preview, "PrintButton")->click();
        QCOMPARE(captions, (QStringList{"Cancel", "Cancel"})); // stopped before the third page
        QVERIFY(preview.isVisible());
        QVERIFY(!preview.printing());
        QCOMPARE(close->text(), QString("Close"));
        QVERIFY(preview.statusText().endsWith("Printing cancelled."));
        // The cancelled print leaves no file behind.
        QVERIFY(!QFile::exists(t->home.filePath("printed.pdf"))); // no file cut short

        t->messages.printFiles << t->home.filePath("all.pdf");
        // With the handler gone, the second print runs to the end, writing every page; Close, now
        // idle, hides the form.
        disconnect(&preview, &TPreviewerForm::pagePrinted, nullptr, nullptr);
        child<QToolButton>(&preview, "PrintButton")->click();
        QCOMPARE(PdfPages(t->home.filePath("all.pdf")), preview.pages().count());
        close->click();
        QVERIFY(!preview.isVisible());
    }

    void exportsThePdfTheCsvTableAndTheSpreadsheet()
    {
        CsvTable table{{"Number"}, {{CsvNumber(1)}, {CsvNumber(2)}}};
        // The table is captured by reference, so the row added further down shows up in the
        // exports that follow it.
        TPreviewerForm preview(numbered(150), [&] { return table; });
        const QString pdf = t->home.filePath("numbers"); // the suffix is added
        const QString csv = t->home.filePath("numbers.csv");
        const QString xlsx = t->home.filePath("numbers");
        // Answers to the four save dialogs in order; the empty string cancels, and the paths
        // without a suffix get .pdf and .xlsx added.
        t->messages.files << pdf << csv << "" << xlsx;
        exportAs(preview, "ExportPdfAction");
        exportAs(preview, "ExportCsvAction");
        exportAs(preview, "ExportCsvAction"); // cancelled: nothing
        exportAs(preview, "ExportXlsxAction");
        QCOMPARE(t->messages.texts("save"),
                 (QStringList{"Export PDF", "Export CSV (UTF-8)", "Export CSV (UTF-8)", "Export Spreadsheet (.xlsx)"}));
        // The first export starts in the Documents folder (or home without
        // one), the next ones where the last file went.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // folders holds where each save dialog started. The one after the cancelled dialog still
        // starts where the CSV went, so cancelling does not move it.
        QCOMPARE(QFileInfo(t->messages.folders[0]).absolutePath(),
                 QFileInfo(documents).isDir() ? documents : QDir::homePath());
        QCOMPARE(QFileInfo(t->messages.folders[1]).absolutePath(), QFileInfo(pdf).absolutePath());
        QCOMPARE(QFileInfo(t->messages.folders[3]).absolutePath(), QFileInfo(csv).absolutePath());
        QCOMPARE(PdfPages(pdf + ".pdf"), preview.pages().count());
        QVERIFY(PdfText(pdf + ".pdf").contains("row 150"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The CSV starts with its header row and ends every line with CR LF.
        QCOMPARE(file.readAll(), QByteArray("Number\r\n1\r\n2\r\n"));
        QFile sheet(xlsx + ".xlsx");
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QVERIFY(sheet.read(4) == QByteArray("PK\x03\x04", 4)); // the package: read in full by the report tests

        t->messages.files << t->home.filePath("no/such/folder/x.pdf");
        exportAs(preview, "ExportPdfAction");
        // A path in a missing folder is refused with a message; it is the first message of this
        // test.
        QVERIFY(t->messages.texts("dlg").value(0).endsWith("no/such/folder does not exist."));

        // Never over the books; a file there only after a question.
        const QByteArray books = readAll(t->storeFile());
        // Three save answers meet three answers to messages: the store file is refused with OK,
        // the existing CSV is kept on No, then replaced on Yes.
        t->messages.files << t->storeFile() << csv << csv;
        t->messages.answers << mrOk << mrNo << mrYes; // the refusal's OK, then the question
        table.rows.push_back({CsvNumber(3)});
        exportAs(preview, "ExportCsvAction");
        QCOMPARE(t->messages.texts("dlg").value(1),
                 t->storeFile() + " holds the books themselves: choose another file.");
        // The store file is byte for byte what it was before the refused export.
        QCOMPARE(readAll(t->storeFile()), books);
        exportAs(preview, "ExportCsvAction");
        QCOMPARE(t->messages.texts("dlg").value(2), csv + " already exists.\nDo you want to replace it?");
        QCOMPARE(readAll(csv), QByteArray("Number\r\n1\r\n2\r\n"));
        exportAs(preview, "ExportCsvAction");
        QCOMPARE(readAll(csv), QByteArray("Number\r\n1\r\n2\r\n3\r\n"));
        // The replaced file can be read neither by its group nor by others.
        QCOMPARE(QFile::permissions(csv) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions{});

        // Printed to a file, the same: never over the books.
        t->messages.printFiles << t->storeFile();
        child<QToolButton>(&preview, "PrintButton")->click();
        QCOMPARE(t->messages.texts("dlg").value(4),
                 t->storeFile() + " holds the books themselves: choose another file.");
        QCOMPARE(readAll(t->storeFile()), books);
    }

    // A period's report asks for the property only where there are two or
    // more, and is narrowed to the one chosen.
    void periodReportsAskForThePropertyWhereThereAreTwo()
    {
        ReportParams made;
        const auto produce = [&](const ReportParams& p) {
            made = p;
            return true;
        };
        {
            TSelectionForm one(t->dm, ReportAsks::Period, produce);
            // With only the books' existing property, the form has no property box; the block
            // destroys this form before a second property is stored.
            QVERIFY(!one.findChild<QComboBox*>("PropertyBox"));
        }
        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;
        TSelectionForm two(t->dm, ReportAsks::Period, produce);
        auto* box = child<QComboBox>(&two, "PropertyBox");
        // With two properties, the first choice covers all of them.
        QCOMPARE(box->itemText(0), QString("All properties"));
        box->setCurrentIndex(box->findText("Oak Street"));
        // Calling OKButtonClick directly runs the producer with the chosen property's number.
        two.OKButtonClick();
        QCOMPARE(made.propertyNo, oak);
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test.
QTEST_MAIN(TestReports)
#include "tst_Reports.moc"
