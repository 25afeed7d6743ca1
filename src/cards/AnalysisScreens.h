#pragma once

// The team analysis, head-to-head, trophies, players of the week and month, GM history and
// roster charts screens, opened by name.
void RegisterAnalysisScreens();
