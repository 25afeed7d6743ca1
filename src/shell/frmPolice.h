#pragma once
#include <QWidget>

class AnimatedPicture;
class QFrame;
class QMdiSubWindow;

// The end of a manager's career when he is arrested: an animated picture seen through a frame,
// with its own music; no button, it goes as soon as another window takes the focus.
class frmPolice : public QWidget {
    Q_OBJECT
public:
    explicit frmPolice(QWidget* parent = nullptr);

    QFrame* Picture1;
    AnimatedPicture* WebBrowser1;

    void Form_Load();
    void Form_Deactivate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void watchActivation(QMdiSubWindow* sub, QMdiSubWindow* active);

    bool m_wasActive = false;
    bool m_watching = false;
};
