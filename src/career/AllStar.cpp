/*
 * Picks two all-star squads, assigns their lines and writes the news about them.
 * SelectAllStarTeams empties the two star tables, copies players of each conference into them by
 * CurStar and ends with BuildAllStarLines, which ranks the copies by Overall. The conference of a
 * copied row is kept in its InjuryType column, and later queries find the squads by it. LineNormal
 * 0 marks a skater who has no place yet. WriteAllStarArticle reads the star tables, so it has to
 * run after the selection it reports.
 */
#include "career/AllStar.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"

#include <vector>

namespace {

// Builds column names with the prefix as the outer loop: {"Last", "Car"} with {"Match", "Buts"}
// gives LastMatch, LastButs, CarMatch, CarButs.
QStringList allStarWithPeriods(const QStringList& prefixes, const QStringList& stems)
{
    QStringList out;
    for (const QString& p : prefixes)
        for (const QString& s : stems)
            out << p + s;
    return out;
}

const QStringList allStarStars{"CurStar", "LastStar", "CarStar", "MonthStar", "WeekStar", "PlayOffsStar", "UserStar"};
const QStringList allStarStatus{"Ballot",         "TradeAvail",   "Injury",       "InjuryRush",
                                "RookEnergie",    "RookMaturite", "RookPerformance", "RookAdaptation",
                                "BuildTeam",      "ProspectTime", "FAWant",       "FASign",
                                "Rebuy",          "TiredNego"};
const QStringList allStarIdentity{"Nom",     "Grandeur",  "Poids",   "Age",    "Nationalite",
                                  "Equipe",  "Experience", "Position", "Salaire", "AnneeCont",
                                  "AnneeRep", "RondeRep", "RangRep", "RangOvRep", "EquipeRep"};

// Double quotes make a name an SQL identifier; single quotes would make it a text value.
QString allStarQuoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// The keys of the first 15 clubs of a conference, in the order the league file gives them.
QStringList allStarConferenceKeys(const QString& conference)
{
    QStringList keys;
    Recordset teams =
        LeagueConnection()->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Conference = ?"), {conference});
    // An unknown conference gives an empty list, which allStarFillGroup takes as nothing to do.
    for (; !teams.IsEOF() && keys.size() < 15; teams.MoveNext())
        keys << teams["Equipe"].toString();
    return keys;
}

// Copies one row inside the database, with the same column list naming targets and sources so the
// values line up. InjuryType is left out of that list and filled with the conference instead,
// which makes it the squad marker that BuildAllStarLines filters on. Table and column names cannot
// be bound as parameters, so they are put into the text; the conference and the rowid are bound.
void allStarCopy(const QString& source, const QString& star, const QStringList& fields, qint64 rowid,
                 const QString& conference)
{
    QStringList cols;
    for (const QString& f : fields)
        cols << allStarQuoted(f);
    const QString list = cols.join(QLatin1String(", "));
    LeagueConnection()->Exec(QStringLiteral("INSERT INTO %1 (%2, \"InjuryType\") SELECT %2, ? FROM %3 WHERE rowid = ?")
                                 .arg(star, list, source),
                             {conference, rowid});
}

// Copies the first `places` candidates, stopping at the last one when there are fewer.
void allStarFillGroup(const QString& conference, const QString& position, int places)
{
    const QStringList keys = allStarConferenceKeys(conference);
    if (keys.isEmpty())
        return;
    // An empty position stands for goalies: it selects the other pair of tables and drops the
    // position and injury conditions, so an injured goalie can be copied too.
    const bool goalies = position.isEmpty();
    Params params;
    QStringList marks;
    // One question mark per club: 15 keys give 15 marks in the IN list. The keys are bound first,
    // and the position is added after them because its mark comes later in the text.
    for (const QString& k : keys) {
        params.push_back(k);
        marks << QStringLiteral("?");
    }
    QString sql = QStringLiteral("SELECT rowid AS rid FROM %1 WHERE Equipe IN (%2)")
                      .arg(goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs"),
                           marks.join(QLatin1Char(',')));
    if (!goalies) {
        sql += QStringLiteral(" AND Position = ? AND Injury = 0");
        params.push_back(position);
    }
    sql += QStringLiteral(" ORDER BY CurStar DESC");
    Recordset candidates = LeagueConnection()->Query(sql, params);
    for (int place = 0; place < places && !candidates.IsEOF(); ++place, candidates.MoveNext()) {
        if (goalies)
            allStarCopy("tblGardiens", "tblGardiensStar", AllStarGoalieFields(), candidates["rid"].toLongLong(),
                        conference);
        else
            allStarCopy("tblJoueurs", "tblJoueursStar", AllStarSkaterFields(), candidates["rid"].toLongLong(),
                        conference);
    }
}

// The four line numbers of one place, written to LineNormal, LinePP, LineSH and LineF, with 0 for
// none.
struct AllStarPlaces {
    qint16 normal, pp, sh, f;
};

// One step of line building: the row at rank r takes ranks[r]. With fewer eligible rows of the
// position than minimum, the step draws on all the unplaced healthy skaters of the squad instead.
struct AllStarPass {
    QString position;
    int minimum;
    std::vector<AllStarPlaces> ranks;
};

const std::vector<AllStarPass>& allStarPasses()
{
    // Across the four passes each LineNormal number from 1 to 21 appears once, as do 1 to 10 for
    // LinePP and LineSH and 1 to 5 for LineF; a changed number must keep that, or two players
    // share a place. The pass order matters, since an earlier pass that falls back on other
    // positions takes players away from later ones.
    static const std::vector<AllStarPass> passes{
        {"C", 4, {{1, 1, 0, 2}, {6, 6, 6, 0}, {11, 0, 1, 0}, {16, 0, 0, 0}, {19, 0, 0, 0}}},
        {"LW", 4, {{2, 2, 2, 1}, {7, 0, 0, 5}, {12, 7, 0, 0}, {17, 0, 7, 0}}},
        {"RW", 4, {{3, 3, 0, 3}, {8, 0, 3, 4}, {13, 8, 0, 0}, {18, 0, 8, 0}}},
        {"D", 6,
         {{4, 4, 4, 0}, {5, 5, 0, 0}, {9, 9, 5, 0}, {10, 10, 9, 0}, {14, 0, 10, 0}, {15, 0, 0, 0}, {20, 0, 0, 0},
          {21, 0, 0, 0}}},
    };
    return passes;
}

void allStarSetPlaces(Recordset& row, const AllStarPlaces& p)
{
    row.Edit();
    row.Set("LineNormal", p.normal);
    row.Set("LinePP", p.pp);
    row.Set("LineSH", p.sh);
    row.Set("LineF", p.f);
    row.Update();
}

// Spares are numbered on from the last regular place: the counter starts at 1, so the first spare
// gets 22 and the next 23. It is passed by reference and runs on through all passes of a
// conference.
void allStarMakeSpare(Recordset& row, int& counter)
{
    row.Edit();
    row.Set("LineNormal", 21 + counter);
    row.Update();
    ++counter;
}

QString allStarPlayerPicture(const QString& nom)
{
    return Run.AppFolder + LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg"));
}

// Updates an existing row on page 1 and does nothing when there is none; it never inserts one.
void allStarWriteRow(int noArticle, const ArticleSlot& story)
{
    Recordset row = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = 1 AND NoArticle = ?"), {noArticle});
    if (row.IsEOF())
        return;
    row.Edit();
    row.Set("Headline", story.Headline);
    row.Set("Article", story.Article);
    row.Set("Priority", story.Priority);
    row.Set("Picture", story.Picture);
    row.Update();
}

}  // namespace

// Built once on the first call and then shared by reference. InjuryType must stay out of this list
// and of the goalies' one: allStarCopy adds it itself, and it would then be named twice in the
// INSERT.
const QStringList& AllStarSkaterFields()
{
    static const QStringList fields = [] {
        const QStringList stats{"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "BAN",
                                "BANA",  "BDN",  "BDNA",   "BE",     "BG",        "BF",  "Shots"};
        // Drops the leading Match: the five prefixes below use the stems without it, which gives 5
        // x 13 = 65 columns, against 2 x 14 = 28 for Last and Car.
        const QStringList shortStats = stats.mid(1);
        QStringList f = allStarIdentity;
        f << QStringList{"LancerFrap", "TirPoig", "Revers",     "Vitesse",   "ContRond",  "QualPass", "Robust",
                         "Bagarre",    "Endurance", "Leadership", "Potentiel", "QualiteVie", "Emotion"};
        f << QStringList{"CurMatch",    "CurButs",      "CurPasses",     "CurPoints",    "CurPlusMinus",
                         "CurPIM",      "CurBAN",       "CurBANA",       "CurBDN",       "CurBDNA",
                         "CurBE",       "CurBG",        "CurBF",         "CurShots",     "CurHits",
                         "CurFights",   "CurFightsWin", "CurFightsLoss", "CurFightsTie", "CurFightsLength",
                         "CurTarrockRating"};
        f << allStarWithPeriods({"Last", "Car"}, stats);
        f << allStarStars;
        f << allStarWithPeriods({"User", "Month", "Week", "PlayOffs", "Min"}, shortStats);
        f << QStringList{"Overall", "OverallTrade", "LineNormal", "LinePP", "LineSH", "LineF"};
        f << allStarStatus;
        return f;
    }();
    return fields;
}

const QStringList& AllStarGoalieFields()
{
    static const QStringList fields = [] {
        QStringList f = allStarIdentity;
        f << QStringList{"Reflexes", "ContRond", "QualMit", "QualBisc",  "QualJamb", "Concent",
                         "Chance",   "Deplacement", "Endurance", "Leader", "Potentiel", "Emotion"};
        // Goalies have the full set of stems for each prefix, so 8 prefixes and 12 stems give 96
        // columns.
        f << allStarWithPeriods({"Cur", "Last", "Car", "User", "Week", "Month", "PlayOffs", "Min"},
                                {"Match", "Minutes", "BC", "MBA", "V", "D", "DF", "DP", "BCF", "BL", "Tirs", "PCT"});
        f << allStarStars;
        f << QStringList{"Overall", "OverallTrade", "BenchPos"};
        f << allStarStatus;
        return f;
    }();
    return fields;
}

void SelectAllStarTeams()
{
    // Stays in scope while BuildAllStarLines opens a transaction of its own, so the clearing, the
    // copying and the line building all run under it.
    LeagueTransaction transaction;
    auto db = LeagueConnection();
    // Both tables are emptied first; without this a second selection would add to the rows of the
    // previous one.
    db->Exec(QStringLiteral("DELETE FROM tblJoueursStar"));
    db->Exec(QStringLiteral("DELETE FROM tblGardiensStar"));
    // Up to 4 + 4 + 4 + 6 = 18 skaters for each conference, and 3 goalies below; a position with
    // fewer candidates gives a smaller squad.
    for (const char* conference : {"East", "West"}) {
        allStarFillGroup(conference, "C", 4);
        allStarFillGroup(conference, "RW", 4);
        allStarFillGroup(conference, "LW", 4);
        allStarFillGroup(conference, "D", 6);
    }
    allStarFillGroup("East", QString(), 3);
    allStarFillGroup("West", QString(), 3);
    BuildAllStarLines();
}

void BuildAllStarLines()
{
    LeagueTransaction transaction;
    auto db = LeagueConnection();
    // The copies carry the line numbers of their clubs, because those columns are in the copied
    // field list. They are set to 0 first, since the queries below take LineNormal 0 as still
    // free.
    db->Exec(QStringLiteral("UPDATE tblJoueursStar SET LineNormal = 0, LinePP = 0, LineSH = 0, LineF = 0"));
    for (const QString& conference : {QStringLiteral("East"), QStringLiteral("West")}) {
        int spare = 1;
        for (const AllStarPass& pass : allStarPasses()) {
            Recordset rows = db->Query(QStringLiteral("SELECT * FROM tblJoueursStar WHERE InjuryType = ? AND Position = ? "
                                                      "AND Injury = 0 AND LineNormal = 0 ORDER BY Overall DESC"),
                                       {conference, pass.position});
            // With only three healthy left wingers, say, the pass ranks all unplaced healthy
            // skaters by Overall and the best four take places 2, 7, 12 and 17, whatever their
            // position.
            if (rows.RecordCount() < pass.minimum)
                rows = db->Query(QStringLiteral("SELECT * FROM tblJoueursStar WHERE InjuryType = ? AND Injury = 0 AND "
                                                "LineNormal = 0 ORDER BY Overall DESC"),
                                 {conference});
            size_t rank = 0;
            for (; !rows.IsEOF(); rows.MoveNext(), ++rank) {
                // Ranks past the table become spares only when the position fits. In a fallback
                // pass the others keep LineNormal 0, so a later pass can still place them.
                if (rank < pass.ranks.size())
                    allStarSetPlaces(rows, pass.ranks[rank]);
                else if (rows["Position"].toString() == pass.position)
                    allStarMakeSpare(rows, spare);
            }
        }
        // Whoever is still without a place, injured ones included, is a spare.
        Recordset rest = db->Query(
            QStringLiteral("SELECT * FROM tblJoueursStar WHERE InjuryType = ? AND LineNormal = 0 ORDER BY Overall DESC"),
            {conference});
        for (; !rest.IsEOF(); rest.MoveNext())
            allStarMakeSpare(rest, spare);

        Recordset goalies = db->Query(
            QStringLiteral("SELECT * FROM tblGardiensStar WHERE InjuryType = ? AND Injury = 0 ORDER BY Overall DESC"),
            {conference});
        // BenchPos counts from 1 in order of Overall: three healthy goalies get 1, 2 and 3.
        for (int r = 1; !goalies.IsEOF(); goalies.MoveNext(), ++r) {
            goalies.Edit();
            goalies.Set("BenchPos", r);
            goalies.Update();
        }
    }
}

void WriteAllStarArticle()
{
    auto db = LeagueConnection();
    const QString team = Run.UserTeam;
    QStringList names;
    // Skaters come before goalies, and this order decides who name(1) is. The cap of 30 counts
    // both tables together.
    for (const char* table : {"tblJoueursStar", "tblGardiensStar"}) {
        Recordset rows = db->Query(QStringLiteral("SELECT Nom FROM %1 WHERE Equipe = ?").arg(QLatin1String(table)), {team});
        for (; !rows.IsEOF() && names.size() < 30; rows.MoveNext())
            names << rows["Nom"].toString();
    }
    const int n = static_cast<int>(names.size());
    // One-based, to match the counts in the stories: name(1) is the first entry. An index past the
    // end gives an empty text.
    auto name = [&](int i) { return names.value(i - 1); };
    const QString logo = Run.AppFolder + LeaguePicture(QStringLiteral("Logos"), team, QStringLiteral(".gif"));

    ArticleSlot first;
    ArticleSlot second;
    first.Priority = second.Priority = 20;
    // Set for zero or one selected player only, the two cases that end with a story about someone
    // left out. It opens with a full stop because it follows the player's name.
    QString leftOutClosing;
    switch (n) {
    case 0:
        first.Headline = "Blasphême : Aucun joueur de " + team + " au match des étoiles !";
        first.Article = "Est-ce un signe du manque d'éclat de notre équipe ? Reste qu'après avoir procéder à la sélection "
                        "annuelle du match des étoiles, aucun membre de " + team +
                        " n'a été retenu. On pouvait entendre certains joueurs maugréer dans le vestiaire lorsque qu'un "
                        "membre des médias a annoncé la pathétique nouvelle aux joueurs.";
        first.Picture = logo;
        leftOutClosing = ". Il dit qu'il croit connaître une bonne saison et que les dirigeants devraient revenir à "
                         "l'ancien règlement qui obligeait la sélection d'au moins un membre de chaque équipe. On dirait "
                         "qu'il a prit cette nouvelle un peu trop au sérieux...";
        break;
    case 1:
        first.Headline = name(1) + ", seul représentant de " + team + " au match des étoiles.";
        first.Article = "On ne peut pas dire qu'on est impressionné par la récolte cette année mais disons simplement que " +
                        name(1) +
                        " sera notre seul représentant au match des étoiles cette année. Il a mentionné qu'il s'agissait "
                        "d'un très grand honneur pour lui et qu'il comptait bien tirer son épingle du jeu parmi tous ces "
                        "superstars.";
        first.Picture = allStarPlayerPicture(name(1));
        leftOutClosing = ". Il dit qu'il croit connaître une bonne saison et qu'il aurait mérité de prendre part à cette "
                         "classique. Il s'est dit cependant heureux pour son coéquipier, même s'il n'avait pas "
                         "l'intention de célébrer avec lui. Bravo pour l'esprit d'équipe...";
        break;
    case 2:
        first.Headline = name(1) + " et " + name(2) + " nous représenteront parmis les étoiles !";
        first.Article = "Il y avait beaucoup d'électricité dans l'air ce matin, alors que deux joueurs de " + team +
                        " ont appris qu'ils allaient représenter notre club au match des étoiles. " + name(1) + " et " +
                        name(2) +
                        " ont accepté les félicitation de leurs coéquipiers et ont promis de tout faire pour bien faire "
                        "paraître les membres du club.";
        first.Picture = allStarPlayerPicture(name(1));
        second.Headline = name(2) + " surpris par cette invitation !";
        second.Article = "Alors que " + name(1) + " semblait ravi mais pas surpris par son invitation, " + name(2) +
                         " jubilait. Il a mentionné qu'il s'agissait d'un grand honneur et qu'il ne s'attendait pas à "
                         "recevoir une invitation pour la classique annuelle. Il promet de tout faire pour revenir avec "
                         "la victoire !";
        second.Picture = allStarPlayerPicture(name(2));
        break;
    case 3:
        first.Headline = "Trois joueurs de " + team + " invités au match des étoiles !";
        first.Article = "Est-ce que cela est représentatif de la domination de notre club ? Reste que trois joueurs (" +
                        name(1) + " / " + name(2) + " / " + name(3) +
                        ") ont été choisi pour représenter notre club au prochain match des étoiles. Alors message aux "
                        "fans qui se plaignent qu'il n'y a pas de star digne de ce nom dans notre club. En êtes-vous sûr ?";
        first.Picture = logo;
        second.Headline = name(3) + " surpris par cette invitation !";
        second.Article = "Alors que " + name(1) + " et " + name(2) + " semblaient ravis mais pas surpris par son invitation, " +
                         name(3) +
                         " jubilait. Il a mentionné qu'il s'agissait d'un grand honneur et qu'il ne s'attendait pas à "
                         "recevoir une invitation pour la classique annuelle. Il promet de tout faire pour revenir avec "
                         "la victoire !";
        second.Picture = allStarPlayerPicture(name(3));
        break;
    default:
        first.Headline = "Incroyable ! Nous aurons " + QString::number(n) + " représentants au match des étoiles !";
        first.Article = "Oui ! Vous avez bien lu ! Pas moins de " + QString::number(n) + " joueurs (" +
                        names.join(QStringLiteral(" / ")) + ") " + Run.MainUserFirstName + " " + Run.MainUserLastName +
                        " a tenu à féliciter tous les joueurs choisis personnellement. Gageons qu'à la fin de la "
                        "journée, il avait mal à la main !";
        first.Picture = logo;
        second.Headline = name(1) + " y va d'une prédiction courageuse !";
        second.Article = "Alors que tout le monde jubilait dans le vestiaire suite à l'annonce de tant de représentants au "
                         "match des étoiles, " + name(1) +
                         " y est allé d'une déclaration un peu effrontée : Il a prédit qu'il reviendrait à la maison avec "
                         "le titre du joueur le plus utile au match des étoiles. En voilà un qui n'a pas peur de "
                         "s'imposer de la pression supplémentaire...";
        second.Picture = allStarPlayerPicture(name(1));
        break;
    }
    Run.NewsHeadline = first.Headline;
    Run.NewsArticle = first.Article;

    // Fewer than two selected players leave no one for the second story, so it goes to the healthy
    // skater with the highest CurStar among the club's others; with one selected, that name is
    // excluded.
    if (n <= 1) {
        Recordset other = n == 0
                              ? db->Query(QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 "
                                                         "ORDER BY CurStar DESC"),
                                          {team})
                              : db->Query(QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 "
                                                         "AND Nom <> ? ORDER BY CurStar DESC"),
                                          {team, name(1)});
        if (other.IsEOF()) {
            // Nobody left to name: the second row stays blank rather than telling of no one.
            second = BlankArticleSlot();
        } else {
            const QString nom = other["Nom"].toString();
            second.Headline = nom + " déçu de ne pas avoir reçu d'invitation...";
            second.Article = "S'il y a un joueur qui s'attendait bien à recevoir une invitation, c'est " + nom + leftOutClosing;
            second.Picture = allStarPlayerPicture(nom);
        }
    }
    // Assigned after the branch above so the slot gets the left-out player's picture when that
    // story is used.
    Run.ArticleSlots[1].Picture = second.Picture;

    LeagueTransaction transaction;
    allStarWriteRow(1, first);
    allStarWriteRow(2, second);
}
