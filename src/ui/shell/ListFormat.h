#pragma once

#include <QString>
#include <initializer_list>

class QAbstractItemView;
class QModelIndex;
class QTableView;

// The columns of a list over a stored table show their values as the windows
// do everywhere: money with two decimals and the currency symbol, aligned to
// the right; dates (stored as ISO text) as the reports print them, 03/15/2024.
// Over a ReadModel, a screen reader reads them so too.
void ShowMoneyColumn(QAbstractItemView* list, int column);
void ShowDateColumn(QAbstractItemView* list, int column);
// A word the books keep in English (a payment method, a log status, how a
// tenant gets bills) shown in the language of the desk; a word the
// translation does not know is shown as stored.
void ShowWordColumn(QAbstractItemView* list, int column);
QString StoredWordShown(const QString& stored);
// A late-fee rate: a percentage ("2 %") on a row whose `pctColumn` holds
// "Yes", an amount of money otherwise.
void ShowLateFeeColumn(QAbstractItemView* list, int column, int pctColumn);
// The text a late-fee cell shows.
QString LateFeeText(const QModelIndex& fee, int pctColumn);

// A column of a list over a shared data-module list, by its name in the list.
struct ListColumn
{
    const char* column;
    QString caption;
    int width;
    enum Kind { Text, Money, Date, Word } kind = Text;
};
// Shows these columns of the view's list (a ReadModel) in the order given,
// with their captions, widths and formats; the list's other columns are no
// columns of the view. A screen reader reads each cell as it is shown.
void ShowListColumns(QTableView* view, std::initializer_list<ListColumn> columns);
// For a short list (bill types, issuers): every time the list is read, each
// shown column takes the width of its longest value (or its caption).
void FitColumnsToContents(QTableView* view);
