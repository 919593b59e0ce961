/*
 * Gives item-view columns delegates that show stored amounts, dates, stored words and late fees as
 * the windows display them. When the model is a ReadModel, setShownText gives screen readers the
 * same text. ShowListColumns drives this from a column list: it limits the model to the named
 * columns, sets captions and widths, then picks a delegate by kind. Each delegate is parented to
 * the view, so it lives as long as the view.
 */
#include "ListFormat.h"

#include "app/ReadModel.h"
#include "ledger/common/Money.h"
#include "ledger/common/StoredWords.h"
#include "reports/ReportDocument.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace {

// Declared ahead of time because MoneyCell calls it before it is defined.
QString moneyShown(const QVariant& value);

class MoneyCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override { return moneyShown(value); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Amounts are right-aligned so that their digits line up.
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

QString moneyShown(const QVariant& value)
{
    // A null cell shows as empty, not as a zero amount.
    return value.isNull() ? QString() : FormatMoney(Money::fromStored(value));
}

QString dateShown(const QVariant& value)
{
    // A value that is not a QDate is read by its first ten characters as ISO, so YYYY-MM-DD with a
    // time after it still gives the day. Text that cannot be read that way is shown as it stands.
    const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                          : QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? ReportDate(date) : value.toString();
}

class DateCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override { return dateShown(value); }
};

// A screen reader reads a cell of a window's list as the window shows it.
void readAsShown(QAbstractItemView* list, int column, const std::function<QString(const QVariant&)>& shown)
{
    // A model that is not a ReadModel gets only the delegate.
    if (auto* rows = qobject_cast<ReadModel*>(list->model()))
        rows->setShownText(column, [shown](int, const QVariant& value) { return shown(value); });
}

class WordCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return StoredWordShown(value.toString());
    }
};

class LateFeeCell : public MoneyCell
{
public:
    LateFeeCell(int pctColumn, QObject* parent) : MoneyCell(parent), m_pctColumn(pctColumn) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        MoneyCell::initStyleOption(option, index);
        // Replaces the text the base class set, but keeps MoneyCell's right alignment.
        option->text = LateFeeText(index, m_pctColumn);
    }

private:
    int m_pctColumn;
};

} // namespace

QString LateFeeText(const QModelIndex& fee, int pctColumn)
{
    const QVariant value = fee.data();
    if (value.isNull())
        return {};
    // The sibling column must read exactly "Yes" for a percentage. For example, 7.5 shows as "7.5
    // %": the 'g' format with 12 significant digits drops trailing zeros.
    if (fee.siblingAtColumn(pctColumn).data().toString() == "Yes")
        return QString::number(value.toDouble(), 'g', 12) + " %";
    // A fixed fee is kept in units of the currency beside the percentages.
    return FormatMoney(Money::nearest(value.toDouble()));
}

void ShowLateFeeColumn(QAbstractItemView* list, int column, int pctColumn)
{
    list->setItemDelegateForColumn(column, new LateFeeCell(pctColumn, list));
    if (auto* rows = qobject_cast<ReadModel*>(list->model()))
        rows->setShownText(column, [rows, column, pctColumn](int row, const QVariant&) {
            return LateFeeText(rows->index(row, column), pctColumn);
        });
}

void FitColumnsToContents(QTableView* view)
{
    const auto fit = [view] {
        for (int c = 0; c < view->horizontalHeader()->count(); ++c)
            if (!view->isColumnHidden(c))
                view->resizeColumnToContents(c);
    };
    // Refits after every model reset. Hidden columns keep their width.
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, fit);
    fit();
}

void ShowMoneyColumn(QAbstractItemView* list, int column)
{
    list->setItemDelegateForColumn(column, new MoneyCell(list));
    readAsShown(list, column, moneyShown);
}

void ShowDateColumn(QAbstractItemView* list, int column)
{
    list->setItemDelegateForColumn(column, new DateCell(list));
    readAsShown(list, column, dateShown);
}

void ShowWordColumn(QAbstractItemView* list, int column)
{
    list->setItemDelegateForColumn(column, new WordCell(list));
    readAsShown(list, column, [](const QVariant& value) { return StoredWordShown(value.toString()); });
}

QString StoredWordShown(const QString& stored)
{
    return StoredWords::shown(stored);
}

void ShowListColumns(QTableView* view, std::initializer_list<ListColumn> columns)
{
    // Unlike the single-column helpers, this needs the view's model to be a ReadModel.
    auto* list = qobject_cast<ReadModel*>(view->model());
    QStringList names;
    for (const ListColumn& shown : columns)
        names << shown.column;
    // The list's other columns are no columns of the view: not even a
    // screen reader meets them.
    list->showColumns(names);
    view->horizontalHeader()->ensurePolished(); // its bold captions are measured in bold
    for (const ListColumn& shown : columns) {
        // Each index is looked up by name after showColumns has set the model's columns.
        const int c = list->column(shown.column);
        list->setHeaderData(c, Qt::Horizontal, shown.caption);
        // At least as wide as its caption in the language in force.
        view->setColumnWidth(c, std::max(shown.width, view->horizontalHeader()->sectionSizeHint(c)));
        // Any other kind keeps the view's default delegate.
        if (shown.kind == ListColumn::Money)
            ShowMoneyColumn(view, c);
        else if (shown.kind == ListColumn::Date)
            ShowDateColumn(view, c);
        else if (shown.kind == ListColumn::Word)
            ShowWordColumn(view, c);
    }
}
