/*
 * Words a file mode in French, passing all but regular files to FileKindText.
 */
#include "maker/DemoStandingText.h"

#include "platform/RegularFile.h"

#include <sys/stat.h>

QString DemoStandingText(mode_t mode)
{
    return S_ISREG(mode) ? QStringLiteral("c'est un fichier") : FileKindText(mode);
}
