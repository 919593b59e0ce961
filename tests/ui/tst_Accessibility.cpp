// Every window of the program as a screen reader and a keyboard user meet
// it: each control a user can act on has a name (through QAccessible, as the
// desktop's accessibility bus reads it), Tab reaches it, and Tab goes through
// a window in the order of its layout (each stop below or right of the last).
//
// A window added to the program adds its line to windows() below.
#include "TenantBooks.h"
#include "ledger/bills/BillEntryEditing.h"
#include "reports/ReportPages.h"
#include "ui/bills/TBillArcForm.h"
#include "ui/bills/TBillEntryEditForm.h"
#include "ui/bills/TBillEntryWizard.h"
#include "ui/bills/TBillTypeForm.h"
#include "ui/bills/TChooseBillForm.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/bills/TRichTextForm.h"
#include "ui/bookkeeping/TBillIssuerForm.h"
#include "ui/bookkeeping/TCategoryForm.h"
#include "ui/bookkeeping/TExpenseForm.h"
#include "ui/bookkeeping/TPayBillForm.h"
#include "ui/bookkeeping/TSecurityDepositForm.h"
#include "ui/main/TMainForm.h"
#include "ui/payments/TBankImportForm.h"
#include "ui/payments/TBankMappingForm.h"
#include "ui/payments/TPayDivForm.h"
#include "ui/payments/TPayEditForm.h"
#include "ui/payments/TPayWizard.h"
#include "ui/reports/TPreviewerForm.h"
#include "ui/reports/TSelectionForm.h"
#include "ui/reports/TSendBillForm.h"
#include "ui/settings/TBackUpForm.h"
#include "ui/settings/TContactRSForm.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/settings/TLogForm.h"
#include "ui/settings/TOptionForm.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/TAboutForm.h"
#include "ui/shell/THelpViewer.h"
#include "ui/shell/TMsgBox.h"
#include "ui/shell/TMsgDlg.h"
#include "ui/shell/TSplashForm.h"
#include "ui/shell/TWizardFrame.h"
#include "ui/tenants/TPrivBillWizard.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookupDialog.h"
#include "ui/tenants/TTenantWizard.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

using Make = std::function<QWidget*(TDM&)>;

// Every window of the program, made as it opens. Pages a window makes later
// (the main window's list pages) are opened here too.
QList<std::pair<QString, Make>> windows()
{
    return {
        {"main window, home page", [](TDM& dm) { return new TMainForm(dm); }},
        {"main window, tenant page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::TenantData);
             return main;
         }},
        {"main window, report page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::Reports);
             return main;
         }},
        {"main window, entered-bills page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::EditEnteredBills);
             return main;
         }},
        {"main window, bill-type page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::GeneralBills);
             return main;
         }},
        {"report selection, tenant", [](TDM& dm) { return new TSelectionForm(dm, ReportAsks::Tenant, nullptr); }},
        {"report selection, bill chart",
         [](TDM& dm) { return new TSelectionForm(dm, ReportAsks::BillChart, nullptr); }},
        {"report previewer",
         [](TDM&) {
             ReportDocument doc("Numbers");
             doc.columnSets = {{{"Number", 1, Qt::AlignRight}}};
             doc.addRow({"1"});
             return new TPreviewerForm(ReportPages(std::move(doc)), [] { return CsvTable(); });
         }},
        {"tenant wizard", [](TDM& dm) { return new TTenantWizard(dm); }},
        {"tenant fast editor", [](TDM& dm) { return new TTenantForm(dm); }},
        {"tenant lookup", [](TDM& dm) { return new TTenantLookupDialog(dm); }},
        {"private-bill wizard", [](TDM& dm) { return new TPrivBillWizard(dm, "A"); }},
        {"main window, payment history page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::PaymentHistory);
             return main;
         }},
        {"payment wizard", [](TDM& dm) { return new TPayWizard(dm); }},
        {"payment division",
         [](TDM&) {
             PaymentDivision d{"A", 150_m, {{"Room", 100_m, 10_m, 100_m, 10_m, "No", QDate(2024, 3, 5), 1}}};
             d.rows.push_back({DepositRowText, 40_m, {}, {}, {}, "No", {}, 0});
             return new TPayDivForm(d);
         }},
        {"payment editing",
         [](TDM& dm) {
             return new TPayEditForm(dm, {1, "A", QDate(2024, 3, 5), 150_m, 0_m, "Check", "12", "Rent"});
         }},
        {"general-bill wizard", [](TDM& dm) { return new TGenBillWizard(dm); }},
        {"general-bill fast editor", [](TDM& dm) { return new TBillTypeForm(dm); }},
        {"bill entry wizard", [](TDM& dm) { return new TBillEntryWizard(dm); }},
        {"entered-bill editing",
         [](TDM& dm) {
             return new TBillEntryEditForm(dm, BillEntryRow{1, "WATER", 90_m, QDate(2024, 3, 15), QDate(2024, 3, 10)});
         }},
        {"bill-type chooser", [](TDM&) { return new TChooseBillForm; }},
        {"backup and restore", [](TDM& dm) { return new TBackUpForm(dm); }},
        {"settings", [](TDM& dm) { return new TOptionForm(dm); }},
        {"first-run wizard", [](TDM& dm) { return new TFirstWizard(dm); }},
        {"password window", [](TDM& dm) { return new TProtectForm(dm, "lee", "desk"); }},
        {"log", [](TDM& dm) { return new TLogForm(dm); }},
        {"send/print bills", [](TDM& dm) { return new TSendBillForm(dm); }},
        {"sent-bill archive", [](TDM& dm) { return new TBillArcForm(dm); }},
        {"archived bill", [](TDM&) { return new TRichTextForm("<p>Dear Ann</p>"); }},
        {"referral-service contact", [](TDM& dm) { return new TContactRSForm(dm); }},
        {"main window, bill issuer page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::BillIssuers);
             return main;
         }},
        {"main window, pay bill page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::PayBills);
             return main;
         }},
        {"main window, properties page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::Properties);
             return main;
         }},
        {"main window, expenses page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::Expenses);
             return main;
         }},
        {"main window, security deposits page",
         [](TDM& dm) {
             auto* main = new TMainForm(dm);
             main->RunAction(Action::SecurityDeposits);
             return main;
         }},
        {"receive security deposit",
         [](TDM& dm) { return new TSecurityDepositForm(dm, TSecurityDepositForm::Mode::Receive); }},
        {"return security deposit",
         [](TDM& dm) { return new TSecurityDepositForm(dm, TSecurityDepositForm::Mode::Return); }},
        {"expense", [](TDM& dm) { return new TExpenseForm(dm); }},
        {"bank statement", [](TDM& dm) { return new TBankImportForm(dm); }},
        {"CSV mappings", [](TDM& dm) { return new TBankMappingForm(dm, {}, {}); }},
        {"bill issuer", [](TDM& dm) { return new TBillIssuerForm(dm); }},
        {"pay bill", [](TDM& dm) { return new TPayBillForm(dm); }},
        {"categories", [](TDM& dm) { return new TCategoryForm(dm); }},
        {"message dialog",
         [](TDM&) {
             auto* dlg = new TMsgDlg;
             dlg->setup("Are you sure to delete this Tenant", MsgKind::Confirmation, MsgButtons::YesNo);
             return dlg;
         }},
        {"wait box", [](TDM&) { return new TMsgBox; }},
        {"help viewer", [](TDM&) { return new THelpViewer(":/help"); }},
        {"about", [](TDM&) { return new TAboutForm; }},
        {"splash", [](TDM&) { return new TSplashForm; }},
    };
}

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::PageTab: return true;
    default: return false;
    }
}

// The controls under `node` as the accessibility bus shows them; a control's
// own parts (a list's rows, a box's editor) are its own business.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& controls)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (isControl(child->role()))
            controls << child;
        else
            collect(child, controls);
    }
}

QString describe(QAccessibleInterface* control)
{
    QObject* object = control->object();
    return QString("%1 %2 (role %3)")
        .arg(object ? object->metaObject()->className() : "?", object ? object->objectName() : QString())
        .arg(int(control->role()));
}

// The Tab stops of `window` as Tab visits them, from its first.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops << w;
    return stops;
}

// The pages to walk: each page of a wizard and of the settings window.
QList<std::function<void()>> pagesOf(QWidget* window)
{
    QList<std::function<void()>> pages;
    if (auto* wizard = qobject_cast<TWizardFrame*>(window)) {
        for (int i = 0; i < wizard->pageCount(); ++i)
            pages << [wizard, i] { wizard->showPage(i); };
    } else if (auto* settings = qobject_cast<TOptionForm*>(window)) {
        for (const TOptionForm::Page page :
             {TOptionForm::Identification, TOptionForm::Email, TOptionForm::Protection, TOptionForm::Messages})
            pages << [settings, page] { settings->showPage(page); };
    } else {
        pages << [] {};
    }
    return pages;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        t->tenant("A", "Ann", {"Room"});
    }
    void cleanup() { t.reset(); }

    void everyWindow_data()
    {
        QTest::addColumn<int>("which");
        int i = 0;
        for (const auto& [name, make] : windows())
            QTest::newRow(qPrintable(name)) << i++;
    }

    void everyWindow()
    {
        QFETCH(int, which);
        std::unique_ptr<QWidget> window(windows()[which].second(t->dm));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // A window opens with the focus on its content, not on its title strip's buttons.
        const auto inStrip = [](const QWidget* w) { return w->objectName().startsWith("Title"); };
        const QList<QWidget*> stops = tabStops(window.get());
        if (QWidget* focus = window->focusWidget(); focus && !std::all_of(stops.begin(), stops.end(), inStrip))
            QVERIFY2(!inStrip(focus), qPrintable(focus->objectName()));

        QList<QAccessibleInterface*> controls;
        collect(QAccessible::queryAccessibleInterface(window.get()), controls);
        for (QAccessibleInterface* control : controls) {
            const QString name = control->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable("no name: " + describe(control)));
            // Read aloud as written: no spaces around it, no misspelling seen before.
            QVERIFY2(name == name.trimmed(), qPrintable("spaces around \"" + name + "\": " + describe(control)));
            for (const char* wrong : {"Quetion", "attemps", "recomend", "seperate", "Inital", "thru"})
                QVERIFY2(!name.contains(wrong), qPrintable(name));
            // The typing part of an editable drop-down is named too.
            if (auto* box = qobject_cast<QComboBox*>(control->object()); box && box->lineEdit())
                QVERIFY2(!QAccessible::queryAccessibleInterface(box->lineEdit())->text(QAccessible::Name).isEmpty(),
                         qPrintable("no name for the typing part of " + describe(control)));
            auto* widget = qobject_cast<QWidget*>(control->object());
            const bool readOnly = control->state().readOnly && control->role() == QAccessible::EditableText;
            // Tab stops at the chosen button of a group of choices; the arrow keys move between them.
            const bool choice = control->role() == QAccessible::RadioButton;
            if (widget && widget->isEnabled() && !readOnly && !choice)
                QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable("Tab does not reach " + describe(control)));
        }

        for (const auto& showPage : pagesOf(window.get())) {
            showPage();
            QCoreApplication::processEvents();
            const QList<QWidget*> stops = tabStops(window.get());
            for (int i = 1; i < stops.size(); ++i) {
                const QRect a(stops[i - 1]->mapTo(window.get(), QPoint()), stops[i - 1]->size());
                const QRect b(stops[i]->mapTo(window.get(), QPoint()), stops[i]->size());
                const bool below = b.top() >= a.bottom() - 4;
                const bool right = b.left() >= a.right() - 4;
                QVERIFY2(below || right,
                         qPrintable(QString("Tab goes from %1 back to %2")
                                        .arg(stops[i - 1]->objectName(), stops[i]->objectName())));
            }
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
