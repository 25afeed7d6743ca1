#pragma once

class MDIForm1;

// The second half of the main window's load step: from the league settings in the run state to
// the menus handed to the manager.
void RunTurnStart(MDIForm1& main);
