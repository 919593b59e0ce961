#pragma once

class QString;
class QTableView;
class QVariant;

// The current row of a list over a shared data-module list.

// Selects `row` (the last row when the list is shorter), on the first column
// shown, fetching the rows up to it. Does nothing on an empty list.
void SelectListRow(QTableView* view, int row);
// Keeps the selection on the same row when the list is re-read, so that after
// a removal the next row is selected; starts on the first row.
void KeepRowOnReread(QTableView* view);
// The value in `column` of the selected row of a list over a data-module list
// (a ReadModel); an empty value when nothing is selected.
QVariant SelectedValue(const QTableView* view, const QString& column);
