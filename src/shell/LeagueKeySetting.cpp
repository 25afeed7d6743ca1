/*
 * Turns the key read from the program's folder into the password part of the connection text, or,
 * on refusal, empties that text, writes a log entry and shows an error box. Run.AppFolder must be
 * set first, as MDIForm_Load does.
 */
#include "shell/LeagueKeySetting.h"

#include "data/RunState.h"
#include "platform/DeskLog.h"
#include "platform/Dialogs.h"
#include "platform/LeagueSettings.h"
#include "platform/SafeFileName.h"

#include <QDir>

bool SetLeagueKeyForOpening()
{
    const LeagueKeyReading reading = ReadLeagueKey(Run.AppFolder);
    if (!reading.refused()) {
        Run.ConnectSuffix = QStringLiteral(";Pwd=") + reading.key;
        return true;
    }
    Run.ConnectSuffix.clear();
    AppendDeskLog({QStringLiteral("Réglages"), ShownName(QDir::toNativeSeparators(reading.file)), reading.why});
    MsgBox(reading.refusal()
               + QStringLiteral(" Aucune ligue ne peut être ouverte sans cette clé : corrigez ce fichier, puis "
                                "réessayez."),
           MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
    return false;
}
