#pragma once
#include <QWidget>

class AnimatedPicture;
class QFrame;
class QPushButton;

// What the two end-of-season money screens share: an animated picture, one close button, no
// close box, and the end of the shared wait when they close.
class SeasonEndScreen : public QWidget {
    Q_OBJECT
public:
    QFrame* Picture1;
    AnimatedPicture* WebBrowser1;
    QPushButton* Command1;

    // Ends the wait of the end-of-season sequence and unloads the screen.
    void Command1_Click();
    void Form_QueryUnload();

protected:
    SeasonEndScreen(const QString& name, const QString& caption, QSize twipsSize, QRect pictureTwips,
                    QRect buttonTwips, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The screen's picture, a stored path under the program's folder.
    void showAnimation(const QString& stored);
};
