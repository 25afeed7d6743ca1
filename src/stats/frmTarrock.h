#pragma once
#include <QWidget>
#include <vector>

class HeadLabel;
class PictureBox;
class QLabel;
class TabListBox;

// The league's fights corner: every skater's fights of the season, sortable by column, and the
// two featured fighters of the board's own order.
class frmTarrock : public QWidget {
    Q_OBJECT
public:
    explicit frmTarrock(QWidget* parent = nullptr);

    PictureBox* Image1;  // the host
    PictureBox* Image4;
    PictureBox* Image6;
    QLabel *Label8, *Label11, *Label12, *Label13;
    std::vector<HeadLabel*> Headings;  // Label2 … Label7, Label14, Label15
    TabListBox* List1;

    void Form_Load();
    Q_INVOKABLE void UpdateList();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;
};
