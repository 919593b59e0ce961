#pragma once
#include "TForm.h"

// The window shown while the program starts: the product name, the version
// line and a picture, on top of everything, centred on the screen.
class TSplashForm : public TForm
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);

    // Shows the splash and paints it at once, before start-up goes on working.
    void showNow();
};
