#pragma once
#include "TTitleStrip.h"

class QFrame;

// The frame every window of the program wears instead of the system's: an
// outer panel with a raised two-colour edge, the drawn title strip, and the
// body below it with the blue gradient. Used by TForm for every dialog and
// by the main window; a window lays its content into body.
struct TFrame
{
    TTitleStrip* strip = nullptr;
    QFrame* body = nullptr;

    // Makes `window` borderless and puts the frame in as its whole content.
    static TFrame apply(QWidget* window, TTitleStrip::Buttons buttons);

    // The strip's buttons come first in the tab order, but a window opens
    // with the focus in its body: on the first control there, unless the
    // window has put it somewhere already.
    void focusBody() const;
};
