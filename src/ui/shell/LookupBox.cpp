/*
 * Turns a combo box into a look-up picker with a table view as its drop-down. The box can also be
 * made an editable line that completes codes in the exact letter case and runs the caller's own
 * Enter handler.
 */
#include "LookupBox.h"

#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

QTableView* MakeLookupTable(QComboBox* box, const QString& name)
{
    auto* table = new QTableView(box);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setWordWrap(false);
    // Each row is one font line plus 4 pixels, so the twelve visible items stay compact.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setStretchLastSection(true);
    box->setView(table);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setMaxVisibleItems(12);
    return table;
}

void TypeCodesExactly(QComboBox* box, QAbstractItemModel* model, int column, const std::function<void()>& enter)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(model, box);
    completer->setCompletionColumn(column);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    box->setCompleter(completer);
    // Removing every connection from the line's returnPressed to the box stops the box from
    // matching the text to an item; the caller's handler then alone answers Enter.
    QObject::disconnect(box->lineEdit(), SIGNAL(returnPressed()), box, nullptr);
    QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, box, enter);
}
