#pragma once

// The newspaper's screens (frmCover, frmJournal) and its steps of the weekly news step.
void RegisterNewspaperScreens();
