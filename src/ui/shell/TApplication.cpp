/*
 * Wraps Qt's event dispatch so that an exception thrown while a receiver handles an event is
 * caught, logged with the receiver's class name and shown to the user. Dispatch then returns
 * false, and the event loop carries on.
 */
#include "TApplication.h"

#include "MessageService.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QDebug>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Refusal& e) {
        qWarning("Refused in %s: %s", receiver->metaObject()->className(), qPrintable(e.message()));
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
    } catch (const std::exception& e) {
        // StoreError is one: its what() is the store's own message.
        qWarning("Error in %s: %s", receiver->metaObject()->className(), e.what());
        Messages().showError(QString::fromUtf8(e.what()));
    } catch (...) {
        qWarning("Unknown error in %s", receiver->metaObject()->className());
        Messages().showError(Words::tr("An unknown error stopped this action."));
    }
    // Reached only after one of the catches: the event counts as not handled.
    return false;
}
