/*
 * Moves and keeps the current row of a table view over a list model, and reads a named value from
 * that row through ReadModel. KeepRowOnReread remembers the row just before a reset and hands it
 * to SelectListRow afterwards, which clamps it to the rows there are.
 */
#include "ListRows.h"

#include "app/ReadModel.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <memory>

void SelectListRow(QTableView* view, int row)
{
    QAbstractItemModel* model = view->model();
    // Rows arrive in batches, so rows are fetched until the wanted row exists or nothing is left
    // to fetch.
    while (row >= model->rowCount() && model->canFetchMore({}))
        model->fetchMore({});
    row = std::min(row, model->rowCount() - 1);
    if (row < 0)
        return;
    // logicalIndexAt(0) is -1 when no column is shown, so the current cell then falls back to
    // column 0.
    const int firstShown = view->horizontalHeader()->logicalIndexAt(0);
    view->setCurrentIndex(model->index(row, std::max(0, firstShown)));
}

void KeepRowOnReread(QTableView* view)
{
    auto kept = std::make_shared<int>(0);
    QObject::connect(view->model(), &QAbstractItemModel::modelAboutToBeReset, view, [view, kept] {
        if (view->currentIndex().isValid())
            *kept = view->currentIndex().row();
    });
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view,
                     [view, kept] { SelectListRow(view, *kept); });
    SelectListRow(view, 0);
}

QVariant SelectedValue(const QTableView* view, const QString& column)
{
    const QModelIndex current = view->currentIndex();
    auto* list = qobject_cast<const ReadModel*>(view->model());
    if (!list || list->rowCount() == 0 || !current.isValid())
        return {};
    return list->value(current.row(), column);
}
