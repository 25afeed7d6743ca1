/*
 * Lists who won each trophy and describes a chosen winner, using only queries on the league
 * database and checks for picture files. An award is known by its position in one fixed table.
 * That position gives the key TrophyHolders searches tblTrophees with, and also the kind of
 * holder, which decides where DescribeTrophyHolder looks; both need the same index. A holder is
 * stored as a bare name, so his team and statistics are looked up afresh and are those of the
 * current season.
 */
#include "cards/TrophyArchive.h"

#include "cards/AnalysisCommon.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

namespace {

// Values travel as bound parameters, so a name with an apostrophe needs no escaping.
Recordset trophyArchiveQuery(const QString& sql, const Params& params = {})
{
    return LeagueConnection()->Query(sql, params);
}

QString trophyArchiveN(const Recordset& rs, const char* field) { return NumberText(rs[QString::fromLatin1(field)]); }

}  // namespace

const std::vector<TrophyAward>& TrophyAwards()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TrophyAward> awards = [] {
        struct Row { const char* caption; const char* key; bool byStarType; };
        // Position matters: TrophyHolderKind names 0, 1 and 8 outright, so a row inserted above
        // "Jack Adams" would move "Roger Crozier" to 8 and send a player's name to tblCoach. The
        // keys have to match tblTrophees.Award; the captions are only shown.
        static const Row rows[] = {
            {"Gagnant de la Coupe", "Stanley", false},
            {"Finaliste de la Coupe", "Finaliste", false},
            {"Joueur le plus utile (saison)", "Hart", false},
            {"Joueur le plus utile (séries)", "Connie Smythe", false},
            {"Meilleur défenseur", "Norris", false},
            {"Meilleur gardien", "Vezina", false},
            {"Meilleur paire de gardiens", "Jennings", false},
            {"Meilleur pourcentage d'arrêt", "Roger Crozier", false},
            {"Meilleur entraîneur", "Jack Adams", false},
            {"Rôle dans la communauté", "King Clancy", false},
            {"+ de buts dans la saison", "Rocket", false},
            {"Meilleur pointeur", "Art Ross", false},
            {"MVP voté par les joueurs", "Lester B.Pearson", false},
            {"Meilleur avant défensif", "Selke", false},
            {"Meilleur différentiel + et -", "BudLight PlusMinus", false},
            {"Joueur le plus gentilhomme", "Lady Bing", false},
            {"Recrue de l'année", "Calder", false},
            {"Implication/persévérance", "Bill Masterton", false},
            {"+ de points en une saison", "PointsSeason", false},
            {"+ de points en carrière", "PointsCareer", false},
            {"+ de buts en une saison", "GoalsSeason", false},
            {"+ de buts en carrière", "GoalsCareer", false},
            {"+ d'assistances en une saison", "AssistsSeason", false},
            {"+ d'assistances en carrière", "AssistsCareer", false},
            {"+ de victoires en une saison", "WinsSeason", false},
            {"+ de victoires en carrière", "WinsCareer", false},
            {"+ de blanchissages en une saison", "SHSeason", false},
            {"+ de blanchissages en carrière", "SHCareer", false},
            {"Premières équipes d'étoile", "FirstStar", true},
            {"Deuxièmes équipes d'étoile", "SecondStar", true},
            {"Équipe d'étoile des recrues", "AllRookie", true},
            {"Étoiles : Joueur par excellence", "ASMVP", false},
            {"Étoiles : Contrôle de la rondelle", "ASControl", false},
            {"Étoiles : Rapidité patineur", "ASFastest", false},
            {"Étoiles : Lancer frappé", "ASHardShot", false},
            {"Étoiles : Tir précision", "ASAccuracy", false},
            {"Étoiles : Échappés", "ASGoalieBreak", false},
        };
        std::vector<TrophyAward> list;
        // The captions hold accents, so they are decoded as UTF-8; Latin-1 would garble
        // "défenseur".
        for (const Row& r : rows)
            list.push_back({QString::fromUtf8(r.caption), QString::fromUtf8(r.key), r.byStarType});
        return list;
    }();
    return awards;
}

// There is no range check: an index outside the list counts as a player.
HolderKind TrophyHolderKind(int awardIndex)
{
    if (awardIndex == 0 || awardIndex == 1)
        return HolderKind::Team;
    if (awardIndex == 8)
        return HolderKind::Coach;
    return HolderKind::Player;
}

std::vector<TrophyHolder> TrophyHolders(int awardIndex)
{
    std::vector<TrophyHolder> holders;
    const auto& awards = TrophyAwards();
    // Tested while still signed: cast to size_t, -1 would become a huge position.
    if (awardIndex < 0 || awardIndex >= int(awards.size()))
        return holders;
    // byStarType only adds a middle sort key: "FirstStar" is read by Year Desc, StarType, rowid,
    // and "Hart" by Year Desc, rowid. With rowid last, ties come out in the same order each time.
    const TrophyAward& a = awards[size_t(awardIndex)];
    // Rows of one year keep the file's order (rowid), but the all-star teams go by StarType.
    Recordset rs = trophyArchiveQuery(QStringLiteral("Select Year, Name1 From tblTrophees Where Award = ? Order By Year Desc")
                             + (a.byStarType ? QStringLiteral(", StarType") : QString()) + QStringLiteral(", rowid"),
                         {a.key});
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        holders.push_back({rs["Year"].toInt(), rs["Name1"].toString()});
    return holders;
}

// Line i belongs to holder i, so a selected row leads back to its TrophyHolder without parsing the
// text.
QStringList TrophyHolderLines(const std::vector<TrophyHolder>& holders)
{
    QStringList lines;
    for (const TrophyHolder& h : holders)
        lines << QString::number(h.year) + QLatin1Char('\t') + h.name;
    return lines;
}

// A club needs no query, a coach is looked up in tblCoach, a player in tblJoueurs and then
// tblGardiens. Each path fills the picture and both labels, even for a name found nowhere.
TrophyHolderView DescribeTrophyHolder(int awardIndex, const QString& name)
{
    TrophyHolderView v;
    switch (TrophyHolderKind(awardIndex)) {
    case HolderKind::Team: {
        v.showLogo = true;
        v.picture = QStringLiteral("\\Images\\Logos\\duv.gif");
        // The name becomes part of a file path, so one that SafePictureName refuses is not looked
        // for and keeps the generic logo.
        if (SafePictureName(name)) {
            const QString own = LeaguePicture(QStringLiteral("Logos"), name, QStringLiteral(".gif"));
            // The answer comes back through the shared Run.FileFound, so it has to be read before
            // another FileExists call replaces it.
            FileExists(own);
            if (Run.FileFound)
                v.picture = own;
        }
        v.label1 = name;
        // A blank line is one space, not an empty string; the view's operator== tells the two
        // apart.
        v.label2 = QStringLiteral(" ");
        return v;
    }
    case HolderKind::Coach: {
        v.picture = QStringLiteral("\\Images\\Coaches\\Unknown.jpg");
        if (SafePictureName(name)) {
            const QString own = LeaguePicture(QStringLiteral("Coaches"), name, QStringLiteral(".jpg"));
            FileExists(own);
            if (Run.FileFound)
                v.picture = own;
        }
        v.label2 = QStringLiteral(" ");
        const Recordset rs = trophyArchiveQuery(QStringLiteral("Select * From tblCoach Where Nom = ?"), {name});
        // The order of the tests counts: "FA" comes before the league, so a coach without a club
        // reads "sans emploi" whatever his Ligue. In "DUV" the text names his club; elsewhere the
        // league takes its place.
        if (rs.RecordCount() == 0) {
            v.label1 = name + QStringLiteral(", aucune information disponible...");
        } else if (rs["Equipe"].toString() == QStringLiteral("FA")) {
            v.label1 = name + QStringLiteral(", sans emploi.");
        } else if (rs["Ligue"].toString() == QStringLiteral("DUV")) {
            v.label1 = name + QStringLiteral(", ") + rs["Equipe"].toString() + QStringLiteral(", ")
                       + rs["Fonction"].toString() + QStringLiteral(".");
            // Only the function "Coach" gets a season line; others keep the space set above.
            if (rs["Fonction"].toString() == QStringLiteral("Coach"))
                v.label2 = QStringLiteral("Cette saison : ") + trophyArchiveN(rs, "CurGames") + QStringLiteral(" matchs, ")
                           + trophyArchiveN(rs, "CurWins") + QStringLiteral(" victoires et ") + trophyArchiveN(rs, "CurLosts")
                           + QStringLiteral(" défaites.");
        } else {
            v.label1 = name + QStringLiteral(", ") + rs["Ligue"].toString() + QStringLiteral(", ")
                       + rs["Fonction"].toString() + QStringLiteral(".");
        }
        return v;
    }
    // Players leave the switch for the code below, while the other two kinds have already
    // returned.
    case HolderKind::Player:
        break;
    }
    v.picture = PortraitFallback(name);
    // Skaters and goalies have separate tables. This one is asked first, so a name present in both
    // is described as a skater.
    const Recordset skater = trophyArchiveQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {name});
    if (skater.RecordCount() > 0) {
        v.label1 = name + QStringLiteral(", ") + skater["Equipe"].toString();
        v.label2 = QStringLiteral("Cette saison : ") + trophyArchiveN(skater, "CurMatch") + QStringLiteral(" matchs, ")
                   + trophyArchiveN(skater, "CurButs") + QStringLiteral(" buts, ") + trophyArchiveN(skater, "CurPasses")
                   + QStringLiteral(" assistances pour ") + trophyArchiveN(skater, "CurPoints") + QStringLiteral(" points.");
        return v;
    }
    const Recordset goalie = trophyArchiveQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {name});
    if (goalie.RecordCount() > 0) {
        v.label1 = name + QStringLiteral(", ") + goalie["Equipe"].toString();
        v.label2 = QStringLiteral("Cette saison : ") + trophyArchiveN(goalie, "CurMatch") + QStringLiteral(" matchs, ")
                   + trophyArchiveN(goalie, "CurV") + QStringLiteral(" victoires, moyenne de buts allouée de ")
                   + FormatNumber(goalie["CurMBA"].toDouble(), QStringLiteral("0.00"))
                   + QStringLiteral(" et un pourcentage d'arrêt de ") + SavePercentText(goalie["CurPCT"].toDouble());
        return v;
    }
    // Found in neither table: the portrait chosen above stays and the text says nothing is known.
    v.label1 = name + QStringLiteral(", aucune information disponible...");
    v.label2 = QStringLiteral(" ");
    return v;
}
