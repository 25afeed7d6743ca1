#pragma once
#include <QWidget>

class QToolButton;

// A pair of arrows beside a box, as the contract windows step their amounts and years with: the
// buttons "Up" and "Down", and the Up and Down keys of the buddy box.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    void setBuddy(QWidget* buddy);
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void UpClick();
    void DownClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QWidget* m_buddy = nullptr;
};
