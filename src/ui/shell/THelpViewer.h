#pragma once
#include "TForm.h"

class QTextBrowser;

// The help viewer: one window, not modal, that shows the help pages with
// buttons for the contents, the index and going back.
class THelpViewer : public TForm
{
    Q_OBJECT
public:
    explicit THelpViewer(const QString& folder, QWidget* parent = nullptr);

    // Shows the page and brings the viewer to the front.
    void openPage(const QString& file);
    QString currentPage() const;

private:
    QString m_folder;
    QTextBrowser* m_text;
};
