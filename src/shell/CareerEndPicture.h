#pragma once
#include <QString>
#include <QWidget>

class PictureBox;
class QPushButton;

// The end of a manager's career: a full picture with its own music and one button that closes it.
class CareerEndPicture : public QWidget {
    Q_OBJECT
public:
    PictureBox* Image1;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();

protected:
    CareerEndPicture(const QString& name, const QString& caption, const QString& picture, const QString& music,
                     QWidget* parent);
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_picture;
    QString m_music;
};
