#include "ListFormat.h"

#include "app/ReadModel.h"
#include "ledger/Money.h"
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

void ShowColumns(QTableView* view, ReadModel* rows, std::initializer_list<ListColumn> columns, bool inOrder)
{
    int place = 0;
    for (const ListColumn& shown : columns) {
        const int c = rows->column(shown.column);
        rows->setHeaderData(c, Qt::Horizontal, shown.caption);
        view->setColumnWidth(c, shown.width);
        if (inOrder)
            view->horizontalHeader()->moveSection(view->horizontalHeader()->visualIndex(c), place++);
    }
}
