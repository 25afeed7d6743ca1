#pragma once

// Registers the goalie schedules, the advanced strategies and the depth chart.
void RegisterGoalieScreens();
