#pragma once
#include "ui/shell/TForm.h"

// "Edit Rich Text": an archived bill shown as it was delivered. The archive
// keeps what went out, so the text is read, not changed.
class TRichTextForm : public TForm
{
    Q_OBJECT
public:
    TRichTextForm(const QString& html, QWidget* parent = nullptr);
};
