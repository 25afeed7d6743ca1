#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QListWidget;
class QPushButton;

// An event that asks the manager to name one of his players; the choice moves the player's
// mood and is recorded for the commissioner.
class frmEvent2 : public QWidget {
    Q_OBJECT
public:
    explicit frmEvent2(QWidget* parent = nullptr);
    void Setup(const QString& picture, const QString& text, const QStringList& names);

    PictureBox* Image1;
    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;

    void Command1_Click();
};
