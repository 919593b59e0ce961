#include "TextBox.h"

#include <QLineEdit>

QLineEdit* MakeTextBox(const QString& name, const QString& caption, int width, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setFixedWidth(width);
    return box;
}
