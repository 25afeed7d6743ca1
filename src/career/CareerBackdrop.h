#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <vector>

class QWidget;

// A heading that the screen's backdrop carries, drawn at its top-left point.
struct BackdropText {
    QPoint at;
    QString text;
    bool bold = true;
};

// Paints a career screen's backdrop: a plain fill and the fixed headings the manager reads the
// screen by (the names of the bars, the columns, the groups). White labels need a dark fill.
void PaintCareerBackdrop(QWidget* screen, const QColor& fill, const QColor& ink, const std::vector<BackdropText>& texts);

// The fill behind the screens whose names are written in white and green.
QColor CareerDarkFill();
