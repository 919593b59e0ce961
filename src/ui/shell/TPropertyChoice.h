#pragma once
#include <QComboBox>
#include <optional>

class QLabel;
class Store;

// A "Property" list for a window that stores which property a row belongs
// to: a first entry for none in particular (number 0, its text given), then
// every property. Shown, with its caption, only while the books hold more
// than one property: with one there is nothing to choose.
class TPropertyChoice : public QComboBox
{
    Q_OBJECT
public:
    TPropertyChoice(const QString& first, const QString& objectName, QWidget* parent = nullptr);

    // The label that names the list; hidden and shown with it.
    void setCaption(QLabel* caption);
    // Reads the properties again and shows `chosen` (the first entry for 0
    // and numbers no property has).
    void refill(Store& store, qint64 chosen);
    void choose(qint64 propertyNo);
    // The property chosen; none while hidden, so that what is stored stays.
    std::optional<qint64> chosen() const;

private:
    QLabel* m_caption = nullptr;
    bool m_several = false;
};
