#include "maker/DemoFreeName.h"

#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <cerrno>

static_assert(kDemoNoFreeName == kFileNoFreeName && kDemoNoExchange == kFileNoExchange,
              "the maker's answers are the file layer's");

int DemoMoveToFreeName(const QString& from, const QString& to) { return GiveFreeName(from, to); }

int DemoSecondFreeName(const QString& from, const QString& to) { return GiveSecondFreeName(from, to); }

int DemoExchangeNames(const QString& a, const QString& b) { return ExchangeNames(a, b); }

QString DemoFreeNameRefused(const QString& what, const QString& path, const QString& to, int error)
{
    const FileLook taken = error == EEXIST ? LookAtName(to) : FileLook{};
    if (taken.found())
        return what.arg(ShownPath(path))
               + QStringLiteral(" : « %1 » a pris entre-temps le nom que le créateur de ligues lui destinait (%2). Le "
                                "créateur de ligues ne le remplace pas et le laisse tel quel : déplacez-le, puis "
                                "réessayez.")
                     .arg(ShownPath(to), DemoStandingText(taken.st.st_mode));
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
