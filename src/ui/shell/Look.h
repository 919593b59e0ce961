#pragma once
#include "app/Product.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QUrl>

class QApplication;

// The shared look: one style sheet (resources/style/haverlet.qss), the
// program's font and icon, and the ways keyboard users and screen readers
// reach every window (MakeReachable). Windows never paint themselves; they name their
// parts (objectName) and the style sheet gives them their colours.
void ApplyLook(QApplication& app);

// Height of the drawn title strip of every window.
constexpr int TitleStripHeight = 19;

// A picture compiled into the program (resources/images/<name>); a null
// pixmap when it is missing, which a window shows as an empty place.
QPixmap Picture(const QString& name);
QIcon ProgramIcon();
