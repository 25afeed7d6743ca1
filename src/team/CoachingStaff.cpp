/*
 * Turns rows of tblCoach into the texts of the staff screens: tab-separated list lines, tool tips,
 * rating letters and bars, and the questions and request for replacing a coach. Queries go through
 * OpenLeagueQuery() and are read back from Run.MainRecordset, one shared slot, so a new query
 * replaces the rows of the one before; finish with them before calling another method that
 * queries. CoachLine() shapes the lines of both lists. A replacement goes from
 * CoachReplacementUsed() through the two questions to RequestCoachReplacement().
 */
#include "team/CoachingStaff.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Recordset.h"

#include <QHash>

QString CoachGrade(int rating)
{
    // The index is rating - 2: a 14 reads index 12, "B-", and a 20 reads the last one, 18. The
    // array and the bounds below must change together.
    static const char* const grades[] = {"F-", "F",  "F+", "E-", "E",  "E+", "D-", "D",  "D+", "C-",
                                         "C",  "C+", "B-", "B",  "B+", "A-", "A",  "A+", "A++"};
    if (rating < 2 || rating > 20)
        return QStringLiteral("F--");
    return QString::fromLatin1(grades[rating - 2]);
}

QString FarmCityOf(const QString& club)
{
    static const QHash<QString, QString> cities{
        {"Anaheim", "Portland"},       {"Montreal", "Hamilton"},     {"Winnipeg", "Chicago"},
        {"Nashville", "Milwaukee"},    {"Boston", "Providence"},     {"New Jersey", "Albany"},
        {"Buffalo", "Rochester"},      {"NY Igloos", "Bridgeport"},  {"Calgary", "Omaha"},
        {"NY Rockies", "Hartford"},    {"Carolina", "Lowell"},       {"Ottawa", "Binghamton"},
        {"Chicago", "Norfolk"},        {"Philadelphia", "Philadelphie"}, {"Colorado", "San Diego"},
        {"Phoenix", "San Antonio"},    {"Columbus", "Syracuse"},     {"Pittsburgh", "Wilkes-Barre"},
        {"Dallas", "Iowa"},            {"San Jose", "Cleveland"},    {"Detroit", "Grand Rapids"},
        {"St.Louis", "Peoria"},        {"Edmonton", "Greenville"},   {"Tampa Bay", "Springfield"},
        {"Florida", "Texas"},          {"Toronto", "Toronto"},       {"Los Angeles", "Manchester"},
        {"Vancouver", "Manitoba"},     {"Minnesota", "Houston"},     {"Washington", "Hershey"},
    };
    // The club name must match a key exactly, such as "St.Louis" without a blank; value() gives an
    // empty text for a missing key.
    return cities.value(club);
}

const std::array<QString, 8>& CoachRatingFields()
{
    // These are column names of tblCoach. Their order sets the grade columns in CoachLine() and
    // must match the texts for labels 18 to 25 in CandidateOrder().
    static const std::array<QString, 8> fields{
        QStringLiteral("Offensif"), QStringLiteral("Defensif"), QStringLiteral("Rudesse"), QStringLiteral("Jeunes"),
        QStringLiteral("Vétérans"), QStringLiteral("PP"),       QStringLiteral("SH"),      QStringLiteral("Leadership")};
    return fields;
}

const std::vector<int>& StaffTabStops()
{
    // Eleven stops for the eleven tabs of a line: three between the text columns and eight before
    // the grades. A column added to CoachLine() needs a stop here and in CandidateTabStops().
    static const std::vector<int> stops{65, 165, 207, 250, 283, 319, 354, 395, 428, 455, 493};
    return stops;
}

const std::vector<int>& CandidateTabStops()
{
    static const std::vector<int> stops{65, 165, 207, 250, 283, 319, 354, 395, 433, 460, 495};
    return stops;
}

QString CoachLine(const Recordset& rs, bool candidate)
{
    const QString tab = QStringLiteral("\t");
    QString level;
    // The free-agent test comes first because the league alone would give such a coach "Prof." or
    // "Min.".
    if (candidate && rs["Equipe"].toString() == QStringLiteral("FA"))
        level = QStringLiteral("Aucune");
    else
        level = rs["Ligue"].toString() == QStringLiteral("DUV") ? QStringLiteral("Prof.") : QStringLiteral("Min.");
    QString line = rs["Nom"].toString() + tab + rs["Equipe"].toString() + QStringLiteral(" (") + rs["Ligue"].toString()
                   + QStringLiteral(")") + tab + rs["Fonction"].toString() + tab + level;
    for (const QString& field : CoachRatingFields())
        line += tab + CoachGrade(rs[field].toInt());
    return line;
}

QStringList StaffListLines(const QString& club)
{
    static const char* const roles[] = {"Coach", "Assist1", "Assist2"};
    const QString farmCity = FarmCityOf(club);
    QStringList lines;
    for (int slot = 1; slot <= 6; ++slot) {
        // Rank is the slot number: 1 to 3 are the club's own staff, 4 to 6 the farm's. Each pass
        // replaces the main slot, so whatever the caller had open there is gone.
        OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Equipe = ? And Rank = ?"), {club, slot});
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            lines << CoachLine(rs, false);
            continue;
        }
        const bool farm = slot > 3;
        // Slot 5 is on the farm and (5 - 1) % 3 = 1 gives "Assist1", so both halves run through
        // the same three roles.
        QString line = QStringLiteral("Vacant\t") + club + QStringLiteral(" (")
                       + (farm ? farmCity : QStringLiteral("DUV")) + QStringLiteral(")\t")
                       + QString::fromLatin1(roles[(slot - 1) % 3]) + QStringLiteral("\t")
                       + (farm ? QStringLiteral("Min.") : QStringLiteral("Prof."));
        // Eight dashes stand in for the grades, so a vacant line has the same twelve columns as a
        // coach's line.
        for (int i = 0; i < 8; ++i)
            line += QStringLiteral("\t---");
        lines << line;
    }
    return lines;
}

QString CandidateOrder(int labelNumber)
{
    // The index is labelNumber - 14. Labels 14 to 17, the text columns, all sort by name; label 18
    // reads index 4, "Offensif Desc".
    static const char* const orders[] = {"Nom",           "Nom",           "Nom",          "Nom",
                                         "Offensif Desc", "Defensif Desc", "Rudesse Desc", "Jeunes Desc",
                                         "\"Vétérans\" Desc", "PP Desc",   "SH Desc",      "Leadership Desc"};
    // Equal ratings keep the order the rows are stored in.
    if (labelNumber < 14 || labelNumber > 25)
        return QStringLiteral("Nom, rowid");
    // fromUtf8() is needed for the accents in "Vétérans": fromLatin1() would turn each UTF-8 byte
    // into a character of its own and spoil the column name.
    return QString::fromUtf8(orders[labelNumber - 14]) + QStringLiteral(", rowid");
}

QStringList CandidateLinesFromMainSlot()
{
    QStringList lines;
    Recordset& rs = Run.MainRecordset;
    const int count = rs.RecordCount();
    // The slot may have been read already, so the walk restarts at the first record; an empty
    // result is not moved. Afterwards the slot stands past its last record.
    if (count > 0)
        rs.MoveFirst();
    for (int i = 0; i < count; ++i, rs.MoveNext())
        lines << CoachLine(rs, true);
    return lines;
}

QStringList CandidateListLines(const QString& order)
{
    // The order is one of the fixed texts above, never a value from the data.
    OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Equipe = 'FA' Order By ") + order);
    return CandidateLinesFromMainSlot();
}

QString JobSecurityText(int faith)
{
    // The tests rely on their order, each one taking what the earlier ones left: 70 is still
    // "Précaire", 71 is "Moyenne" and 91 starts "Excellente".
    if (faith < 41)
        return QStringLiteral(" Sécurité d'emploi : Très précaire");
    if (faith < 71)
        return QStringLiteral(" Sécurité d'emploi : Précaire");
    if (faith < 81)
        return QStringLiteral(" Sécurité d'emploi : Moyenne");
    if (faith < 91)
        return QStringLiteral(" Sécurité d'emploi : Bonne");
    return QStringLiteral(" Sécurité d'emploi : Excellente");
}

QString CoachToolTip(const Recordset& rs)
{
    auto n = [&rs](const char* field) { return QString::number(rs[QString::fromLatin1(field)].toInt()); };
    QString tip = rs["Nom"].toString() + QStringLiteral(", Saison actuelle : ") + n("CurGames") + QStringLiteral(" PJ, ")
                  + n("CurWins") + QStringLiteral(" V, ") + n("CurLosts") + QStringLiteral(" D, ")
                  + QStringLiteral("Saison dernière : ") + n("LastGames") + QStringLiteral(" PJ, ") + n("LastWins")
                  + QStringLiteral(" V, ") + n("LastLosts") + QStringLiteral(" D, ") + QStringLiteral("En carrière : ")
                  + n("CarGames") + QStringLiteral(" PJ, ") + n("CarWins") + QStringLiteral(" V, ") + n("CarLosts")
                  + QStringLiteral(" D, ") + n("Years") + QStringLiteral(" années, ") + n("PlayOffApp")
                  + QStringLiteral(" participations aux séries, ") + n("Cup") + QStringLiteral(" Coupes, ");
    // Assistants and farm coaches get the record without the job security words.
    if (rs["Ligue"].toString() == QStringLiteral("DUV") && rs["Fonction"].toString() == QStringLiteral("Coach"))
        tip += JobSecurityText(rs["Faith"].toInt());
    return tip;
}

QString RatingBarPicture(int rating)
{
    if (rating < 11)
        return QStringLiteral("\\Images\\Barres\\Rouge.jpg");
    if (rating < 15)
        return QStringLiteral("\\Images\\Barres\\Jaune.jpg");
    return QStringLiteral("\\Images\\Barres\\Verte.jpg");
}

// Multiplying first keeps the integer division useful: a 13 in a frame of 150 gives 1950 / 20 =
// 97, while 13 / 20 first would give 0. The result is not limited to the frame.
int RatingBarWidth(int rating, int frameWidth) { return rating * frameWidth / 20; }

bool CoachReplacementUsed()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblMultiLeagueInfos"));
    Recordset& rs = Run.MainRecordset;
    // An empty table counts as not yet asked here, whereas RequestCoachReplacement() throws for
    // it.
    if (rs.RecordCount() == 0)
        return false;
    rs.MoveFirst();
    return rs["AlreadyCoach"].toBool();
}

QString CoachReplacementQuestion(const QString& current, const QString& candidate)
{
    // "Vacant" is the word StaffListLines() puts in the name column of an empty slot; the two must
    // stay the same.
    if (current == QStringLiteral("Vacant"))
        return QStringLiteral("Voulez-vous vraiment offrir le poste vacant à ") + candidate + QStringLiteral(" ?");
    return QStringLiteral("Voulez-vous vraiment remplacer ") + current + QStringLiteral(" par ") + candidate
           + QStringLiteral(" ?");
}

QString CoachReplacementReconfirmation()
{
    return QStringLiteral("Dans ce EXE, vous ne pouvez que poser une action de demande de remplacement par tour. "
                          "Êtes-vous vraiment sûr de vouloir l'utiliser pour ce remplacement ?");
}

DeskMessage RequestCoachReplacement(const QString& current, const QString& candidate)
{
    LeagueTransaction tx;
    // AlreadyCoach is set below but not tested here, so CoachReplacementUsed() has to be asked
    // beforehand.
    QueueActionRecord(1, QStringLiteral("FFF"), {current, Run.UserTeam, candidate});
    OpenLeagueQuery(QStringLiteral("Select * From tblMultiLeagueInfos"));
    Recordset& rs = Run.MainRecordset;
    // The action is already queued at this point. Throwing ahead of Commit() keeps it from
    // standing without its flag, which would leave the turn's request looking unused.
    if (rs.RecordCount() == 0)
        throw DbError(QStringLiteral("La table tblMultiLeagueInfos est vide."));
    rs.MoveFirst();
    rs.Edit();
    rs.Set(QStringLiteral("AlreadyCoach"), true);
    rs.Update();
    tx.Commit();
    return {QStringLiteral("Vous connaîtrez le dénouement de ce remplacement au prochain tour."),
            QStringLiteral("En attente du dénouement...")};
}
