#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

// A screen's background, its fill and its picture at the top left, drawn by a child of its own
// that lies under the screen's other children and follows the screen's size. The style sheet that
// draws it styles that child alone: the screen's labels, lists and buttons keep the plain style,
// are polished once as they are first shown, and are not polished again when the screen moves
// into its window. `picture` is the picture's path, as SheetPicture takes it.
class ScreenBackground : public QWidget {
    Q_OBJECT
public:
    ScreenBackground(QWidget* screen, const QColor& fill, const QString& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
