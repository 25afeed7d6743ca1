#pragma once
#include <QWidget>
#include <memory>

class PictureBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The scout's report on the prospect on which the main query slot stands: a turn pop-up that
// waits for QUITTER, or a child screen that closes when another window becomes active.
class frmScoutReport : public QWidget {
    Q_OBJECT
public:
    explicit frmScoutReport(QWidget* parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12;
    PictureBox* Image2;
    QTextEdit* RichTextBox1;
    QPushButton* Command1;

    Q_INVOKABLE void EditScoutText();

    void Form_Load();
    void Command1_Click();
    void Form_Deactivate();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closing = false;
    // Last, so that it is destroyed first: no deactivation reaches the screen once its destructor runs.
    std::unique_ptr<QObject> m_deactivationWatch;
};
