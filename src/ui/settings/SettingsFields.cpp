#include "SettingsFields.h"

#include "store/Schema.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

QLineEdit* SettingEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                       int width, QWidget* parent)
{
    QLineEdit* edit = MakeTextBox(objectName, caption, width, parent);
    edit->setMaxLength(Schema::width(table, column));
    return edit;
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
    box->lineEdit()->setMaxLength(Schema::width("user", "passquestion"));
    box->setFixedWidth(260);
    return box;
}

QCheckBox* ProtectionTick(QWidget* parent)
{
    auto* tick = new QCheckBox("Enable Protection", parent);
    tick->setObjectName("EnableProtectionCheck");
    tick->setAccessibleName("Enable Protection");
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
