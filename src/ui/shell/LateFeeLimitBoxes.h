#pragma once

class QLineEdit;
class QSpinBox;
class QWidget;

// The boxes of a bill's late-fee limits, alike in every window that sets
// them: "Grace Days" (0 to 365) and "Late Fee Cap", typed as an amount or a
// percentage ("50", "10%"), empty for none; the ledger reads and checks it
// (ParseLateFeeCap).
QSpinBox* MakeGraceDaysBox(QWidget* parent);
QLineEdit* MakeLateFeeCapEdit(QWidget* parent);
