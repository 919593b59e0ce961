#include "Look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

namespace {

class FocusScrollBar : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QAbstractScrollArea*>(watched)->setVerticalScrollBarPolicy(
                event->type() == QEvent::FocusIn ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        return false;
    }
};

} // namespace

void ApplyLook(QApplication& app)
{
    // Fusion draws every control from the style sheet alike on every desktop.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        app.setStyle(fusion);
    QFont font("DejaVu Sans");
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(ProgramIcon());
    QFile sheet(":/style/haverlet.qss");
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

QPixmap Picture(const QString& name)
{
    return QPixmap(":/images/" + name);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char* size : {"16", "32", "48", "128"}) {
        const QPixmap p = Picture(QString("icon-%1.png").arg(size));
        if (!p.isNull())
            icon.addPixmap(p);
    }
    return icon;
}

QUrl ProductWebPage()
{
    return QUrl("https://haverlet.example.org/");
}

QUrl ProductTourPage()
{
    return QUrl("https://haverlet.example.org/tour");
}

QString ReferralServiceMailbox()
{
    return "referrals@haverlet.example.org";
}

QString ReferralMemberNumber()
{
    return "1000000000001";
}

void ScrollBarWhileFocused(QAbstractScrollArea* list)
{
    list->setVerticalScrollBarPolicy(list->hasFocus() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->installEventFilter(new FocusScrollBar(list));
}
