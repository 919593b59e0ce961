/*
 * Builds the shared layout of a book window: the field layout at the top, a stretch, then a
 * right-aligned row of buttons, none of which becomes an auto-default button.
 */
#include "BookForms.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void LayOutBookForm(QWidget* body, QLayout* fields, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(row);
}
