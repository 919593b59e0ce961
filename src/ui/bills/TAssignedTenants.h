#pragma once
#include "app/actions/BillActions.h"

#include <QWidget>
#include <map>
#include <vector>

class QListView;
class QPushButton;
class ReadModel;
class TDM;
class TTenantLookup;

// The tenants assigned to the bill type on screen, as the general-bill wizard
// and the fast editor show them: a tenant box with its search button, "Add",
// "Add All", "Remove" and the list of assigned IDs. Each assignment is stored
// or deleted at once. For a type not stored yet it remembers what it added,
// so that abandoning the type (discardNew) removes exactly those assignments.
//
//     m_tenants = new TAssignedTenants(dm, {"&Add", "Add A&ll", " &Remove"}, page);
//     connect(m_tenants, &TAssignedTenants::assignmentsChanged, this, [this] { recount(); });
//     m_tenants->showBillType(code, isNew);
class TAssignedTenants : public QWidget
{
    Q_OBJECT
public:
    // `captions`: the texts of the add, add-all and remove buttons.
    TAssignedTenants(TDM& dm, const QStringList& captions, QWidget* parent = nullptr);

    // The assignments of `code`; `isNew` while the type is not stored.
    void showBillType(const QString& code, bool isNew);
    const QString& billType() const { return m_code; }
    // The type on screen was stored: what was added now belongs to it.
    void stored();
    // Abandons the new type: removes the assignments added for it (under
    // every code it carried meanwhile) and forgets them. Returns false after
    // telling the user when the store failed.
    bool discardNew();

    void AddButtonClick();
    void AddAllButtonClick();
    void RemoveButtonClick();

    TTenantLookup* tenantBox() const { return m_tenant; }
    QListView* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* addAllButton() const { return m_addAll; }
    QPushButton* removeButton() const { return m_remove; }
    QWidget* lastInTabOrder() const;

signals:
    // An assignment was stored or deleted.
    void assignmentsChanged();

protected:
    // Enter in the tenant box adds the tenant typed there, instead of
    // pressing the window's default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reread();
    bool hasCode() const;
    Books::TypeState typeState() const;
    void noteAdded(const std::vector<QString>& ids);

    TDM& m_dm;
    QString m_code;
    bool m_isNew = false;
    // Assignments added while the type on screen is new, by the code they went under.
    std::map<QString, std::vector<QString>> m_added;
    ReadModel* m_model;
    TTenantLookup* m_tenant;
    QPushButton* m_add;
    QPushButton* m_addAll;
    QPushButton* m_remove;
    QListView* m_list;
};
