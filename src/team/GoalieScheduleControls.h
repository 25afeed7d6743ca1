#pragma once
#include "platform/PictureBox.h"

#include <QLabel>
#include <QPoint>

class QMimeData;

// The kind of drag the goalie schedule starts: a goalie's name taken to a game.
inline const QString kGoalieDragMime = QStringLiteral("application/x-orvalis-goalie");

// A caption of the goalie schedule that reports presses, clicks and double clicks, and asks for
// a drag once the pressed mouse has moved far enough.
class GoalieRowLabel : public QLabel {
    Q_OBJECT
public:
    explicit GoalieRowLabel(QWidget* parent = nullptr);

signals:
    void pressed(int y);
    void clicked();
    void doubleClicked();
    void dragRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
};

// A game's picture: takes a dropped goalie, clears on a double click; with the keyboard, Enter
// or Space asks for the selected goalie and Delete gives the game back to the coach.
class GoalieDropPicture : public PictureBox {
    Q_OBJECT
public:
    explicit GoalieDropPicture(QWidget* parent = nullptr);

signals:
    void dropped();
    void doubleClicked();
    void assignRequested();
    void clearRequested();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
