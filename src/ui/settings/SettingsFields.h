#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;
struct UserRow;
struct UserSecrets;

// The fields the settings window and the first-run wizard both show.

// A one-line edit as wide as its column allows: `table`.`column` gives the
// most characters it takes. The caption names it for screen readers.
QLineEdit* SettingEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                       int width, QWidget* parent);
// A box for a secret that is never shown again once stored (the passwords
// and the answer are kept as hashes, the SMTP password in the secret store).
// It starts empty, saying "Kept, not shown" while one is stored: what is
// typed replaces the stored one, and a box emptied after typing removes it.
QLineEdit* SecretEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                      int width, QWidget* parent);
// Empties the box for the stored state: whether a secret is kept.
void ShowSecretKept(QLineEdit* edit, bool kept);
// What was typed into the box since ShowSecretKept; nullopt keeps the stored one.
std::optional<QString> EnteredSecret(const QLineEdit* edit);

// The password lock's fields, which the settings window's Protection page and
// the first-run wizard's protection step both show.
struct ProtectionFields
{
    QCheckBox* protect = nullptr; // "Enable Protection"
    // The secrets: shown as kept or not, never as stored.
    QLineEdit* password = nullptr;
    QLineEdit* backupPassword = nullptr;
    // The reminder: a question, chosen or typed, and its answer (a secret too).
    QComboBox* question = nullptr;
    QLineEdit* answer = nullptr;

    // Where the tick goes: before the passwords (the first-run step is about
    // it) or after the reminder.
    enum class Tick { First, Last };
    // Adds the rows to `form`; a `reminderHeading` heads the reminder's rows.
    static ProtectionFields addTo(QFormLayout* form, QWidget* page, Tick tick, const QString& reminderHeading = {});

    void show(const UserRow& stored) const;
    // `row` with the tick and the question as entered.
    void enterInto(UserRow& row) const;
    UserSecrets enteredSecrets() const;
};
// A form of caption : field rows, captions to the left.
QFormLayout* SettingsForm();

// The choices of the place, which the settings window's Place page and the
// first-run wizard both show: the desk's region (first item: none chosen)
// and language (first item: the system's), and the books' currency (first
// item: none named, the region's).
QComboBox* RegionBox(QWidget* parent);
QComboBox* LanguageBox(QWidget* parent);
QComboBox* CurrencyBox(QWidget* parent);
// Names the first items by what they stand for under the other choices: the
// region the language leads to where none is chosen, that region's currency.
void NameUnchosenPlace(QComboBox* region, QComboBox* language, QComboBox* currency);
// The region the boxes put in force (RegionInForce).
QLocale RegionChosenIn(const QComboBox* region, const QComboBox* language);
// Selects the item of `box` whose data is `value`, else the first.
void SelectData(QComboBox* box, const QString& value);

// The folder of the desk's preferences for books kept in <home>/Data/.
QString DeskFolderOf(const QString& storeFile);
