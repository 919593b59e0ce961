/*
 * Builds the About dialog: the program picture, name, version line and a link to the product's web
 * page, laid out in a grid with a Close button that accepts the dialog.
 */
#include "TAboutForm.h"

#include "Look.h"
#include "MessageService.h"
#include "TLinkLabel.h"
#include "app/Version.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TAboutForm::TAboutForm(QWidget* parent) : TForm(tr("About"), parent)
{
    setObjectName("AboutForm");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto* picture = new QLabel(body());
    picture->setObjectName("Picture");
    // A missing picture leaves an empty 128-pixel square, so the layout keeps its shape.
    picture->setPixmap(Picture("about.png"));
    picture->setFixedSize(128, 128);
    picture->setAlignment(Qt::AlignCenter);

    auto* product = new QLabel("Haverlet™", body());
    product->setObjectName("ProductLabel");
    auto* version = new QLabel(VersionLine(GetFileVersion()), body());
    version->setObjectName("VersionLabel");
    auto* link = new TLinkLabel(ProductWebPage().host(), body());
    link->setObjectName("WebLink");
    // The link goes through OpenWebPage, so a desktop with no browser gets a notice instead of
    // nothing.
    connect(link, &TLinkLabel::clicked, this, [] { OpenWebPage(ProductWebPage()); });

    auto* close = new QPushButton(tr("&Close"), body());
    close->setObjectName("CloseButton");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(16);
    grid->addWidget(picture, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(product, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(link, 2, 1);
    grid->addWidget(close, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    // The last row takes the spare height, keeping the labels at the top and Close at the bottom
    // right.
    grid->setRowStretch(3, 1);
}
