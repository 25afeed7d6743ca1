#pragma once
#include <QWidget>

class AnimatedPicture;
class HeadLabel;
class QFrame;
class QListWidget;
class QPushButton;
class TabListBox;

// The club's three scouts and the next draft class: send a scout, call him back, read a report.
class frmPrepDraft : public QWidget {
    Q_OBJECT
public:
    explicit frmPrepDraft(QWidget* parent = nullptr);

    QListWidget* List1;
    TabListBox* List2;
    QPushButton *Command1, *Command2, *Command3;
    QFrame* Picture1;
    AnimatedPicture* WebBrowser1;
    HeadLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;

    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateList2();

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void listBy(const QString& order);
    void backToRankOrder();

    qint64 m_rankBase = 0;
};
