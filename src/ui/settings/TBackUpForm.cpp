/*
 * Runs the Backup/Restore wizard. The constructor records whether the books were open and how many
 * tenants they hold, then closes the store for as long as the window lives. Next on ch1 leads to
 * ch2 (backup) or ch3 (restore), and Next there runs MakeBackup or MakeRestore. Every success or
 * failure ends on fn through showDone, while a refusal or a declined replacement keeps the page
 * with its entries. During a restore, RestoreBooks calls back into askPassword for each password
 * attempt and into confirmReplace before replacing the books. The store is reopened at most once,
 * guarded by m_reopened, from done or else from the destructor.
 */
#include "TBackUpForm.h"

#include "app/TDM.h"
#include "app/actions/BackupActions.h"
#include "app/actions/TenantCsvActions.h"
#include "backup/Backup.h"
#include "backup/Manifest.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/ExportFolder.h"
#include "ui/shell/Look.h"
#include "ui/shell/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A read-only box for a file name with its "..." button beside it.
QLineEdit* fileRow(QWidget* page, const QString& name, const QString& what, QPushButton** button)
{
    // Read-only, so a path gets in only through the "..." button or startRestoreOf.
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name + "Edit");
    edit->setReadOnly(true);
    edit->setAccessibleName(what);
    *button = new QPushButton("...", page);
    (*button)->setObjectName(name + "Button");
    (*button)->setProperty("browse", true);
    (*button)->setAccessibleName(TBackUpForm::tr("Choose %1").arg(what));
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(edit, 1);
    row->addWidget(*button);
    // The row is appended to the page's layout here, so the order of calls decides where it sits;
    // the button reaches the caller through `button`.
    TWizardFrame::pageLayout(page)->addLayout(row);
    return edit;
}

QLineEdit* passwordEdit(const QString& name, const QString& what, QWidget* page)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setAccessibleName(what);
    edit->setFixedWidth(200);
    return edit;
}

QString folderOf(const QString& file)
{
    // An empty box opens the dialog in the remembered export folder; otherwise it opens in the
    // folder of the file already chosen.
    return file.isEmpty() ? ExportFolder() : QFileInfo(file).absolutePath();
}

} // namespace

TBackUpForm::TBackUpForm(TDM& dm, QWidget* parent) : TWizardFrame(tr("Backup/Restore"), parent), m_dm(dm)
{
    setObjectName("BackUpForm");
    setSidePicture("backup.png");
    setHelpTopic(51);
    // Recorded before the close below, so reopenStore can decide whether a failed reopen is worth
    // reporting.
    m_wasOpen = m_dm.isOpen();
    // What the books hold now, for the question before a restore replaces them.
    if (m_wasOpen)
        try {
            BackupManifest counted;
            CountBooks(m_dm.store(), counted);
            // Stays nullopt when the books were closed or counting threw; confirmReplace then
            // names today's books without a count.
            m_currentTenants = counted.tenants;
        } catch (const StoreError&) {
            // damaged books: the question does without their count
        }
    // Closed whether or not it was open; a backup or restore works on the store file while the
    // window is open.
    m_dm.CloseDataStore();

    makeChoicePage();
    makeBackupPage();
    makeRestorePage();
    makeDonePage();

    // Each setTabOrder chains one pair, so the array's order is the tab order: first the fields of
    // every page, then the wizard buttons.
    QWidget* order[] = {m_backupChoice, m_restoreChoice, m_destination, m_destinationButton,
                        m_password,     m_confirm,       m_source,      m_sourceButton,
                        HelpButton(),   BackButton(),    NextButton(),  CancelButton()};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(600, 360);
    m_backupChoice->setFocus();
}

TBackUpForm::~TBackUpForm()
{
    // Reached only when done never reopened the store.
    if (!m_reopened) {
        try {
            m_dm.OpenDataStore();
        } catch (const std::exception&) {
            // the window is gone; the main window reports books it cannot open
        }
    }
}

void TBackUpForm::makeChoicePage()
{
    m_ch1 = makePage("ch1", tr("What would you like to do?"));
    const auto choices = addChoices(m_ch1, {{tr("Backup"), "BackupChoice"}, {tr("Restore"), "RestoreChoice"}});
    m_backupChoice = choices[0];
    m_restoreChoice = choices[1];
    pageLayout(m_ch1)->addStretch(1);
}

void TBackUpForm::makeBackupPage()
{
    m_ch2 = makePage("ch2", tr("Please Select Destination File :"));
    m_destination = fileRow(m_ch2, "Destination", tr("Destination File"), &m_destinationButton);
    connect(m_destinationButton, &QPushButton::clicked, this, &TBackUpForm::chooseDestination);

    auto* note = new QLabel(tr("The backup is locked with this password. Keep it safe: the backup can not be "
                               "restored without it."),
                            m_ch2);
    note->setObjectName("PageText");
    note->setWordWrap(true);
    pageLayout(m_ch2)->addSpacing(10);
    pageLayout(m_ch2)->addWidget(note);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(10);
    form->addRow(tr("Password :"), m_password = passwordEdit("PasswordEdit", tr("Password"), m_ch2));
    form->addRow(tr("Confirm :"), m_confirm = passwordEdit("ConfirmEdit", tr("Confirm Password"), m_ch2));
    pageLayout(m_ch2)->addLayout(form);
    pageLayout(m_ch2)->addStretch(1);
}

void TBackUpForm::makeRestorePage()
{
    m_ch3 = makePage("ch3", tr("Please Select Source File :"),
                     tr("The books of the backup take the place of the present books."));
    m_source = fileRow(m_ch3, "Source", tr("Source File"), &m_sourceButton);
    connect(m_sourceButton, &QPushButton::clicked, this, &TBackUpForm::chooseSource);
    pageLayout(m_ch3)->addStretch(1);
}

void TBackUpForm::makeDonePage()
{
    m_fn = makePage("fn", tr("Backup / Restore Done"));
    // The page's child named PageHeading is reused, so showDone's text replaces the heading.
    m_outcome = m_fn->findChild<QLabel*>("PageHeading");
    m_donePicture = new QLabel(m_fn);
    m_donePicture->setObjectName("DonePicture");
    m_donePicture->setPixmap(Picture("done.png"));
    pageLayout(m_fn)->addSpacing(10);
    pageLayout(m_fn)->addWidget(m_donePicture, 0, Qt::AlignLeft);
    pageLayout(m_fn)->addStretch(1);
}

QString TBackUpForm::outcomeText() const
{
    return m_outcome->text();
}

void TBackUpForm::chooseDestination()
{
    QString file = Messages().saveFileName(tr("Backup To..."), folderOf(m_destination->text()),
                                           tr("Haverlet Backup (*.hvbk)"));
    // A cancelled dialog leaves the destination unchanged.
    if (file.isEmpty())
        return;
    // The folder is remembered even when the overwrite question below is declined.
    RememberExportFolder(file);
    // A name typed without a suffix gets BackupFormat::Suffix; a name with any suffix is kept as
    // typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += "." + BackupFormat::Suffix;
    // A refused overwrite keeps the previous destination.
    if (AskToWriteFile(file))
        m_destination->setText(QDir::toNativeSeparators(file));
}

void TBackUpForm::chooseSource()
{
    const QString file = Messages().openFileName(tr("Restore From..."), folderOf(m_source->text()),
                                                 tr("Haverlet Backup (*.hvbk)"));
    if (file.isEmpty())
        return;
    RememberExportFolder(file);
    m_source->setText(QDir::toNativeSeparators(file));
}

void TBackUpForm::startRestoreOf(const QString& file)
{
    m_restoreChoice->setChecked(true);
    // Set here because the ch1 step of NextButtonClick, which normally sets it, is skipped; Back
    // from fn relies on it to return to ch3.
    m_restoreChosen = true;
    m_source->setText(QDir::toNativeSeparators(file));
    showPage(m_ch3);
    m_source->setFocus();
}

void TBackUpForm::NextButtonClick()
{
    QWidget* page = currentPage();
    if (page == m_ch1) {
        // Remembered so that Back from fn returns to the page that led there.
        m_restoreChosen = m_restoreChoice->isChecked();
        showPage(m_restoreChosen ? m_ch3 : m_ch2);
    } else if (page == m_ch2) {
        MakeBackup();
    } else if (page == m_ch3) {
        MakeRestore();
    } else {
        // Only fn is left: Next there, made Finish by showDone, closes the window.
        accept();
    }
}

void TBackUpForm::BackButtonClick()
{
    if (currentPage() == m_fn) {
        // setFinish(false) undoes the Finish that showDone set.
        showPage(m_restoreChosen ? m_ch3 : m_ch2);
        setFinish(false);
    } else {
        // From ch2 or ch3, and on ch1 itself, Back goes to ch1.
        showPage(m_ch1);
    }
}

void TBackUpForm::MakeBackup()
{
    // The file work gets forward slashes, while CheckBackupRequest gets the text as shown.
    const QString file = QDir::fromNativeSeparators(m_destination->text());
    BackupManifest made;
    try {
        CheckBackupRequest(m_destination->text(), m_password->text(), m_confirm->text());
        // The busy cursor lives only inside the try, so it is gone before any catch shows a
        // message.
        BusyCursor busy;
        made = CreateBackup(m_dm.storeFile(), file, m_password->text());
    } catch (const Refusal& e) {
        // A refusal or a backup error is shown as information and a store error as an error; each
        // returns and stays on ch2 with the entries kept.
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return;
    } catch (const BackupError& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    // What was done, so the landlord knows what the file holds.
    showDone(tr("The books are backed up to %1 (%2): %3.")
                 .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                      QLocale().formattedDataSize(QFileInfo(file).size()), made.counts()),
             true);
}

void TBackUpForm::MakeRestore()
{
    RestoreResult result;
    try {
        // The password and confirmation callbacks run while this busy cursor is in force, so each
        // lifts the override cursor for its question and sets the wait cursor again afterwards.
        BusyCursor busy;
        // The window keeps the books closed meanwhile; books that hold
        // anything are replaced only when the question says so.
        result = Books::RestoreBooks(
            m_dm.storeFile(), QDir::fromNativeSeparators(m_source->text()),
            [this](int attempt) { return askPassword(attempt); },
            [this](const BackupManifest&, const BackupManifest& backup) { return confirmReplace(backup); });
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    switch (result.outcome) {
    case RestoreOutcome::Restored:
        // Lets reopenStore report a failed open even when the books were closed at the start.
        m_restored = true;
        showDone(tr("The books of the backup of %1 are restored (%2).")
                     .arg(DateText::shown(result.manifest.created.toLocalTime().date()), result.manifest.counts()),
                 true);
        break;
    case RestoreOutcome::Declined: m_source->setFocus(); break; // nothing changed: the source may be chosen again
    case RestoreOutcome::Cancelled:
    case RestoreOutcome::WrongPassword:
        // A cancelled prompt and a wrong password get the same text, which points to Back; Back
        // returns to ch3 because m_restoreChosen is set.
        RollBackRestore(
            tr("The restoration process has failed. \nYou may press the back button to try your password again."));
        break;
    // Any other outcome adds the restore's own message after the failure line.
    default: RollBackRestore(tr("The restoration process has failed. \n%1").arg(result.message)); break;
    }
}

bool TBackUpForm::confirmReplace(const BackupManifest& backup)
{
    // With a count taken by the constructor, today's books are named with their tenants; otherwise
    // without. The backup's manifest gives its own date and tenants.
    const QString present = m_currentTenants
        ? tr("the books of today (%1)").arg(Books::TenantCount(int(*m_currentTenants)))
        : tr("the books of today");
    // The restore and set calls are paired, so the override cursor stack is left as RestoreBooks
    // had it.
    QGuiApplication::restoreOverrideCursor();
    const bool yes = ShowMsgDlg(tr("Replace %1 with the backup of %2 (%3)?")
                                    .arg(present, DateText::shown(backup.created.toLocalTime().date()),
                                         Books::TenantCount(int(backup.tenants))),
                                MsgKind::Confirmation, MsgButtons::YesNo)
        == mrYes;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Only Yes lets the books be replaced.
    return yes;
}

std::optional<QString> TBackUpForm::askPassword(int attempt)
{
    // The password that opened the lock this run may well be the backup's.
    const bool unlockTriedFirst = !m_dm.unlockPassword().isEmpty();
    // The unlock password is tried first, without asking.
    if (attempt == 0 && unlockTriedFirst)
        return m_dm.unlockPassword();
    // A password the landlord typed that did not open the backup: said so
    // before asking again.
    if (attempt > (unlockTriedFirst ? 1 : 0)) {
        // With an unlock password, attempt 0 is silent, attempt 1 asks without a warning and
        // attempt 2 on warns first; without one, attempt 0 asks plainly and attempt 1 on warns.
        QGuiApplication::restoreOverrideCursor();
        ShowMsgDlg(tr("The password does not open this backup. Please enter it again."), MsgKind::Information,
                   MsgButtons::Ok);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The arrow while the user answers; the hourglass again while the restore goes on.
    QGuiApplication::restoreOverrideCursor();
    // What the dialog returns, nullopt included, goes back unchanged to the restore.
    std::optional<QString> answer = Messages().inputPassword(tr("Password Required"),
                                                             tr("Enter the backup's password"));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return answer;
}

void TBackUpForm::RollBackRestore(const QString& text)
{
    showDone(text, false);
}

void TBackUpForm::showDone(const QString& text, bool success)
{
    m_outcome->setText(text);
    // The done picture shows only on success; a failure shows the text alone.
    m_donePicture->setVisible(success);
    showPage(m_fn);
    // Next becomes Finish; BackButtonClick undoes this when it leaves fn.
    setFinish(true);
}

void TBackUpForm::done(int result)
{
    // Reopens before closing, on accept and reject alike.
    reopenStore();
    TWizardFrame::done(result);
}

void TBackUpForm::reopenStore()
{
    // Guards the single reopen shared by done and the destructor.
    if (m_reopened)
        return;
    // Set before the attempt, so the destructor never retries a failed open.
    m_reopened = true;
    try {
        // Restored books were brought up to date as at start-up by the restore.
        m_dm.OpenDataStore();
    } catch (const std::exception& e) {
        // Books that could not be opened before need not be reported again.
        if (m_wasOpen || m_restored)
            Messages().showError(QString::fromUtf8(e.what()));
    }
}
