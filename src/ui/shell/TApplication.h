#pragma once
#include <QApplication>

// The GUI program's application object, and the last stop of an exception:
// one that escapes a slot or an event handler is logged and shown (a refusal
// as a notice with the ledger's words, anything else in the error box with
// its own message), and the program runs on instead of ending.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
