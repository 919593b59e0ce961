#include "ListFormat.h"

#include "app/ReadModel.h"
#include "ledger/common/Money.h"
#include "reports/ReportDocument.h"

#include <QAbstractItemView>
#include <QDate>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

class MoneyCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return value.isNull() ? QString() : FormatMoney(value.toDouble());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

class DateCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        const QDate date = value.typeId() == QMetaType::QDate
            ? value.toDate()
            : QDate::fromString(value.toString().left(10), Qt::ISODate);
        return date.isValid() ? ReportDate(date) : value.toString();
    }
};

} // namespace

void ShowMoneyColumn(QAbstractItemView* list, int column)
{
    list->setItemDelegateForColumn(column, new MoneyCell(list));
}

void ShowDateColumn(QAbstractItemView* list, int column)
{
    list->setItemDelegateForColumn(column, new DateCell(list));
}

void ShowListColumns(QTableView* view, std::initializer_list<ListColumn> columns)
{
    auto* list = qobject_cast<ReadModel*>(view->model());
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < list->columnCount(); ++c)
        view->setColumnHidden(c, true);
    int position = 0;
    for (const ListColumn& shown : columns) {
        const int c = list->column(shown.column);
        list->setHeaderData(c, Qt::Horizontal, shown.caption);
        view->setColumnHidden(c, false);
        view->setColumnWidth(c, shown.width);
        header->moveSection(header->visualIndex(c), position++);
        if (shown.kind == ListColumn::Money)
            ShowMoneyColumn(view, c);
        else if (shown.kind == ListColumn::Date)
            ShowDateColumn(view, c);
    }
}
