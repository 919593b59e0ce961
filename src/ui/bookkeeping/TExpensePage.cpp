/*
 * Shows every stored expense in a table that reload builds from ExpensesOf over the widest date
 * range. A Property column appears only when the books hold more than one property. Each cell
 * carries its expense's xNo in UserRole. selectedExpense reads it from the first column, and Add,
 * Edit, Remove and Open Receipt act on it. reload runs after each modal window and whenever TDM
 * reports a change to the tables the page reads, and it keeps the selected expense or else selects
 * the last row.
 */
#include "TExpensePage.h"

#include "TCategoryForm.h"
#include "TExpenseForm.h"
#include "app/TDM.h"
#include "app/actions/ExpenseActions.h"
#include "ledger/common/StoredWords.h"
#include "ledger/properties/Properties.h"
#include "reports/ReportDocument.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"

#include <QFileInfo>
#include <QTableWidget>
#include <QUrl>

TExpensePage::TExpensePage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Expenses"), tr("What you paid out, by category, with its receipt"), parent), m_main(main)
{
    m_table = new QTableWidget(0, 0);
    m_table->setWordWrap(false);
    setList(m_table); // one row chosen at a time, read only, as every list page
    // The row action opens the same edit as the Edit button.
    setRowAction([this] { EditButtonClick(); });
    addButton(tr("&Add"), "AddButton", [this] { AddButtonClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditButtonClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveButtonClick(); });
    addButton(tr("&Open Receipt"), "ReceiptButton", [this] { ReceiptButtonClick(); });
    addButton(tr("Ca&tegories..."), "CategoriesButton", [this] {
        TCategoryForm window(m_main.dm(), &m_main);
        RunModal(window);
        reload(); // a renamed category shows under its new name
    });
    // The list follows the books, also what another desk or program wrote.
    connect(&main.dm(), &TDM::tablesChanged, this, [this](const QSet<QString>& tables) {
        if (TDM::touches(tables, PageReads::Expenses))
            reload();
    });
    reload();
}

void TExpensePage::reload()
{
    // With the books closed, the table keeps what it showed.
    if (!m_main.dm().isOpen())
        return;
    // The selection is read before the rows are rebuilt, so the same expense can be selected again
    // afterwards.
    const qint64 selected = selectedExpense();
    Store& store = m_main.dm().store();
    // The range from 1 January of year 1 to 31 December 9999 takes in every date.
    const std::vector<ExpenseRow> rows = ExpensesOf(store, QDate(1, 1, 1), QDate(9999, 12, 31));
    // The property column says nothing while there is one property: it is
    // then no column at all, not even for a screen reader.
    const bool properties = PropertyCount(store) > 1;
    QStringList captions = {tr("No"), tr("Date"), tr("Payee"), tr("Category"), tr("Amount"), tr("Note"), tr("Receipt")};
    // Property goes in at index 3, between Payee and Category; each row's cells below are shifted
    // the same way.
    if (properties)
        captions.insert(3, tr("Property"));
    m_table->setColumnCount(int(captions.size()));
    m_table->setHorizontalHeaderLabels(captions);
    m_table->setRowCount(int(rows.size()));
    // The default is the last row, for example row 4 of 5. It is replaced by the row of the
    // previously selected xNo when that expense is still there.
    int current = rows.empty() ? -1 : int(rows.size()) - 1;
    for (int r = 0; r < int(rows.size()); ++r) {
        const ExpenseRow& e = rows[r];
        const std::optional<CategoryRow> category = FindCategory(store, e.CategoryNo);
        QStringList cells = {QString::number(e.xNo),
                             ReportDate(e.xDate),
                             e.Payee,
                             category ? StoredWords::shown(category->Name) : QString(),
                             FormatMoney(e.Amount),
                             e.xNote,
                             e.Receipt};
        if (properties)
            cells.insert(3, PropertyName(store, e.PropertyNo));
        // The Amount column is index 4 without the Property column and 5 with it.
        const int amount = properties ? 5 : 4;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 0 || c == amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(Qt::UserRole, e.xNo);
            m_table->setItem(r, c, item);
        }
        if (e.xNo == selected)
            current = r;
    }
    m_table->resizeColumnsToContents();
    if (current >= 0)
        m_table->selectRow(current);
}

qint64 TExpensePage::selectedExpense() const
{
    // Returns 0 when no row is current, which every button treats as nothing chosen.
    const QTableWidgetItem* item = m_table->currentRow() >= 0 ? m_table->item(m_table->currentRow(), 0) : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void TExpensePage::AddButtonClick()
{
    TExpenseForm window(m_main.dm(), &m_main);
    RunModal(window);
    reload();
}

void TExpensePage::EditButtonClick()
{
    if (const qint64 xNo = selectedExpense()) {
        TExpenseForm window(m_main.dm(), &m_main, xNo);
        RunModal(window);
        reload();
    }
}

void TExpensePage::RemoveButtonClick()
{
    const qint64 xNo = selectedExpense();
    // No selection, or any answer but yes, keeps the expense.
    if (!xNo || !AskDelete(tr("Are you sure you want to delete this expense?"), tr("Expense %1").arg(xNo)))
        return;
    // The table is read again whatever Perform reports.
    Perform(m_main.dm(), [&](Store& store) { Books::RemoveExpense(store, xNo); });
    reload();
}

void TExpensePage::ReceiptButtonClick()
{
    const qint64 xNo = selectedExpense();
    if (!xNo) {
        ShowMsgDlg(tr("Choose the expense whose receipt you want to see."), MsgKind::Information, MsgButtons::Ok);
        return;
    }
    // An empty path means the expense has no receipt stored.
    const QString file = Books::ReceiptPath(m_main.dm().store(), xNo);
    if (file.isEmpty()) {
        ShowMsgDlg(tr("Expense %1 has no receipt.").arg(xNo), MsgKind::Information, MsgButtons::Ok);
        return;
    }
    // A receipt path without a file behind it gets its own message naming that path.
    if (!QFileInfo::exists(file)) {
        ShowMsgDlg(tr("The receipt of expense %1 is missing: %2 is not there.").arg(QString::number(xNo), file),
                   MsgKind::Information, MsgButtons::Ok);
        return;
    }
    // openUrl returning false means no program on the desktop took the file.
    if (!Messages().openUrl(QUrl::fromLocalFile(file)))
        ShowMsgDlg(tr("No program on this desktop opens %1.").arg(file), MsgKind::Information, MsgButtons::Ok);
}
