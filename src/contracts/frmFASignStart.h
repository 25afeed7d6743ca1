/*
 * Declares a paged screen whose whole state is a row count, the position of the page's first row
 * and the background in use; the read-only accessors expose these three.
 */
#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;

// The review of the league's off-season signings, three to a page, best Overall first.
class frmFASignStart : public QWidget {
    Q_OBJECT
public:
    explicit frmFASignStart(QWidget* parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    PictureBox *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9;
    QPushButton *Command1, *Command2, *Command3;

    Q_INVOKABLE void UpdateInterface();
    Q_INVOKABLE void UpdateFA1();
    Q_INVOKABLE void UpdateFA2();
    Q_INVOKABLE void UpdateFA3();

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    int SigningCount() const { return m_signingCount; }
    int PageFirst() const { return m_pageFirst; }
    const QString& Background() const { return m_background; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updatePanel(int offset);

    qint16 m_signingCount = 0;
    // Counted from 0 and moved in steps of three, so it takes the values 0, 3, 6 and so on.
    qint16 m_pageFirst = 0;
    QString m_background;
};
