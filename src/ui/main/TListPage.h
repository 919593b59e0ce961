#pragma once
#include <QFrame>
#include <functional>

class QAbstractItemView;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A list page of the main window: a heading with a line under it, the list,
// and a row of buttons ending with "&Back", which returns to the home page.
// The list is read-only, one row selected at a time; a data module list
// shown here reads all its rows (ReadModel::setWholeList), unless the page
// asks for its rows to be fetched as the list scrolls to them.
//
//     auto* page = new TListPage("Bill Issuer", "Add, Edit and Remove your Bill Issuer");
//     auto* grid = new QTableView;
//     grid->setModel(dm.ownList(Lists::BillIssuers(), page));
//     page->setList(grid);
//     page->addButton("&Add", "AddButton", [&] { ... });
//     main.showPage("billissuer", [&] { return page; });
class TListPage : public QFrame
{
    Q_OBJECT
public:
    TListPage(const QString& heading, const QString& subheading, QWidget* parent = nullptr);

    // A list fetched as it scrolls still reaches its last row by Ctrl+End
    // (the rest is fetched then).
    void setList(QAbstractItemView* list, bool wholeList = true);
    // What a double click or Enter on a row does (the page's "&Edit").
    void setRowAction(const std::function<void()>& action);
    QAbstractItemView* list() const { return m_list; }
    // A button left of "&Back", in the order added.
    QPushButton* addButton(const QString& text, const QString& objectName, const std::function<void()>& onClick);
    QPushButton* BackButton() const { return m_back; }
    // Room above the list for a page's own controls (a period, a search box).
    QVBoxLayout* topLayout() const { return m_top; }

    // Puts the page's tab order back in layout order (moving the page into
    // a window rebuilds it in the order its controls were made).
    void keepTabOrder();

signals:
    void backRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_heading;
    QVBoxLayout* m_layout;
    QVBoxLayout* m_top;
    QHBoxLayout* m_buttons;
    QAbstractItemView* m_list = nullptr;
    QPushButton* m_back;
    std::function<void()> m_rowAction;
};
