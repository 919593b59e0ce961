#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class TDM;
class TMainForm;
class WidgetMessageService;

// The program from its start to the first window on screen: the splash, the
// long-lived windows, the data module with the start-up recalculations, then
// the password gate and the first-run gate. main() runs the event loop after.
class ProgramEntry
{
public:
    explicit ProgramEntry(const QString& storeFile);
    ~ProgramEntry();

    // Runs every step up to the event loop. A failure of the store during
    // start-up is shown with the store's message and start-up goes on.
    void start();
    // A backup file to open on the restore page once the main window is up
    // (after the password, when the books are protected). Before start().
    void restoreAtStart(const QString& backupFile) { m_backupFile = backupFile; }
    // The home folder, where a choice of books made in the first-run wizard
    // is kept for the next start (BooksLocation::keepChoice). Before start().
    void setHomeFolder(const QString& homeFolder) { m_homeFolder = homeFolder; }

    TDM& dm() const { return *m_dm; }
    TMainForm& mainForm() const { return *m_main; }
    QWidget* passwordWindow() const { return m_passwordWindow; }

private:
    void openBooks(QWidget& splash);
    // The first-run wizard moved to books on a server: they are kept as this
    // desk's books and the program starts again on them.
    void switchBooks(const QString& address);
    QString m_storeFile;
    QString m_homeFolder;
    QString m_backupFile;
    std::unique_ptr<WidgetMessageService> m_messages;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TMainForm> m_main;
    QPointer<QWidget> m_passwordWindow;
};
