#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

// "Conseil des Grands Sachems": a yes-or-no question gets one of 25 answers.
class frm8Ball : public QWidget {
    Q_OBJECT
public:
    explicit frm8Ball(QWidget* parent = nullptr);

    QTextEdit* RichTextBox1;
    QPushButton* Command1;
    QLabel* Label1;

    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};
