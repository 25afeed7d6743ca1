#pragma once
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;
class TabListBox;

// What the farm, call-up, rookie-camp and final-roster screens share.

// A transparent label without text over a list's column head; a click re-sorts the list.
class HeadLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadLabel(const QString& name, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Two arrows beside a list that move its selected line one place up or down.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(const QString& name, QWidget* parent);
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

// Places the head labels over the columns of a list laid out by its tab stops (one label per
// column: one more than the stops), in the strip of height `height` just above the list.
void PlaceHeadLabels(TabListBox* list, const std::vector<HeadLabel*>& labels, const std::vector<int>& stops, int height);

// Runs a handler's work; a league-file failure is shown in a message titled "Erreur …" naming
// the screen, and the work's own transaction has already rolled back. False after a failure.
bool RosterGuarded(const QString& screenCaption, const std::function<void()>& work);

// A screen's music: AppFolder + tail ("\Musique\Mineurs.mp3").
void PlayScreenMusic(const QString& tail);
