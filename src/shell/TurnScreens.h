#pragma once
#include "desk/ModalScreen.h"

// The screens of the turn: the actions file, the profile and the quiz, the pop-ups, the fax and
// the advice window.
void RegisterTurnScreens();
