/*
 * Turns names and stored paths into newspaper picture names and back, looking clubs and people up
 * in the league file. Names that match nothing or fail the file-name check fall back to the
 * league's logo.
 */
#include "desk/NewsPictures.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

namespace {
const QString kLeagueLogo = QStringLiteral("DUV.gif");

// The club of the first row of `table` whose Nom is `nom`, if there is one.
bool clubOf(const QString& table, const QString& nom, QString& club)
{
    // The table name goes into the text because SQL cannot bind an identifier; the name searched
    // for is bound. On a null result, club is left untouched.
    const Value v = LeagueConnection()->Scalar(
        QStringLiteral("SELECT Equipe FROM \"%1\" WHERE Nom = ? ORDER BY rowid LIMIT 1").arg(table), {nom});
    if (v.isNull())
        return false;
    club = v.toString();
    return true;
}
}  // namespace

QString PictureBaseName(const QString& picture)
{
    // Without a backslash, lastIndexOf gives -1 and the start becomes 0. For
    // "\Images\Logos\Boston.gif" the start is 14 and the length 24 - 4 - 14 = 6, giving "Boston".
    const int start = picture.lastIndexOf(QLatin1Char('\\')) + 1;
    const int length = picture.size() - 4 - start;
    return length > 0 ? picture.mid(start, length) : QString();
}

QString NewsImagePath(const QString& folder, const QString& file)
{
    if (!IsSafePictureName(file))
        return LeagueLogoPath();
    return Run.AppFolder + QStringLiteral("\\Images\\") + folder + QLatin1Char('\\') + file;
}

QString LeagueLogoPath()
{
    return Run.AppFolder + QStringLiteral("\\Images\\Logos\\") + kLeagueLogo;
}

bool IsTeamKey(const QString& name)
{
    return LeagueConnection()->Scalar(QStringLiteral("SELECT count(*) FROM tblTeam WHERE Equipe = ?"), {name}).toInt() > 0;
}

bool IsSkaterOrGoalie(const QString& name)
{
    QString club;
    return clubOf(QStringLiteral("tblJoueurs"), name, club) || clubOf(QStringLiteral("tblGardiens"), name, club);
}

QString LogoFileFor(const QString& base)
{
    QString logo;
    QString club;
    // Clubs are tried first, then skaters, goalies and coaches, so a name found in several tables
    // takes the earliest match.
    if (IsTeamKey(base))
        logo = base + QStringLiteral(".gif");
    else if (clubOf(QStringLiteral("tblJoueurs"), base, club) || clubOf(QStringLiteral("tblGardiens"), base, club)
             || clubOf(QStringLiteral("tblCoach"), base, club))
        logo = club + QStringLiteral(".gif");
    else
        logo = kLeagueLogo;
    return IsSafePictureName(logo) ? logo : kLeagueLogo;
}
