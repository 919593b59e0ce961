/*
 * Manages expense categories in one window: a list, a name box and a tax line box. Either the US
 * line spin box or the German line combo is shown, depending on AnlageVInForce. Selecting a list
 * row copies that category into the boxes. Add and Rename build a CategoryRow from the boxes, save
 * it through Perform, then reload and reselect the stored row by its xNo. Each list item carries
 * its category's xNo in UserRole, and 0 means nothing selected.
 */
#include "TCategoryForm.h"

#include "BookForms.h"
#include "app/TDM.h"
#include "app/actions/ExpenseActions.h"
#include "ledger/reports/IncomeStatement.h"
#include "store/TaxForms.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TextBox.h"

#include <QComboBox>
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
    // A new category starts on the last US line.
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
    m_germanLine = new QComboBox(body);
    m_germanLine->setObjectName("AnlageVLineBox");
    m_germanLine->setAccessibleName(tr("Line"));
    for (int line = AnlageV::FirstLine; line <= AnlageV::LastLine; ++line)
        m_germanLine->addItem(AnlageVLineCaption(line), line);
    // The German box starts on the OtherCosts line.
    m_germanLine->setCurrentIndex(m_germanLine->findData(int(AnlageV::OtherCosts)));
    const bool german = AnlageVInForce();
    // Both line boxes exist, but only one is shown and labelled. The hidden one is still filled by
    // showSelected and read by save.
    QWidget* line = german ? static_cast<QWidget*>(m_germanLine) : m_line;
    (german ? static_cast<QWidget*>(m_line) : m_germanLine)->hide();
    auto* lineLabel = new QLabel(tr("&Line"), body);
    lineLabel->setBuddy(line);
    fields->addRow(lineLabel, line);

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
    // No category has xNo 0, so the first row becomes current.
    reload(0);
}

void TCategoryForm::reload(qint64 selected)
{
    // Each setCurrentItem or setCurrentRow below fires currentRowChanged and so copies that
    // category into the boxes.
    m_list->clear();
    if (!m_dm.isOpen())
        return;
    for (const CategoryRow& c : Categories(m_dm.store())) {
        auto* item = new QListWidgetItem(CategoryCaption(c), m_list);
        item->setData(Qt::UserRole, c.xNo);
        if (c.xNo == selected)
            m_list->setCurrentItem(item);
    }
    // When the wanted xNo is gone, or is 0, the first row is taken. An empty list leaves no
    // current item, and the boxes keep their text.
    if (!m_list->currentItem() && m_list->count())
        m_list->setCurrentRow(0);
}

qint64 TCategoryForm::selectedCategory() const
{
    // Returns 0 when no row is current, which FindCategory and save treat as nothing selected.
    return m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toLongLong() : 0;
}

void TCategoryForm::showSelected()
{
    if (const std::optional<CategoryRow> row = FindCategory(m_dm.store(), selectedCategory())) {
        m_name->setText(row->Name);
        m_line->setValue(row->TaxLine);
        // A stored German line of 0 falls back to the German line that LineOfScheduleE maps the US
        // line to.
        m_germanLine->setCurrentIndex(
            m_germanLine->findData(row->AnlageVLine ? row->AnlageVLine : AnlageV::LineOfScheduleE(row->TaxLine)));
    }
}

void TCategoryForm::save(bool asNew)
{
    // Add passes xNo 0 so the save makes a new row; Rename passes the selected category's xNo.
    CategoryRow row{asNew ? 0 : selectedCategory(), m_name->text(), m_line->value()};
    // Rename with nothing selected does nothing.
    if (!asNew && !row.xNo)
        return;
    // The line of the form in force is the one chosen; the other form's line
    // stays as stored (a new category's follows its US line).
    const std::optional<CategoryRow> before = asNew ? std::nullopt : FindCategory(m_dm.store(), row.xNo);
    // Under the German form, the US line is kept as stored (LastTaxLine for a new category) and
    // the German line comes from the combo.
    if (AnlageVInForce()) {
        row.TaxLine = before ? before->TaxLine : LastTaxLine;
        row.AnlageVLine = m_germanLine->currentData().toInt();
    } else if (before && before->TaxLine == row.TaxLine) {
        row.AnlageVLine = before->AnlageVLine;
    }
    CategoryRow stored;
    // On success the list is read again with the saved row selected; on failure the boxes stay as
    // typed and focus returns to the name.
    if (Perform(m_dm, [&](Store& store) { stored = Books::SaveCategory(store, row); }).done())
        reload(stored.xNo);
    else
        m_name->setFocus();
}
