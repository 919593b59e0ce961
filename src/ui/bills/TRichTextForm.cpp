/*
 * A read-only "Sent Bill" dialog that shows the given HTML in a text browser, with one default
 * Close button that accepts the dialog. The focus starts in the text, so the keyboard scrolls it.
 */
#include "TRichTextForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TRichTextForm::TRichTextForm(const QString& html, QWidget* parent) : TForm(tr("Sent Bill"), parent)
{
    setObjectName("RichTextForm");
    auto* text = new QTextBrowser(body());
    text->setObjectName("RichText");
    text->setAccessibleName(tr("Bill"));
    text->setHtml(html);
    auto* close = new QPushButton(tr("&Close"), body());
    close->setObjectName("CloseButton");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(10, 10, 10, 10);
    // Stretch 1 gives the text all the extra height when the dialog is resized.
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    resize(640, 520);
    text->setFocus();
}
