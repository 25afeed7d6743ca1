#pragma once

// Registers the line editor under its name.
void RegisterLineScreens();
