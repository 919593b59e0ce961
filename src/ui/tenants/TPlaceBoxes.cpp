/*
 * A property box and a unit box in a form layout. refill puts an empty entry (data 0) and the
 * stored properties into the property box and keeps every unit in m_units. fillUnits then lists
 * only the units of the chosen property, after its own empty entry. Both boxes are filled with
 * their signals blocked, so edited is emitted only for a user's choice. place() reads the ids
 * back.
 */
#include "TPlaceBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>

TPlaceBoxes::TPlaceBoxes(QWidget* parent) : QWidget(parent)
{
    m_property = new QComboBox(this);
    m_property->setObjectName("PlacePropertyBox");
    m_property->setAccessibleName(tr("Property"));
    m_property->setMinimumWidth(200);
    m_unit = new QComboBox(this);
    m_unit->setObjectName("PlaceUnitBox");
    m_unit->setAccessibleName(tr("Unit"));
    m_unit->setMinimumWidth(200);
    auto* layout = m_layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* propertyLabel = new QLabel(tr("P&roperty :"), this);
    propertyLabel->setBuddy(m_property);
    auto* unitLabel = new QLabel(tr("&Unit :"), this);
    unitLabel->setBuddy(m_unit);
    layout->addRow(propertyLabel, m_property);
    layout->addRow(unitLabel, m_unit);
    setFocusProxy(m_property);
    // Choosing another property drops the unit chosen: unit 0 matches only the empty entry.
    connect(m_property, &QComboBox::activated, this, [this] {
        fillUnits(0);
        emit edited();
    });
    connect(m_unit, &QComboBox::activated, this, &TPlaceBoxes::edited);
    hide();
}

void TPlaceBoxes::refill(Store& store, const TenantPlace& place)
{
    {
        const QSignalBlocker quiet(m_property);
        m_property->clear();
        m_property->addItem(QString(), qint64(0));
        for (const PropertyRow& p : Properties(store))
            m_property->addItem(p.Name, p.xNo);
    }
    m_units = Units(store);
    // More than two entries means more than one property besides the empty entry.
    m_several = m_property->count() > 2;
    // One property with units: the unit is still the landlord's to choose,
    // the property is not (its box stays hidden, set to the one there is).
    setVisible(m_several || !m_units.empty());
    m_layout->setRowVisible(0, m_several);
    showPlace(place);
}

void TPlaceBoxes::showPlace(const TenantPlace& place)
{
    const QSignalBlocker quiet(m_property);
    // With exactly one property the hidden box is set to it (index 1), even when `place` names
    // none. An unknown property number (findData -1) falls back to that floor.
    const int only = m_several || m_property->count() < 2 ? 0 : 1;
    m_property->setCurrentIndex(std::max(only, m_property->findData(place.PropertyNo)));
    fillUnits(place.UnitNo);
}

void TPlaceBoxes::fillUnits(qint64 unitNo)
{
    const QSignalBlocker quiet(m_unit);
    m_unit->clear();
    m_unit->addItem(QString(), qint64(0));
    const qint64 propertyNo = m_property->currentData().toLongLong();
    if (propertyNo)
        for (const UnitRow& u : m_units)
            if (u.PropertyNo == propertyNo)
                m_unit->addItem(u.Name, u.xNo);
    // A unit that is not in the list falls back to the empty entry, the property as a whole.
    m_unit->setCurrentIndex(std::max(0, m_unit->findData(unitNo)));
    // Disabled when the property has no units, leaving only the empty entry.
    m_unit->setEnabled(m_unit->count() > 1);
}

std::optional<TenantPlace> TPlaceBoxes::place() const
{
    const qint64 propertyNo = m_property->currentData().toLongLong();
    // A hidden widget gives no place, so the caller keeps the stored one.
    if (isHidden() || !propertyNo)
        return std::nullopt;
    return TenantPlace{propertyNo, m_unit->currentData().toLongLong()};
}

QWidget* TPlaceBoxes::boxOf(const QString& field) const
{
    return field == "Property" ? static_cast<QWidget*>(m_property) : field == "Unit" ? m_unit : nullptr;
}
