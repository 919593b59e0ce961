#include "TCategoryForm.h"

#include "BookForms.h"
#include "app/TDM.h"
#include "app/actions/ExpenseActions.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TextBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

TCategoryForm::TCategoryForm(TDM& dm, QWidget* parent) : TForm(tr("Categories"), parent), m_dm(dm)
{
    setObjectName("CategoryForm");
    QWidget* body = this->body();
    m_list = new QListWidget(body);
    m_list->setObjectName("CategoryList");
    m_list->setAccessibleName(tr("Categories"));
    m_list->setMinimumSize(300, 260);
    m_name = new QLineEdit(body);
    m_name->setObjectName("CategoryNameEdit");
    m_name->setAccessibleName(tr("Category Name"));
    LimitToColumn(m_name, "category", "Name", tr("Category Name"));
    m_line = new QSpinBox(body);
    m_line->setObjectName("TaxLineBox");
    m_line->setAccessibleName(tr("Line"));
    m_line->setRange(FirstTaxLine, LastTaxLine);
    m_line->setValue(LastTaxLine);
    m_line->setFixedWidth(70);

    auto* fields = new QFormLayout;
    auto* listLabel = new QLabel(tr("Ca&tegories"), body);
    listLabel->setBuddy(m_list);
    fields->addRow(listLabel);
    fields->addRow(m_list);
    auto* nameLabel = new QLabel(tr("Na&me"), body);
    nameLabel->setBuddy(m_name);
    fields->addRow(nameLabel, m_name);
    auto* lineLabel = new QLabel(tr("&Line"), body);
    lineLabel->setBuddy(m_line);
    fields->addRow(lineLabel, m_line);

    m_add = new QPushButton(tr("&Add"), body);
    m_add->setObjectName("AddButton");
    m_rename = new QPushButton(tr("Re&name"), body);
    m_rename->setObjectName("RenameButton");
    m_close = new QPushButton(tr("&Close"), body);
    m_close->setObjectName("CloseButton");
    LayOutBookForm(body, fields, {m_add, m_rename, m_close});

    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showSelected(); });
    connect(m_add, &QPushButton::clicked, this, [this] { save(true); });
    connect(m_rename, &QPushButton::clicked, this, [this] { save(false); });
    connect(m_close, &QPushButton::clicked, this, &TCategoryForm::reject);
    reload(0);
}

void TCategoryForm::reload(qint64 selected)
{
    m_list->clear();
    if (!m_dm.isOpen())
        return;
    for (const CategoryRow& c : Categories(m_dm.store())) {
        auto* item = new QListWidgetItem(tr("%1 (line %2)").arg(c.Name, QString::number(c.TaxLine)), m_list);
        item->setData(Qt::UserRole, c.xNo);
        if (c.xNo == selected)
            m_list->setCurrentItem(item);
    }
    if (!m_list->currentItem() && m_list->count())
        m_list->setCurrentRow(0);
}

qint64 TCategoryForm::selectedCategory() const
{
    return m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toLongLong() : 0;
}

void TCategoryForm::showSelected()
{
    if (const std::optional<CategoryRow> row = FindCategory(m_dm.store(), selectedCategory())) {
        m_name->setText(row->Name);
        m_line->setValue(row->TaxLine);
    }
}

void TCategoryForm::save(bool asNew)
{
    CategoryRow row{asNew ? 0 : selectedCategory(), m_name->text(), m_line->value()};
    if (!asNew && !row.xNo)
        return;
    CategoryRow stored;
    if (Perform(m_dm, [&](Store& store) { stored = Books::SaveCategory(store, row); }))
        reload(stored.xNo);
    else
        m_name->setFocus();
}
