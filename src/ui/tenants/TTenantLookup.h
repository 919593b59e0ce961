#pragma once
#include <QComboBox>

class QTableView;
class QToolButton;
class ReadModel;
class TDM;
struct TenantRow;

// The tenant picker of every window: a drop-down of the stored tenants with
// the columns "ID", "First Name" and "Last Name", in ID order, over the data
// module's tenant lookup. With `typing` the user may also type an ID that no
// tenant has; IDs compare exactly (letter case counts).
//
// Typing finds a tenant by the whole typed beginning of its ID (inline in a
// typing box; a list-only box moves to the first such tenant). F2, or the
// search button of withSearchButton(), opens the "Lookup" dialog, which finds
// tenants by the beginning of their ID or names as one types.
//
//     m_tenant = new TTenantLookup(dm, false, page);
//     m_tenant->setObjectName("TenantBox");
//     layout->addWidget(m_tenant->withSearchButton());
//     ...
//     const QString id = m_tenant->tenantId();
class TTenantLookup : public QComboBox
{
    Q_OBJECT
public:
    TTenantLookup(TDM& dm, bool typing, QWidget* parent = nullptr);

    // Re-reads the tenant lookup; the ID shown stays.
    void reread();
    // The ID shown: typed or chosen; empty when none.
    QString tenantId() const;
    // Shows `id`, chosen from the list when a tenant has it (a typing box
    // shows it anyway, a list-only box shows nothing otherwise).
    void setTenantId(const QString& id);
    QTableView* table() const { return m_table; }

    // The box with a search button at its right, to put into a layout in its
    // place; WithName shows the chosen tenant's name after them.
    enum NameShown { WithoutName, WithName };
    QWidget* withSearchButton(NameShown name = WithoutName);
    // That button (it follows the box in the tab order); nullptr without one.
    QToolButton* searchButton() const { return m_searchButton; }
    // Opens the "Lookup" dialog; a tenant chosen there is shown and activated.
    void openLookup();

    // Wide enough for the longest ID of the list.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    // The box gave the focus to another control of its window, or Enter
    // was pressed in it.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row of `id`; -1 when none.
    int rowOf(const QString& id) const;
    // The first row whose ID begins with `prefix`; -1 when none.
    int firstRowFrom(const QString& prefix) const;
    // Finds the longest ID of the list, which the box is wide enough for.
    void fitLongestId();
    // "Ann Lee": the names of the tenant shown; empty when none is.
    QString shownName() const;
    // A list-only box: moves to the tenant whose ID begins with what was typed.
    bool typeAhead(const QString& text);
    void choose(int row);

    TDM& m_dm;
    ReadModel* m_model;
    QTableView* m_table;
    QToolButton* m_searchButton = nullptr;
    QString m_keptId; // the ID shown while the list is re-read
    QString m_typed;
    QString m_longestId;
    qint64 m_typedAt = 0;
};

// A tenant as a question names it: "ID (First Last)", or the ID alone.
QString TenantCaption(const QString& id, const QString& firstName, const QString& lastName);
