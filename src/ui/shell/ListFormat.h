#pragma once

class QAbstractItemView;

// The columns of a list over a stored table show their values as the windows
// do everywhere: money with two decimals and the currency symbol, aligned to
// the right; dates (stored as ISO text) as the reports print them, 03/15/2024.
void ShowMoneyColumn(QAbstractItemView* list, int column);
void ShowDateColumn(QAbstractItemView* list, int column);
