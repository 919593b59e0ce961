#pragma once
#include <initializer_list>

class QLayout;
class QPushButton;
class QWidget;

// The layout of the landlord's book windows: the labelled boxes at the top,
// the buttons at the bottom right. Enter in a box never presses a button.
void LayOutBookForm(QWidget* body, QLayout* fields, std::initializer_list<QPushButton*> buttons);
