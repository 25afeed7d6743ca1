#pragma once
#include <QWidget>

class QFrame;
class AnimatedPicture;
class QLabel;
class QPushButton;

// The splash shown once the league is open, waited on by the start screen until the manager
// closes it.
class frmLoad : public QWidget {
    Q_OBJECT
public:
    explicit frmLoad(QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Form_QueryUnload();

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Picture1 = nullptr;
    AnimatedPicture* WebBrowser1 = nullptr;  // the animated picture, where a web view once stood
    QPushButton* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloaded = false;
};
