#pragma once
#include <QWidget>

class PictureBox;
class TabListBox;

// The general manager's career season by season, under his club's logo. Reads only.
class frmDGHist : public QWidget {
    Q_OBJECT
public:
    explicit frmDGHist(QWidget* parent = nullptr);

    PictureBox* Image1;
    TabListBox* List1;

    void Form_Load();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;
};
