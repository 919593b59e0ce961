/*
 * Calls a callback when a box loses focus. The filter is owned by the box, so it goes with it.
 * Focus lost to a popup or to another window becoming active does not count.
 */
#include "LeaveWatch.h"

#include <QFocusEvent>
#include <QWidget>

namespace {

class LeaveWatch : public QObject
{
public:
    LeaveWatch(QWidget* box, std::function<void()> onLeft) : QObject(box), m_onLeft(std::move(onLeft)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // PopupFocusReason covers the box's own drop-down, and ActiveWindowFocusReason covers
            // a message window taking over.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_onLeft();
        }
        // The base filter returns false, so the box still handles its own focus-out.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onLeft;
};

} // namespace

void WhenLeft(QWidget* box, std::function<void()> onLeft)
{
    box->installEventFilter(new LeaveWatch(box, std::move(onLeft)));
}
