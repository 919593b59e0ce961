#pragma once
#include <QString>

class QDateEdit;
class QWidget;

// A date box as every window shows dates (03/15/2024), with its calendar to
// pick from, named for tests and for screen readers. The caller sizes it.
QDateEdit* MakeDateBox(const QString& name, const QString& caption, QWidget* parent);
