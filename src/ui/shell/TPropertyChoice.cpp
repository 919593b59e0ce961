/*
 * Keeps a combo box whose entry 0 stands for no property in particular, followed by the store's
 * properties. It is hidden, with its caption, unless at least two properties exist. refill and
 * choose block signals, so listeners only see the user's own choices.
 */
#include "TPropertyChoice.h"

#include "ledger/properties/Properties.h"

#include <QLabel>
#include <QSignalBlocker>

TPropertyChoice::TPropertyChoice(const QString& first, const QString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    setAccessibleName(tr("Property"));
    setMinimumWidth(200);
    addItem(first, qint64(0));
    hide();
}

void TPropertyChoice::setCaption(QLabel* caption)
{
    m_caption = caption;
    m_caption->setBuddy(this);
    m_caption->setVisible(m_several);
}

void TPropertyChoice::refill(Store& store, qint64 chosen)
{
    {
        const QSignalBlocker quiet(this);
        const QString first = itemText(0);
        clear();
        addItem(first, qint64(0));
        for (const PropertyRow& p : Properties(store))
            addItem(p.Name, p.xNo);
    }
    // The count includes the first entry, so two properties make three items.
    m_several = count() > 2;
    setVisible(m_several);
    if (m_caption)
        m_caption->setVisible(m_several);
    choose(chosen);
}

void TPropertyChoice::choose(qint64 propertyNo)
{
    const QSignalBlocker quiet(this);
    // findData gives -1 for an unknown number, and max turns that into the first entry.
    setCurrentIndex(std::max(0, findData(propertyNo)));
}

std::optional<qint64> TPropertyChoice::chosen() const
{
    if (!m_several)
        return std::nullopt;
    return currentData().toLongLong();
}
