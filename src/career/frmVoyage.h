#pragma once
#include "platform/PictureBox.h"

#include <QWidget>
#include <array>

class QLabel;

// A picture that starts a drag when pressed, takes drops, and reports double-clicks.
class VoyagePicture : public PictureBox {
    Q_OBJECT
public:
    explicit VoyagePicture(QWidget* parent = nullptr);

signals:
    void pressed(QPoint at);
    void dropped();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The travel planning screen: the transport of the club's next five trips, chosen by dragging a
// plane, a train or a bus onto a trip; written when the screen closes.
class frmVoyage : public QWidget {
    Q_OBJECT
public:
    explicit frmVoyage(QWidget* parent = nullptr);

    PictureBox* Background;
    std::array<VoyagePicture*, 3> Transports;  // Picture1 … Picture3
    std::array<VoyagePicture*, 5> Rows;        // Picture4 … Picture8
    std::array<QLabel*, 5> Routes;             // Label1, 3, 5, 7, 9
    std::array<QLabel*, 5> Distances;          // Label2, 4, 6, 8, 10
    std::array<QLabel*, 5> Times;              // Label11 … Label15
    PictureBox* pctDrag;

    QString DraggedTransport;

    void Form_Load();
    void UpdateInterface();
    // What pressing a transport picture does before its drag starts (0 plane, 1 train, 2 bus).
    void TransportMouseDown(int index);
    void RowDragDrop(int row);   // 0-based
    void RowDblClick(int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showChoice(int row, const QString& transport, double distance);
    void startDrag(int index, QPoint at);
    int m_shown = 0;
};
