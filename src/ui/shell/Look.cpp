/*
 * Sets the application-wide style, font, icon and style sheet at start-up, and loads pictures
 * compiled into the resources.
 */
#include "Look.h"

#include "Accessibility.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

void ApplyLook(QApplication& app)
{
    // Fusion draws every control from the style sheet alike on every desktop.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        app.setStyle(fusion);
    QFont font("DejaVu Sans");
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(ProgramIcon());
    // When the sheet can not be opened, the program runs on without it.
    QFile sheet(":/style/haverlet.qss");
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    MakeReachable(app);
}

QPixmap Picture(const QString& name)
{
    return QPixmap(":/images/" + name);
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Only sizes whose picture exists are added, so a missing size leaves the icon with the
    // others.
    for (const char* size : {"16", "32", "48", "128"}) {
        const QPixmap p = Picture(QString("icon-%1.png").arg(size));
        if (!p.isNull())
            icon.addPixmap(p);
    }
    return icon;
}
