#pragma once
#include <functional>

class QWidget;

// Runs `onLeft` whenever `box` gives the focus to another control of its
// window. Its own drop-down opening and a message window over it are no
// leaving. The watch lives as long as the box.
//
//     WhenLeft(m_status, [this] { StatusExit(); });
void WhenLeft(QWidget* box, std::function<void()> onLeft);
