#include "maker/DemoFreeName.h"

#include "maker/DemoStandingText.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a disk without second names answers a link.
bool freeNameNoSecondNames(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

}  // namespace

int DemoMoveToFreeName(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A second name is refused over anything that stands (EEXIST); the first then goes.
    if (::link(source.constData(), target.constData()) != 0)
        return freeNameNoSecondNames(errno) ? kDemoNoFreeName : errno;
    return ::unlink(source.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

int DemoSecondFreeName(const QString& from, const QString& to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return 0;
    if (!freeNameNoSecondNames(errno))
        return errno;
    return DemoMoveToFreeName(from, to);
}

int DemoExchangeNames(const QString& a, const QString& b)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                    RENAME_EXCHANGE)
        == 0)
        return 0;
    return errno == EINVAL || errno == ENOSYS ? kDemoNoExchange : errno;
}

QString DemoFreeNameRefused(const QString& what, const QString& path, const QString& to, int error)
{
    struct stat st {};
    if (error == EEXIST && ::lstat(QFile::encodeName(to).constData(), &st) == 0)
        return what.arg(ShownPath(path))
               + QStringLiteral(" : « %1 » a pris entre-temps le nom que le créateur de ligues lui destinait (%2). Le "
                                "créateur de ligues ne le remplace pas et le laisse tel quel : déplacez-le, puis "
                                "réessayez.")
                     .arg(ShownPath(to), DemoStandingText(st.st_mode));
    if (error == kDemoNoFreeName)
        return what.arg(ShownPath(path))
               + QStringLiteral(" : ce disque ne donne un nom à un fichier qu'en remplaçant ce qui le porte peut-être, et "
                                "le créateur de ligues ne remplace rien qui ne soit à lui. Placez le dossier du programme "
                                "sur un autre disque, puis réessayez.");
    if (error == kDemoNoExchange)
        return what.arg(ShownPath(path))
               + QStringLiteral(" : ce disque ne sait pas échanger les noms de deux fichiers d'un seul coup, et le "
                                "créateur de ligues ne remplace pas un fichier autrement, ce qui pourrait remplacer ce "
                                "qu'un autre programme y aurait mis entre-temps. Placez le dossier du programme sur un "
                                "autre disque, puis réessayez.");
    return what.arg(ShownPath(path))
           + QStringLiteral(" (%1). %2, puis réessayez.").arg(SystemErrorText(error, SystemAct::Removing), SaveFileAdvice(error));
}
