#pragma once

// Page 4, the columnist's column of the week Run.CurrentRound: blanks the three article slots,
// has the week's writer compose them and writes them over page 4. In week 4, when fewer than
// three players qualify, page 4 is left as it was.
void WriteColumnistPage();

// Registers the column's page step with the weekly news step.
void RegisterColumnSteps();
