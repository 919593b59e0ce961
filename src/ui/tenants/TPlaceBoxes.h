#pragma once
#include "ledger/properties/Properties.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class Store;

// "Property" and "Unit": where a tenant lives. Hidden while the books hold
// one property without units, as every tenant lives there then; with one
// property that has units, only the unit is asked. The unit list follows the
// chosen property; its empty entry is the property as a whole, and the
// property list's empty entry is none chosen yet.
class TPlaceBoxes : public QWidget
{
    Q_OBJECT
public:
    explicit TPlaceBoxes(QWidget* parent = nullptr);

    // Reads the properties and units again and shows `place`.
    void refill(Store& store, const TenantPlace& place = {});
    void showPlace(const TenantPlace& place);
    // The place chosen; none while hidden or while no property is chosen,
    // so that the stored place stays and a new tenant is refused one.
    std::optional<TenantPlace> place() const;
    // The box a refusal about `field` ("Property", "Unit") is about; null for others.
    QWidget* boxOf(const QString& field) const;

    QComboBox* propertyBox() const { return m_property; }
    QComboBox* unitBox() const { return m_unit; }

signals:
    // The user chose another property or unit.
    void edited();

private:
    void fillUnits(qint64 unitNo);

    QComboBox* m_property;
    QComboBox* m_unit;
    QFormLayout* m_layout;
    std::vector<UnitRow> m_units;
    bool m_several = false;
};
