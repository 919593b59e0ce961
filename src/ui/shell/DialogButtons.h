#pragma once
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// "&OK" (the default button) and "&Cancel" at the bottom right of a dialog,
// named OKButton and CancelButton; Cancel rejects the dialog. The caller
// connects OK and places the row.
struct OkCancelRow
{
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row;
};
OkCancelRow MakeOkCancel(QDialog* dialog, QWidget* parent, const QString& cancelCaption = {},
                         const QString& cancelName = "CancelButton");
