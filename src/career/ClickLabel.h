#pragma once
#include <QLabel>

// A label that reports clicks and double-clicks, for screens whose names are picked by a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A label's text colour, and setting it.
QColor LabelTextColor(const QLabel* label);
void SetLabelTextColor(QLabel* label, const QColor& color);
