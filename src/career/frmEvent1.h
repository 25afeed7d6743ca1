#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;

// An event of the manager's life, told in a picture and a text; closing ends the wait.
class frmEvent1 : public QWidget {
    Q_OBJECT
public:
    explicit frmEvent1(QWidget* parent = nullptr);
    void Setup(const QString& picture, const QString& text);

    PictureBox* Image1;
    QLabel* Label1;
    QPushButton* Command1;

    void Command1_Click();
};

// What both event screens are built of, top to bottom: the picture (Image1), the text (Label1),
// `between` when given, and the OK button (Command1).
struct EventScreenParts {
    PictureBox* Image1;
    QLabel* Label1;
    QPushButton* Command1;
};
EventScreenParts BuildEventScreen(QWidget* screen, QWidget* between = nullptr);
