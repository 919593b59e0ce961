/*
 * Shows the properties as top-level tree items with their units as children. Each item keeps the
 * property's number and the unit's number (0 on a property row) in two data roles, which is all
 * that selectedProperty and selectedUnit read. reload rebuilds the whole tree from the store and
 * restores the selection by those numbers. It runs at construction, on a tablesChanged that
 * touches the tables this page reads, and after every operation sent through perform. The buttons
 * ask for names and addresses in input dialogs and then save or remove through the Books
 * functions.
 */
#include "TPropertyPage.h"

#include "TMainForm.h"
#include "app/TDM.h"
#include "app/actions/PropertyActions.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// Where a row's numbers are kept: the property's, and the unit's (0 on a property's row).
constexpr int PropertyRole = Qt::UserRole;
constexpr int UnitRole = Qt::UserRole + 1;

} // namespace

TPropertyPage::TPropertyPage(TMainForm& main, QWidget* parent) :
    TListPage(tr("Properties"), tr("The houses you let and their rooms or flats"), parent), m_main(main)
{
    m_tree = new QTreeWidget;
    m_tree->setHeaderLabels({tr("Property / Unit"), tr("Address"), tr("Tenants")});
    m_tree->setRootIsDecorated(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setList(m_tree);
    addButton(tr("Add &Property"), "AddPropertyButton", [this] { AddPropertyClick(); });
    addButton(tr("Add &Unit"), "AddUnitButton", [this] { AddUnitClick(); });
    addButton(tr("&Edit"), "EditButton", [this] { EditClick(); });
    addButton(tr("&Remove"), "RemoveButton", [this] { RemoveClick(); });
    setRowAction([this] { EditClick(); });
    // The tree follows the books, also what another desk or program wrote.
    connect(&main.dm(), &TDM::tablesChanged, this, [this](const QSet<QString>& tables) {
        // Changes to unrelated tables leave the tree alone.
        if (TDM::touches(tables, PageReads::Properties))
            reload();
    });
    reload();
}

void TPropertyPage::reload()
{
    // Without open books the tree is left as it was.
    if (!m_main.dm().isOpen())
        return;
    // The selected numbers are taken before clear(), which deletes the current item.
    const qint64 property = selectedProperty();
    const qint64 unit = selectedUnit();
    Store& store = m_main.dm().store();
    m_tree->clear();
    const TenantsPlaced placed = PlacedTenants(store);
    QTreeWidgetItem* current = nullptr;
    for (const PropertyRow& p : Properties(store)) {
        auto* item = new QTreeWidgetItem(m_tree,
                                         {p.Name, p.Address, QString::number(placed.byProperty.value(p.xNo).size())});
        item->setData(0, PropertyRole, p.xNo);
        item->setData(0, UnitRole, 0);
        // A property row is chosen only when no unit was selected. If unit 12 of property 3 was
        // selected, property 3's row is passed over and unit 12's row becomes current.
        if (p.xNo == property && !unit)
            current = item;
        for (const UnitRow& u : Units(store, p.xNo)) {
            auto* child = new QTreeWidgetItem(item, {u.Name, {}, QString::number(placed.byUnit.value(u.xNo).size())});
            child->setData(0, PropertyRole, p.xNo);
            child->setData(0, UnitRole, u.xNo);
            if (u.xNo == unit)
                current = child;
        }
    }
    m_tree->expandAll();
    // When the selected row has gone, for instance after a removal, the first property is
    // selected. An empty tree leaves current null and nothing selected.
    if (!current && m_tree->topLevelItemCount())
        current = m_tree->topLevelItem(0);
    m_tree->setCurrentItem(current);
}

qint64 TPropertyPage::selectedProperty() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->data(0, PropertyRole).toLongLong() : 0;
}

qint64 TPropertyPage::selectedUnit() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->data(0, UnitRole).toLongLong() : 0;
}

bool TPropertyPage::perform(const std::function<void(Store&)>& operation)
{
    // Where tenants live shows on the tenant lists too.
    const bool done = Perform(m_main.dm(), operation).done();
    // The tree is read again even when the operation did not go through, so it shows the books as
    // they now stand.
    reload();
    return done;
}

void TPropertyPage::AddPropertyClick()
{
    // Cancelling either dialog ends the command without saving.
    const std::optional<QString> name = Messages().inputQuery(tr("Add Property"), tr("Name of the property:"));
    if (!name)
        return;
    const std::optional<QString> address = Messages().inputQuery(tr("Add Property"), tr("Address of %1:").arg(*name));
    if (!address)
        return;
    // Number 0 makes SaveProperty add a new property rather than change one.
    perform([&](Store& store) { Books::SaveProperty(store, {0, *name, *address}); });
}

void TPropertyPage::AddUnitClick()
{
    const qint64 property = selectedProperty();
    // A unit row carries its property's number too, so a unit selected here adds a sibling unit.
    // With nothing selected, nothing happens.
    if (!property)
        return;
    const std::optional<QString> name = Messages().inputQuery(
        tr("Add Unit"), tr("Name of the new unit of %1:").arg(PropertyName(m_main.dm().store(), property)));
    if (name)
        perform([&](Store& store) { Books::SaveUnit(store, {0, property, *name}); });
}

void TPropertyPage::EditClick()
{
    const qint64 property = selectedProperty();
    if (!property)
        return;
    Store& store = m_main.dm().store();
    // A selected unit has only its name edited, and it stays under its property.
    if (const qint64 unit = selectedUnit()) {
        const std::optional<UnitRow> row = FindUnit(store, unit);
        // A unit no longer in the books gets no dialog.
        const std::optional<QString> name = row
            ? Messages().inputQuery(tr("Edit Unit"), tr("Name of the unit:"), row->Name)
            : std::nullopt;
        if (name)
            perform([&](Store& s) { Books::SaveUnit(s, {unit, property, *name}); });
        return;
    }
    const std::optional<PropertyRow> row = FindProperty(store, property);
    // A property no longer in the books gets no dialog.
    if (!row)
        return;
    const std::optional<QString> name = Messages().inputQuery(tr("Edit Property"), tr("Name of the property:"),
                                                              row->Name);
    if (!name)
        return;
    const std::optional<QString> address = Messages().inputQuery(tr("Edit Property"), tr("Address of %1:").arg(*name),
                                                                 row->Address);
    if (address)
        perform([&](Store& s) { Books::SaveProperty(s, {property, *name, *address}); });
}

void TPropertyPage::RemoveClick()
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return;
    const qint64 unit = selectedUnit();
    const qint64 property = selectedProperty();
    // The question names the row by its first column, the property's or the unit's name.
    if (!AskDelete(unit ? tr("Are you sure you want to delete this unit?")
                        : tr("Are you sure you want to delete this property and its units?"),
                   item->text(0)))
        return;
    // The unit number decides: nonzero removes that unit only, and 0 removes the property.
    perform([&](Store& store) {
        if (unit)
            Books::RemoveUnit(store, unit);
        else
            Books::RemoveProperty(store, property);
    });
}
