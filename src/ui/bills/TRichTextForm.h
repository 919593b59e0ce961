#pragma once
#include "ui/shell/TForm.h"

// "Sent Bill": an archived bill shown as it was delivered, read-only. The archive
// keeps what went out, so the text is read, not changed.
class TRichTextForm : public TForm
{
    Q_OBJECT
public:
    TRichTextForm(const QString& html, QWidget* parent = nullptr);
};
