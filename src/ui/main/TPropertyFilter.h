#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class Store;

// "Property" and a list of "All properties" and each property, for a page
// that can be narrowed to one property's rows. Hidden while the books hold
// one property: there is nothing to choose then. refill() reads the
// properties again, keeping the choice while that property is there.
class TPropertyFilter : public QWidget
{
    Q_OBJECT
public:
    explicit TPropertyFilter(QWidget* parent = nullptr);

    void refill(Store& store);
    // The chosen property's number; 0 for all.
    qint64 property() const;
    QComboBox* box() const { return m_box; }

signals:
    void changed();

private:
    QComboBox* m_box;
};
