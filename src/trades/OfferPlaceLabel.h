#pragma once
#include <QLabel>

// A label that reports double-clicks: an offer place of the trade screen, a name of the deadline
// screen.
class OfferPlaceLabel : public QLabel {
    Q_OBJECT
public:
    explicit OfferPlaceLabel(const QString& name, QWidget* parent);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
