/*
 * Builds a frameless, always-on-top splash window with a picture, the product name and the version
 * line. showNow sizes it, centres it on the primary screen's available area, paints it and
 * processes pending events, so it appears before start-up carries on without an event loop.
 */
#include "TSplashForm.h"

#include "Look.h"
#include "app/Version.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TSplashForm::TSplashForm(QWidget* parent) : TForm("Haverlet™", parent, {})
{
    setObjectName("SplashForm");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto* picture = new QLabel(body());
    picture->setObjectName("Picture");
    picture->setPixmap(Picture("splash.png"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumSize(360, 150);

    auto* product = new QLabel("Haverlet™", body());
    product->setObjectName("ProductLabel");
    product->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(VersionLine(GetFileVersion()), body());
    version->setObjectName("VersionLabel");
    version->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(picture);
    layout->addWidget(product);
    layout->addWidget(version);
}

void TSplashForm::showNow()
{
    adjustSize();
    // adjustSize runs first so rect has its final size; subtracting the centres puts the window's
    // centre on the screen's centre.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
    // User input events are excluded, so they stay queued and are not handled during start-up.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
