#pragma once
#include "contracts/SalaryCap.h"
#include "contracts/SeasonEndScreen.h"

class QLabel;

// Next season's salary cap: the change is made as the screen opens, then told.
class frmCapChange : public SeasonEndScreen {
    Q_OBJECT
public:
    explicit frmCapChange(QWidget* parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4;

    void Form_Load();
    // The colour of the three upper lines after the change.
    CapColour colour() const { return m_colour; }

private:
    CapColour m_colour = CapColour::AsDesigned;
};
