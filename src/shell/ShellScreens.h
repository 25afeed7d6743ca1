#pragma once

// The shell's own screens, by name: frmDepart, frmLoad, frmOptions, frmAPropos.
void RegisterShellScreens();
