#pragma once
#include <QWidget>

class PictureBox;
class QChart;
class QChartView;
class QComboBox;
class QPieSeries;

// One pie of how a club's players, or the league's, divide by nationality, age group, position,
// contract years, height, weight or experience. Reads only.
class frmGraphiques : public QWidget {
    Q_OBJECT
public:
    explicit frmGraphiques(QWidget* parent = nullptr);

    QComboBox *Combo1, *Combo2;
    PictureBox* Image1;
    QChartView* MSChart1;

    // The pie drawn now (empty before the first redraw).
    QPieSeries* series() const { return m_series; }
    QChart* chart() const;

    Q_INVOKABLE void UpdatePie();

    void Form_Load();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Ready = false;
    QPieSeries* m_series = nullptr;
};
