#pragma once
#include "data/StatsQuery.h"
#include "stats/TeamLeaders.h"

#include <QWidget>
#include <vector>

class HeadLabel;
class PictureBox;
class QComboBox;
class QLabel;
class TabListBox;

// The clubs of the league, a conference or a division with their team figures and payroll,
// sorted by a heading, and a panel about the selected club.
class frmMeneursEquipes : public QWidget {
    Q_OBJECT
public:
    explicit frmMeneursEquipes(QWidget* parent = nullptr);

    QComboBox* Combo1;
    TabListBox* List1;
    HeadLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QLabel* Label9;
    PictureBox* Image2;
    QLabel *Label10, *Label11, *Label12, *Label13;

    void Form_Load();
    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateCaption();
    Q_INVOKABLE void CalculatePreMass();
    void Combo1_Click();
    void List1_Click();
    void Form_QueryUnload();

    bool PayrollSort() const { return m_payrollSort; }
    float PayrollEstimate() const { return m_estimate; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SortBy(TeamLeaderSort sort);

    bool m_payrollSort = false;
    bool m_ready = false;
    float m_estimate = 0.0f;
    StatsQuery m_query;  // the list's query: its text is also in QueryText
};
