/*
 * Builds the OK and Cancel buttons and a row that pushes them to the right. Only Cancel is wired,
 * to the dialog's reject, so the caller must connect OK itself.
 */
#include "DialogButtons.h"
#include "store/Words.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

OkCancelRow MakeOkCancel(QDialog* dialog, QWidget* parent, const QString& cancelCaption, const QString& cancelName)
{
    auto* ok = new QPushButton(Words::tr("&OK"), parent);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    // An empty caption falls back to "&Cancel".
    auto* cancel = new QPushButton(cancelCaption.isEmpty() ? Words::tr("&Cancel") : cancelCaption, parent);
    cancel->setObjectName(cancelName);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return {ok, cancel, row};
}
