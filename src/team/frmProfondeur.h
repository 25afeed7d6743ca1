#pragma once
#include <QWidget>

class QChart;
class QChartView;
class QComboBox;

// The depth chart of any club at one position: its players and prospects, best first, with
// their present rating and future potential. It only reads.
class frmProfondeur : public QWidget {
    Q_OBJECT
public:
    explicit frmProfondeur(QWidget* parent = nullptr);

    QComboBox* Combo1;  // club
    QComboBox* Combo2;  // position group
    QChartView* MSChart1;

    void UpdateChart();

    void Form_Load();
    void Form_QueryUnload();
    void Combo1_Click();
    void Combo2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_loading = true;
    bool m_unloaded = false;
};
