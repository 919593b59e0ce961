#include "THomeEntry.h"

#include "ui/shell/Look.h"
#include "ui/shell/TLinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

THomeEntry::THomeEntry(const QString& title, const QString& description, const QString& icon, int iconSize,
                       QWidget* parent) :
    QWidget(parent)
{
    // A screen reader finds the entry by its title; the link is what acts.
    setAccessibleName(QString(title).replace('\n', ' '));
    setAccessibleDescription(description);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_link = new TLinkLabel(title, this);
    m_link->setObjectName(description.isEmpty() ? "EntryLink" : "EntryTitle");
    m_link->setAccessibleDescription(description);
    connect(m_link, &TLinkLabel::clicked, this, &THomeEntry::activated);

    if (!icon.isEmpty()) {
        m_icon = new QLabel(this);
        m_icon->setObjectName("EntryIcon");
        m_icon->setFixedSize(iconSize, iconSize);
        m_icon->setPixmap(Picture(icon));
        m_icon->setCursor(Qt::PointingHandCursor);
        m_icon->setAccessibleName(accessibleName());
        m_icon->installEventFilter(this);
        row->addWidget(m_icon, 0, description.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop);
    }
    if (description.isEmpty()) {
        row->addWidget(m_link, 1, Qt::AlignLeft | Qt::AlignVCenter); // its focus frame hugs the text
        return;
    }
    // Title and description stacked from the top, so every title of a row
    // lines up whatever the length of its description.
    auto* text = new QLabel(description, this);
    text->setObjectName("EntryDescription");
    text->setWordWrap(true);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(m_link, 0, Qt::AlignLeft);
    column->addWidget(text);
    column->addStretch(1);
    row->addLayout(column, 1);
}

bool THomeEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_icon && event->type() == QEvent::MouseButtonRelease && isEnabled()
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit activated();
    return QWidget::eventFilter(watched, event);
}
