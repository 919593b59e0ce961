/*
 * Makes the two late-fee limit boxes with names, accessible names and tooltips, so every window
 * shows them the same way. The cap box is a plain line edit with no validator, so its text is left
 * to the caller to check.
 */
#include "LateFeeLimitBoxes.h"
#include "store/Words.h"

#include <QLineEdit>
#include <QSpinBox>

QSpinBox* MakeGraceDaysBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName("GraceDaysBox");
    box->setAccessibleName(Words::tr("Grace Days"));
    // Zero means the fee is charged the day after the due day.
    box->setRange(0, 365);
    box->setFixedWidth(70);
    box->setToolTip(Words::tr("Days after the due day before a late fee is charged"));
    return box;
}

QLineEdit* MakeLateFeeCapEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName("LateFeeCapEdit");
    edit->setAccessibleName(Words::tr("Late Fee Cap"));
    edit->setPlaceholderText(Words::tr("none"));
    edit->setFixedWidth(100);
    edit->setToolTip(Words::tr("The most the late fee comes to: an amount (50) or a percentage of the bill (10%)"));
    return edit;
}
