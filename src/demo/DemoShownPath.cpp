/*
 * Words paths and file kinds for messages; FileKindText supplies the wording for everything except
 * a regular file.
 */
#include "demo/DemoShownPath.h"

#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

#include <QDir>

#include <sys/stat.h>

QString DemoShownPath(const QString& path) { return ShownName(QDir::toNativeSeparators(path)); }

QString DemoStandingText(mode_t mode)
{
    return S_ISREG(mode) ? QStringLiteral("c'est un fichier") : FileKindText(mode);
}
