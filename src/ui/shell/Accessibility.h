#pragma once

class QApplication;

// How keyboard users and screen readers reach every window, set once for
// the whole program (ApplyLook does it):
// - Tab leaves a list or a grid for the next control (the arrow keys move
//   inside it), so that the buttons under a list are reached;
// - a drop-down box is read by its name ("Paper size") with its choice as
//   its value, as other boxes are, instead of by the choice alone.
void MakeReachable(QApplication& app);
