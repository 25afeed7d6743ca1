#pragma once
#include <QString>

#include <sys/types.h>

// What stands under a name, from its mode, in French ("c'est un fichier", "c'est un tube nommé"),
// as the maker's messages say it.
QString DemoStandingText(mode_t mode);
