#pragma once
#include <functional>

class QAbstractItemModel;
class QComboBox;
class QString;
class QTableView;

// What the look-up drop-downs share (the tenant and the bill-type pickers).

// Gives `box` a table as its list: whole rows chosen, no grid, no row
// numbers, the last column stretched. Returns the table (object name `name`).
QTableView* MakeLookupTable(QComboBox* box, const QString& name);

// Makes `box` a typing box over `model`: typing completes a listed code
// (column `column`) of the same letter case, and Enter takes the text as it
// stands and runs `enter` (the box would otherwise look for an item of any
// letter case).
void TypeCodesExactly(QComboBox* box, QAbstractItemModel* model, int column, const std::function<void()>& enter);
