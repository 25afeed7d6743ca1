#pragma once

// Registers the screens of injuries, suspensions, position change, coaching staff and team
// responsibilities.
void RegisterStaffScreens();
