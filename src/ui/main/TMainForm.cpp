#include "TMainForm.h"

#include <QLabel>

TMainForm::TMainForm(const QString& storePath, QWidget* parent) : QMainWindow(parent)
{
    setObjectName("MainForm");
    setWindowTitle("Haverlet");
    auto* label = new QLabel(QString("Haverlet\n\nYour books are kept in\n%1").arg(storePath), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 560);
}
