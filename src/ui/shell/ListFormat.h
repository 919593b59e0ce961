#pragma once

#include <initializer_list>

class QAbstractItemView;
class QTableView;
class ReadModel;

// The columns of a list over a stored table show their values as the windows
// do everywhere: money with two decimals and the currency symbol, aligned to
// the right; dates (stored as ISO text) as the reports print them, 03/15/2024.
void ShowMoneyColumn(QAbstractItemView* list, int column);
void ShowDateColumn(QAbstractItemView* list, int column);

// A column of a list page: the list's column, its caption and its width.
struct ListColumn
{
    const char* column;
    const char* caption;
    int width;
};
// Names and sizes the columns of `view` over the data-module list `rows`; with
// `inOrder` they are also shown in the order given, before the others.
void ShowColumns(QTableView* view, ReadModel* rows, std::initializer_list<ListColumn> columns, bool inOrder = false);
