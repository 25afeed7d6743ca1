#pragma once
#include "team/InjuryListScreen.h"

// The suspended skaters of any club; the user may appeal the suspension of his own.
class frmSuspensions : public InjuryListScreen {
    Q_OBJECT
public:
    explicit frmSuspensions(QWidget* parent = nullptr);
    void Form_Load();
    void Command1_Click();  // card
    void Command2_Click();  // appeal
};
