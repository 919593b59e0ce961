/*
 * Provides a labelled combo box whose items carry property numbers, with 0 standing for "All
 * properties". refill rebuilds the items from the store, keeps the earlier choice when it still
 * exists, and shows the widget only when there is a real choice. changed fires on the user's
 * picks, and after a refill only when the chosen number moved.
 */
#include "TPropertyFilter.h"

#include "ledger/properties/Properties.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

TPropertyFilter::TPropertyFilter(QWidget* parent) : QWidget(parent)
{
    m_box = new QComboBox(this);
    m_box->setObjectName("PropertyBox");
    m_box->setAccessibleName(tr("Property"));
    m_box->setMinimumWidth(160);
    auto* label = new QLabel(tr("P&roperty"), this);
    label->setBuddy(m_box);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_box);
    layout->addStretch(1);
    setFocusProxy(m_box);
    connect(m_box, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
    hide();
}

void TPropertyFilter::refill(Store& store)
{
    const qint64 chosen = property();
    {
        // Blocked so that clearing and re-adding items does not emit changed for each step.
        const QSignalBlocker quiet(m_box);
        m_box->clear();
        m_box->addItem(tr("All properties"), qint64(0));
        for (const PropertyRow& p : Properties(store))
            m_box->addItem(p.Name, p.xNo);
        // A choice that has gone is not found (-1), so max picks index 0, "All properties".
        m_box->setCurrentIndex(std::max(0, m_box->findData(chosen)));
    }
    // More than two items means at least two properties beside "All properties".
    setVisible(m_box->count() > 2);
    // For example, chosen property 7 was removed: the box falls back to 0, so changed fires once.
    if (property() != chosen)
        emit changed();
}

qint64 TPropertyFilter::property() const
{
    // Before the first refill the box is empty and this gives 0.
    return m_box->count() ? m_box->currentData().toLongLong() : 0;
}
