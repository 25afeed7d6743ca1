#pragma once
#include "team/InjuryListScreen.h"

// The injured skaters of any club; the user may ask to rush the recovery of his own.
class frmBlesse : public InjuryListScreen {
    Q_OBJECT
public:
    explicit frmBlesse(QWidget* parent = nullptr);
    void Form_Load();
    void Command1_Click();  // rush
    void Command2_Click();  // card
};
