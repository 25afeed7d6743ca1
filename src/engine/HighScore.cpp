/*
 * Holds two separate tools. One boils the career record in the settings down to a single rating
 * and adds it as a new high-score row. The other walks the skaters, goalies and coaches in turn
 * and lists those whose picture cannot be opened. It reuses Run's main recordset slot for each
 * table, gathers the lines in memory and writes the file once at the end.
 */
#include "engine/HighScore.h"
#include "platform/SafeFileName.h"
#include "platform/RegularFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Random.h"

#include <QDir>
#include <QFile>

namespace {

// The part as a whole percentage, 8 of 10 giving 80. A whole of 0 gives 0 and avoids the division.
qint16 highScoreShare(double part, double whole)
{
    return whole == 0.0 ? qint16(0) : qint16(CIntRound(100.0 * part / whole));
}

// Tests by opening the file, so a picture that exists but cannot be opened counts as missing too.
bool highScorePictureReadable(const QString& relative)
{
    return RegularFile::Open(AppPath(relative, Run.AppFolder)).opened();
}

}  // namespace

void RecordHighScore()
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblSettings"));
    const Recordset& s = Run.MainRecordset;
    const int year = s[QStringLiteral("Year")].toInt();
    const int games = s[QStringLiteral("Games")].toInt();
    const int wins = s[QStringLiteral("W")].toInt();
    const int playoffs = s[QStringLiteral("PlayOffApp")].toInt();
    const int cups = s[QStringLiteral("Cup")].toInt();
    const int t1 = playoffs != 0 ? highScoreShare(playoffs, year) : 0;
    const int t2 = cups != 0 ? 4 * highScoreShare(cups, year) : 0;
    const int t3 = playoffs != 0 ? highScoreShare(cups, playoffs) : 0;
    // For example, 10 years, 400 wins, 8 playoff appearances and 2 cups give t1 = 80, t2 = 4 * 20
    // = 80 and t3 = 25; with 100 for the cups, 400 for the wins and 100 for the years, the rating
    // is 785.
    const int rating = t1 + t2 + t3 + 50 * cups + wins + 10 * year;

    // WHERE 0 matches no row: the recordset is opened only to add one.
    OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblHighscore WHERE 0"));
    Recordset& row = Run.SecondRecordset;
    row.AddNew();
    row.Set(QStringLiteral("Name"), Run.MainUserNickName);
    row.Set(QStringLiteral("Rating"), rating);
    row.Set(QStringLiteral("Games"), games);
    row.Set(QStringLiteral("Wins"), wins);
    row.Set(QStringLiteral("Years"), year);
    row.Set(QStringLiteral("PlayOffApp"), playoffs);
    row.Set(QStringLiteral("Cup"), cups);
    row.Set(QStringLiteral("Team"), Run.UserTeam);
    row.Update();
}

void AuditMissingPhotos()
{
    QStringList lines;
    OpenLeagueQuery(QStringLiteral("SELECT Nom, Equipe, Position FROM tblJoueurs ORDER BY Equipe"));
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext()) {
        const Recordset& rs = Run.MainRecordset;
        const QString nom = rs[QStringLiteral("Nom")].toString();
        // The name check comes first, so that a name failing it never becomes part of a path; its
        // player is listed as missing.
        if (!(IsSafePictureName(nom) && highScorePictureReadable(QStringLiteral("\\Images\\Joueurs\\") + nom + QStringLiteral(".jpg"))))
            lines << nom + QStringLiteral(", ") + rs[QStringLiteral("Equipe")].toString() + QStringLiteral(", ") + rs[QStringLiteral("Position")].toString();
    }
    // Goalies share the skaters' picture folder. Their query has no Position, so each line ends
    // with a fixed G.
    OpenLeagueQuery(QStringLiteral("SELECT Nom, Equipe FROM tblGardiens ORDER BY Equipe"));
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext()) {
        const Recordset& rs = Run.MainRecordset;
        const QString nom = rs[QStringLiteral("Nom")].toString();
        if (!(IsSafePictureName(nom) && highScorePictureReadable(QStringLiteral("\\Images\\Joueurs\\") + nom + QStringLiteral(".jpg"))))
            lines << nom + QStringLiteral(", ") + rs[QStringLiteral("Equipe")].toString() + QStringLiteral(", G");
    }
    // Coaches have a picture folder of their own, and the word coach stands where the position
    // would.
    OpenLeagueQuery(QStringLiteral("SELECT Nom, Equipe FROM tblCoach ORDER BY Equipe"));
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext()) {
        const Recordset& rs = Run.MainRecordset;
        const QString nom = rs[QStringLiteral("Nom")].toString();
        if (!(IsSafePictureName(nom) && highScorePictureReadable(QStringLiteral("\\Images\\Coaches\\") + nom + QStringLiteral(".jpg"))))
            lines << nom + QStringLiteral(", ") + rs[QStringLiteral("Equipe")].toString() + QStringLiteral(", coach");
    }
    const QString path = AppPath(QStringLiteral("\\PhotoMissingTeam.txt"), Run.AppFolder);
    // Called even when the list is empty; the box at the end then shows 0.
    if (!WriteCp1252Lines(path, lines)) {
        // The count stands for the file: without the file, the box says that instead.
        MsgBox(QStringLiteral("La liste des photos manquantes (%1) n'a pas pu être écrite dans %2. Libérez de l'espace "
                              "sur le disque (ou vérifiez que vous pouvez écrire dans le dossier du programme), puis "
                              "réessayez.")
                   .arg(lines.size())
                   .arg(ShownPath(path)),
               MsgButtons::OK, QStringLiteral("Erreur Photos manquantes"));
        return;
    }
    // The whole list's count, the figure the file holds.
    MsgBox(QString::number(lines.size()));
}
