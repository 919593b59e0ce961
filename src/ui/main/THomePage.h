#pragma once
#include "Navigation.h"

#include <QFrame>
#include <QStringList>
#include <map>

class QLabel;
class THomeEntry;

// The page "home": every function of the program as an entry. The left
// column holds "House Keeping" and "Help & Tour"; the right area the eight
// main entries with their descriptions. An entry whose action opens nothing
// yet is disabled.
class THomePage : public QFrame
{
    Q_OBJECT
public:
    explicit THomePage(QWidget* parent = nullptr);

    THomeEntry* entry(Action action) const;
    // What the landlord should look at today (deposits not returned in
    // time, leases ending), one line each, under the entries; none hides it.
    void setNotices(const QStringList& lines);
    QLabel* notices() const { return m_notices; }

signals:
    void actionRequested(Action action);

private:
    THomeEntry* add(Action action, const QString& name, const QString& title, const QString& description,
                    const QString& icon, int iconSize);

    std::map<Action, THomeEntry*> m_entries;
    QLabel* m_notices = nullptr;
};
