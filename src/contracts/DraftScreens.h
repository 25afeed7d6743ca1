#pragma once

// Registers the free-agency, prospect, scout and draft screens as they are built.
void RegisterDraftScreens();
