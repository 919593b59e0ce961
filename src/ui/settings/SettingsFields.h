#pragma once
#include <QString>
#include <QStringList>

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
// The reminder question: a drop-down of `questions` that also takes typed text.
QComboBox* QuestionBox(const QString& objectName, const QString& caption, const QStringList& questions,
                       QWidget* parent);
// "Enable Protection": ticked is "Yes", unticked "No".
QCheckBox* ProtectionTick(QWidget* parent);
QString YesNoOf(const QCheckBox* tick);
// A form of caption : field rows, captions to the left.
QFormLayout* SettingsForm();
