#pragma once
#include <QWidget>

class QLabel;
class TLinkLabel;

// One entry of the home page: an icon and a link, with a description under
// the link in the right area. A click on the icon or the link activates it.
class THomeEntry : public QWidget
{
    Q_OBJECT
public:
    // `icon` empty: a link alone. `description` empty: no line under it.
    THomeEntry(const QString& title, const QString& description, const QString& icon, int iconSize,
               QWidget* parent = nullptr);

    TLinkLabel* link() const { return m_link; }

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_icon = nullptr;
    TLinkLabel* m_link;
};
