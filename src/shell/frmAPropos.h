/*
 * Declares a form whose handlers are plain public methods, called from the Qt event overrides and
 * the constructor rather than through signal connections.
 */
#pragma once
#include <QPixmap>
#include <QWidget>

class QLabel;

// The about box: its music and two web links that light up under the pointer.
class frmAPropos : public QWidget {
    Q_OBJECT
public:
    explicit frmAPropos(QWidget* parent = nullptr);

    void Form_Load();
    void Form_QueryUnload();
    void Form_MouseMove();
    void Label1_MouseMove();
    void Label2_MouseMove();
    void Label1_Click();
    void Label2_Click();

    // Both labels are children of the form, which deletes them with itself.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    static const QString SiteAddress;
    static const QString ForumAddress;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set at the first close event and not cleared afterwards.
    bool m_unloaded = false;
    QPixmap m_background;
};
