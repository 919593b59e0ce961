#pragma once
#include <QMainWindow>

// The main window. For now a plain window that shows where the books are kept.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(const QString& storePath, QWidget* parent = nullptr);
};
