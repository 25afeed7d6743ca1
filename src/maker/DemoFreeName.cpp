/*
 * Words the refusal of a naming step, picking the text by error code: a name taken meanwhile, two
 * limits of the disk, then the system's own error for the rest.
 */
#include "maker/DemoFreeName.h"

#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <cerrno>

QString DemoFreeNameRefused(const QString& what, const QString& path, const QString& to, int error)
{
    // The look comes after the refusal, so whatever took the name may be gone again by then; the
    // general sentence at the end then tells EEXIST.
    const FileLook taken = error == EEXIST ? LookAtName(to) : FileLook{};
    // The path is filled into the first part before the rest is joined on, so a "%1" within a
    // file's name is not replaced by the later arguments.
    if (taken.found())
        return what.arg(ShownPath(path))
               + QStringLiteral(" : « %1 » a pris entre-temps le nom que le créateur de ligues lui destinait (%2). Le "
                                "créateur de ligues ne le remplace pas et le laisse tel quel : déplacez-le, puis "
                                "réessayez.")
                     .arg(ShownPath(to), DemoStandingText(taken.st.st_mode));
    // This code and the next come from the file layer and take its own sentence, so both are
    // tested before the general case, which asks for the system's text.
    if (error == kFileNoFreeName)
        return what.arg(ShownPath(path))
               + QStringLiteral(" : ") + FileNamingErrorText(error)
               + QStringLiteral(", et le créateur de ligues ne remplace rien qui ne soit à lui. Placez le dossier du programme "
                                "sur un autre disque, puis réessayez.");
    if (error == kFileNoExchange)
        return what.arg(ShownPath(path))
               + QStringLiteral(" : ") + FileNamingErrorText(error)
               + QStringLiteral(", et le créateur de ligues ne remplace pas un fichier autrement, ce qui pourrait remplacer ce "
                                "qu'un autre programme y aurait mis entre-temps. Placez le dossier du programme sur un "
                                "autre disque, puis réessayez.");
    return what.arg(ShownPath(path))
           + QStringLiteral(" (%1). %2, puis réessayez.").arg(SystemErrorText(error, SystemAct::Removing), SaveFileAdvice(error));
}
