#pragma once
#include "ui/shell/TForm.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TDM;

// "Categories": the categories of expense, each with its line of the tax
// form in force (the US form's, or under a German region the German form's).
// "&Add" stores the name and line typed as a new category; "Re&name" gives
// the selected one that name and line. Both go through the same checks as
// the command line's category add and rename, and the list is read again.
class TCategoryForm : public TForm
{
    Q_OBJECT
public:
    explicit TCategoryForm(TDM& dm, QWidget* parent = nullptr);

private:
    void reload(qint64 selected);
    qint64 selectedCategory() const;
    void showSelected();
    void save(bool asNew);

    TDM& m_dm;
    QListWidget* m_list;
    QLineEdit* m_name;
    QSpinBox* m_line;        // the US form's line
    QComboBox* m_germanLine; // the German form's, shown in its place under a German region
    QPushButton* m_add;
    QPushButton* m_rename;
    QPushButton* m_close;
};
