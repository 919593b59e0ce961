#pragma once
#include <QComboBox>

// The drop-down of how a tenant wants to be notified: the ledger's choices,
// no typing. A text stored before the choices were fixed is shown as one more
// entry while that tenant is on screen, so it is seen and kept as it is.
class TNotifyByBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TNotifyByBox(QWidget* parent = nullptr);

    // Shows `stored` (nothing chosen when it is empty).
    void setValue(const QString& stored);
    // What is chosen; empty when nothing is.
    QString value() const;
};
