#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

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
// The reminder question: a drop-down of `questions` that also takes typed text.
QComboBox* QuestionBox(const QString& objectName, const QString& caption, const QStringList& questions,
                       QWidget* parent);
// "Enable Protection": ticked is "Yes", unticked "No".
QCheckBox* ProtectionTick(QWidget* parent);
QString YesNoOf(const QCheckBox* tick);
// A form of caption : field rows, captions to the left.
QFormLayout* SettingsForm();
