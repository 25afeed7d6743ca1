#pragma once

// Loads Qt's own French translations (the distribution's qtbase_fr), so that the standard
// dialogs speak French: "Oui"/"Non", "Annuler", the file dialog. Call once the application
// exists. False when the translations are not installed: the dialogs then stay in English.
bool InstallFrenchTranslations();
