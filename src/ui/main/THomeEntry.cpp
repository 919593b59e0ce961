#include "THomeEntry.h"

#include "ui/shell/Look.h"
#include "ui/shell/TLinkLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

THomeEntry::THomeEntry(const QString& title, const QString& description, const QString& icon, int iconSize,
                       QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);

    m_link = new TLinkLabel(title, this);
    m_link->setObjectName(description.isEmpty() ? "EntryLink" : "EntryTitle");
    connect(m_link, &TLinkLabel::clicked, this, &THomeEntry::activated);

    int column = 0;
    if (!icon.isEmpty()) {
        m_icon = new QLabel(this);
        m_icon->setObjectName("EntryIcon");
        m_icon->setFixedSize(iconSize, iconSize);
        m_icon->setPixmap(Picture(icon));
        m_icon->setCursor(Qt::PointingHandCursor);
        m_icon->installEventFilter(this);
        grid->addWidget(m_icon, 0, 0, description.isEmpty() ? 1 : 2, 1, Qt::AlignTop);
        column = 1;
    }
    grid->addWidget(m_link, 0, column, Qt::AlignLeft | Qt::AlignVCenter);
    if (!description.isEmpty()) {
        auto* text = new QLabel(description, this);
        text->setObjectName("EntryDescription");
        text->setWordWrap(true);
        grid->addWidget(text, 1, column, Qt::AlignTop);
    }
    grid->setColumnStretch(column, 1);
}

bool THomeEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_icon && event->type() == QEvent::MouseButtonRelease && isEnabled()
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit activated();
    return QWidget::eventFilter(watched, event);
}
