#pragma once
#include "TForm.h"

// The About window: the product name, the version line, a picture and a
// link to the product's web page.
class TAboutForm : public TForm
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
};
