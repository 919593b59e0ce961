#pragma once
#include "ui/shell/TWizardFrame.h"

#include <optional>

struct BackupManifest;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDM;

// "Backup/Restore": writes the books into a password-protected archive, or
// puts the books of such an archive in place of the present ones. Pages:
// ch1 (the choice), ch2 (destination and password), ch3 (source), fn (the
// outcome). The store is closed while the window is open, and reopened on
// every way out; after a restore, with the start-up recalculations.
class TBackUpForm : public TWizardFrame
{
    Q_OBJECT
public:
    explicit TBackUpForm(TDM& dm, QWidget* parent = nullptr);
    ~TBackUpForm() override;

    QWidget* ch1() const { return m_ch1; }
    QWidget* ch2() const { return m_ch2; }
    QWidget* ch3() const { return m_ch3; }
    QWidget* fn() const { return m_fn; }
    // The text on fn: done, or why a restore failed.
    QString outcomeText() const;
    bool restored() const { return m_restored; }

    // The restore page with `file` as the source, as when a backup file is
    // opened from the file manager; nothing is restored before Next.
    void startRestoreOf(const QString& file);

    // A failed restore: the reason on fn, Next renamed "&Finish". The files
    // were already put back by the restore itself.
    void RollBackRestore(const QString& text);

public slots:
    void done(int result) override;

protected:
    void NextButtonClick() override;
    void BackButtonClick() override;

private:
    void makeChoicePage();
    void makeBackupPage();
    void makeRestorePage();
    void makeDonePage();
    void chooseDestination();
    void chooseSource();
    void MakeBackup();
    void MakeRestore();
    std::optional<QString> askPassword(int attempt);
    void showDone(const QString& text, bool success);
    void reopenStore();
    // Before the books are replaced: the backup's date and tenants against today's books.
    bool confirmReplace(const BackupManifest& backup);

    TDM& m_dm;
    QWidget* m_ch1 = nullptr;
    QWidget* m_ch2 = nullptr;
    QWidget* m_ch3 = nullptr;
    QWidget* m_fn = nullptr;
    QRadioButton* m_backupChoice = nullptr;
    QRadioButton* m_restoreChoice = nullptr;
    QLineEdit* m_destination = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirm = nullptr;
    QLineEdit* m_source = nullptr;
    QPushButton* m_destinationButton = nullptr;
    QPushButton* m_sourceButton = nullptr;
    QLabel* m_outcome = nullptr;
    QLabel* m_donePicture = nullptr;
    bool m_wasOpen = false; // the books were open when the window was made
    bool m_restoreChosen = false;
    bool m_restored = false;
    bool m_reopened = false;
    std::optional<qint64> m_currentTenants; // the books' tenants when the window was made
};
