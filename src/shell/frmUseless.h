#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// A developer's screen with two maintenance buttons on the default league file: reset the
// all-time records, and check that the distance table reads the same both ways.
class frmUseless : public QWidget {
    Q_OBJECT
public:
    explicit frmUseless(QWidget* parent = nullptr);

    QPushButton* Command2;
    QPushButton* Command1;
    QLabel* Label1;

    void Command1_Click();
    void Command2_Click();
};

// Points the run at the default league file, \Database\Vespra.mdb; false, told in a box, when the
// settings give no key to open it with.
bool UseDefaultLeagueFile();
// Every all-time row of tblDGRecords back to its empty values.
void ResetAllTimeRecords();
// The pairs of clubs whose distance differs by direction, as "A, B", each seen from both sides.
QStringList AsymmetricDistances();
