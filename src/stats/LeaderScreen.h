#pragma once
#include "stats/Leaders.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <vector>

class HeadLabel;
class QComboBox;
class QPushButton;
class TabListBox;

// What the skater and goalie leader screens share: the filter lists, fourteen column headings
// that sort the list, the numbered list and the card button.
class LeaderScreen : public QWidget {
    Q_OBJECT
public:
    QComboBox* Combo1;              // team
    QComboBox* Combo2 = nullptr;    // position (skaters only)
    QComboBox* Combo3;              // period
    QComboBox* Combo4;              // rookies
    std::vector<HeadLabel*> Headings;  // lblName … lblShots
    TabListBox* List1;
    QPushButton* Command1;

    void Form_Load();
    // Sets the screen up again as at opening: every filter back to its default.
    Q_INVOKABLE void InitForm();
    Q_INVOKABLE void UpdateList();
    Q_INVOKABLE void VoirCarte();
    void Command1_Click() { VoirCarte(); }
    void List1_DblClick() { VoirCarte(); }
    void Form_QueryUnload();

    // The filters as chosen now.
    LeaderFilter CurrentFilter() const;
    // Applies a column's order to the current filters.
    void ApplyOrder(LeaderColumn column);

protected:
    LeaderScreen(const QString& name, const QString& caption, bool goalies, int width, const std::vector<int>& headingLefts,
                 const std::vector<int>& stops, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FilterClick();

    bool m_goalies;
    bool m_ready = false;
    std::vector<int> m_stops;
    QPointer<QWidget> m_card;
    QPixmap m_background;
};
