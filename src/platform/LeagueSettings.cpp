#include "platform/LeagueSettings.h"
#include "platform/FileLayer.h"

#include "platform/DbError.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SettingsText.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <sys/stat.h>

namespace {

const char* const kShippedKey = "Orvalis-Ligue-2013";
constexpr qint64 kLeagueSettingsLimit = 64 * 1024;

}  // namespace

QString LeagueKeyReading::refusal() const
{
    if (!refused())
        return {};
    return QStringLiteral("Le fichier de réglages « %1 » %2.").arg(ShownName(QDir::toNativeSeparators(file)), why);
}

LeagueKeyReading ReadLeagueKey(const QString& appFolder)
{
    LeagueKeyReading reading;
    const QString env = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ORVALIS_LEAGUE_KEY"));
    if (!env.isEmpty()) {
        reading.key = env;
        return reading;
    }
    reading.key = QString::fromLatin1(kShippedKey);
    if (appFolder.isEmpty())
        return reading;
    const QString ini = QDir(appFolder).filePath(kLeagueSettingsName);
    const QString unread = QStringLiteral(" : la clé des ligues ne peut pas y être lue");
    auto refuse = [&](const QString& why) {
        reading.key.clear();
        reading.file = ini;
        reading.why = why;
        return reading;
    };
    // A manager may keep his settings elsewhere and link them here: the link is followed, and what
    // it leads to is read as the file itself would be, never waited on.
    const RegularFileBytes read = ReadRegularFile(ini, kLeagueSettingsLimit, RegularFile::LinkAtName::Followed);
    if (read.state == RegularFile::Missing) {
        if (LookAtName(ini).isLink())
            return refuse(QStringLiteral("est un lien qui ne mène à aucun fichier") + unread);
        return reading;
    }
    if (!read.read())
        return refuse(RegularFileRefusalText(read, QStringLiteral("64 Kio")) + unread);
    // Parsed from the bytes just read: the toolkit's reader keeps what it parsed by file name, and
    // would give another folder's key for a name that comes back (a descriptor's number).
    const SettingsString value = ReadSettingsString(read.bytes, QStringLiteral("LeagueKey"));
    if (value.state == SettingsString::NotText)
        return refuse(QStringLiteral("donne à la ligne %1 une clé des ligues (LeagueKey) qui n'est pas un texte : %2")
                          .arg(value.line)
                          .arg(value.why));
    // The reader would take the line for another key and open the league under the shipped one:
    // the line that meant to give the key is named instead.
    if (value.state == SettingsString::Misnamed)
        return refuse(
            QStringLiteral("donne à la ligne %1 la clé des ligues sous un nom que le lecteur de réglages ne prend pas pour "
                           "LeagueKey : %2")
                .arg(value.line)
                .arg(value.why));
    // An empty key is no key, as an empty ORVALIS_LEAGUE_KEY is none.
    if (value.state == SettingsString::Text && !value.text.isEmpty())
        reading.key = value.text;
    return reading;
}

QString LeagueKey(const QString& appFolder)
{
    const LeagueKeyReading reading = ReadLeagueKey(appFolder);
    if (reading.refused())
        throw DbError(reading.refusal());
    return reading.key;
}
