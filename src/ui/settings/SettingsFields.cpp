#include "SettingsFields.h"

#include "store/Words.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

QLineEdit* SettingEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                       int width, QWidget* parent)
{
    QLineEdit* edit = MakeTextBox(objectName, caption, width, parent);
    LimitToColumn(edit, table, column, caption);
    return edit;
}

namespace {
const char* const Entered = "secretEntered";
} // namespace

QLineEdit* SecretEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                      int width, QWidget* parent)
{
    QLineEdit* edit = SettingEdit(objectName, caption, table, column, width, parent);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        edit->setProperty(Entered, true);
        // Emptied after typing: OK removes what is stored.
        if (text.isEmpty() && !edit->placeholderText().isEmpty())
            edit->setPlaceholderText(Words::tr("None"));
    });
    return edit;
}

void ShowSecretKept(QLineEdit* edit, bool kept)
{
    {
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    edit->setProperty(Entered, false);
    edit->setPlaceholderText(kept ? Words::tr("Kept, not shown") : QString());
    edit->setAccessibleDescription(kept ? Words::tr("Kept, not shown: type a new one to change it") : QString());
}

std::optional<QString> EnteredSecret(const QLineEdit* edit)
{
    if (!edit->property(Entered).toBool())
        return std::nullopt;
    return edit->text();
}

QComboBox* QuestionBox(const QString& objectName, const QString& caption, const QStringList& questions, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(caption);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(questions);
    box->setCurrentIndex(-1);
    // Screen readers name the typing part of the box too.
    box->lineEdit()->setAccessibleName(caption);
    LimitToColumn(box->lineEdit(), "user", "passquestion", caption);
    box->setFixedWidth(260);
    return box;
}

QCheckBox* ProtectionTick(QWidget* parent)
{
    auto* tick = new QCheckBox(Words::tr("Enable Protection"), parent);
    tick->setObjectName("EnableProtectionCheck");
    tick->setAccessibleName(Words::tr("Enable Protection"));
    return tick;
}

QString YesNoOf(const QCheckBox* tick)
{
    return tick->isChecked() ? "Yes" : "No";
}

QFormLayout* SettingsForm()
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(6);
    return form;
}
