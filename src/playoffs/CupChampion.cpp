/*
 * Records the outcome of the playoff final in the league tables and names the best player of the
 * two finalists. CrownCupChampion derives winner and loser from the goals held in Run, updates the
 * series, team and coach rows, and adds the trophies. It then ranks the players into Run's three
 * top places, from which the article and the last trophy take their name. The queries here are all
 * read through the shared Run.MainRecordset, so what is needed from one result must be copied
 * before the next is opened. The commit is the last step.
 */
#include "playoffs/CupChampion.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/Formats.h"

namespace {

// Appends one trophy row for a team or a player, whichever name is passed. A table that cannot be
// updated throws DbError, which nothing here catches, so the crowning stops before its commit.
void cupChampionAddTrophy(const QString& award, const QString& name)
{
    OpenLeagueQuery(QStringLiteral("tblTrophees"));
    Recordset& rs = Run.MainRecordset;
    if (!rs.IsUpdatable())
        throw DbError(QStringLiteral("Trophées inaccessibles : %1").arg(rs.Error()));
    rs.AddNew();
    rs.Set(QStringLiteral("Award"), award);
    rs.Set(QStringLiteral("Name1"), name);
    rs.Set(QStringLiteral("Year"), Run.SeasonYear + 1);
    rs.Update();
}

// Puts a goalie among the three places when he beats one of them (a place nobody holds is
// beaten by anyone); the places below move down and the third drops out.
void cupChampionPlaceGoalie(const QString& nom, float score)
{
    for (size_t p = 0; p < 3; ++p) {
        // The comparison is strict, so a goalie with the same score as a placed player goes below
        // him.
        if (Run.TopThreeNames[p].isEmpty() || score > Run.TopThreeScores[p]) {
            // The shift runs from the bottom up so that no place is overwritten before it has been
            // copied down. With scores 9, 7, 4 and a goalie at 8, the 7 moves to third, the 8
            // takes second and the 4 is gone.
            for (size_t q = 2; q > p; --q) {
                Run.TopThreeNames[q] = Run.TopThreeNames[q - 1];
                Run.TopThreeScores[q] = Run.TopThreeScores[q - 1];
                Run.TopThreeKinds[q] = Run.TopThreeKinds[q - 1];
            }
            Run.TopThreeNames[p] = nom;
            Run.TopThreeScores[p] = score;
            Run.TopThreeKinds[p] = QStringLiteral("G");
            return;
        }
    }
}

// Fills the three places with the best skaters first, then lets goalies push in by score. The
// order matters: the skater loop writes its places directly and would overwrite goalies already
// ranked.
void cupChampionRankPlayers()
{
    // Places are emptied first because an empty name is what marks a place as free. A leftover
    // name would keep its place against lower scores.
    Run.TopThreeNames = {};
    Run.TopThreeScores = {};
    Run.TopThreeKinds = {};
    const Params finalists{Run.HomeTeam, Run.AwayTeam};
    // Fewer than three players fill only the places they have; ties keep the query's order.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Or Equipe = ? Order By PlayOffsStar Desc"),
                    finalists);
    Recordset& skaters = Run.MainRecordset;
    if (skaters.RecordCount() > 0) {
        skaters.MoveFirst();
        for (size_t p = 0; p < 3 && !skaters.IsEOF(); ++p, skaters.MoveNext()) {
            Run.TopThreeNames[p] = skaters["Nom"].toString();
            Run.TopThreeScores[p] = skaters["PlayOffsStar"].toFloat();
            Run.TopThreeKinds[p] = QStringLiteral("F");
        }
    }
    OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Equipe = ? Or Equipe = ? Order By PlayOffsStar Desc"),
                    finalists);
    // This is the same object as skaters above, now holding the goalies. The skaters' names and
    // scores were already copied into Run.
    Recordset& goalies = Run.MainRecordset;
    if (goalies.RecordCount() > 0) {
        goalies.MoveFirst();
        // Three goalies are enough: they come in descending order, so a fourth could at best tie
        // with three already considered, and a tie moves nobody.
        for (int i = 0; i < 3 && !goalies.IsEOF(); ++i, goalies.MoveNext()) {
            const QString nom = goalies["Nom"].toString();
            const float score = goalies["PlayOffsStar"].toFloat();
            cupChampionPlaceGoalie(nom, score);
        }
    }
}

// The most valuable player's article in slot 1; false when nobody could be named.
bool cupChampionComposeArticle()
{
    // First place decides the player. It is empty only when neither query returned a usable name.
    const QString nom = Run.TopThreeNames[0];
    if (nom.isEmpty())
        return false;
    ArticleSlot& slot = Run.ArticleSlots[0];
    slot.Headline = nom + QStringLiteral(" joueur le plus utile en séries !");
    // The kind set during ranking selects the table to read, since goalies and skaters have
    // different statistics to quote.
    if (Run.TopThreeKinds[0] != QLatin1String("F")) {
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
        Recordset& g = Run.MainRecordset;
        // Without the player's row there are no figures to quote. The false return tells the
        // caller not to queue the slot, whose headline is already set by now.
        if (g.RecordCount() == 0)
            return false;
        g.MoveFirst();
        slot.Article = nom + QStringLiteral(", de ") + g["Equipe"].toString()
                       + QStringLiteral(", a été nommé joueur le plus utile en séries. Il a su élever son jeu d'un cran en "
                                        "cette période de l'année. En série cette année, ce gardien a enregistré ")
                       + g["PlayOffsV"].toString() + QStringLiteral(" victoires en ") + g["PlayOffsMatch"].toString()
                       + QStringLiteral(" parties, présentant une moyenne de buts accordés de ")
                       + FormatNumber(g["PlayOffsMBA"].toDouble(), QStringLiteral("0.00"))
                       + QStringLiteral(" et un pourcentage d'arrêt de ")
                       + SavePercentText(g["PlayOffsPCT"].toDouble())
                       + QStringLiteral(". Un honneur bien mérité...");
    } else {
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
        Recordset& j = Run.MainRecordset;
        if (j.RecordCount() == 0)
            return false;
        j.MoveFirst();
        slot.Article = nom + QStringLiteral(", de ") + j["Equipe"].toString()
                       + QStringLiteral(", a été nommé joueur le plus utile en séries. Il a su élever son jeu d'un cran en "
                                        "cette période de l'année. En série cette année, ce joueur a enregistré ")
                       + j["PlayOffsButs"].toString() + QStringLiteral(" buts et ajouté ") + j["PlayOffsPasses"].toString()
                       + QStringLiteral(" assistances pour un total de ") + j["PlayOffsPoints"].toString()
                       + QStringLiteral(" points, ainsi que ") + j["PlayOffsPIM"].toString()
                       + QStringLiteral(" minutes de pénalité. Un honneur bien mérité.");
    }
    slot.Picture = LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg"));
    slot.Priority = 12;
    return true;
}

}  // namespace

void CrownCupChampion()
{
    // With 4 home goals and 2 away goals the home team is champion. The away team is taken
    // whenever the home side does not have strictly more.
    const bool homeWon = Run.AwayGoals < Run.HomeGoals;
    const QString champion = homeWon ? Run.HomeTeam : Run.AwayTeam;
    const QString finalist = homeWon ? Run.AwayTeam : Run.HomeTeam;

    // The cup, the finalist, the coach's count, the story and the playoffs' most valuable
    // player are one crowning.
    LeagueTransaction transaction;
    OpenLeagueQuery(QStringLiteral("Select * From tblPlayOffStruct Where Serie = 'Finales'"));
    // The series, team and coach updates are each skipped when no row matches, and the crowning
    // goes on.
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        Run.MainRecordset.Edit();
        Run.MainRecordset.Set(QStringLiteral("Winner"), champion);
        Run.MainRecordset.Update();
    }
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {champion});
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        Run.MainRecordset.Edit();
        Run.MainRecordset.Set(QStringLiteral("WonCup"), true);
        Run.MainRecordset.Update();
    }
    cupChampionAddTrophy(QStringLiteral("Finaliste"), finalist);
    cupChampionAddTrophy(QStringLiteral("Stanley"), champion);

    OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Equipe = ? And Rank = 1"), {champion});
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        Run.MainRecordset.Edit();
        // The count is read from the row being edited and written back one higher, so 2 becomes 3.
        Run.MainRecordset.Set(QStringLiteral("Cup"), Run.MainRecordset["Cup"].toInt() + 1);
        Run.MainRecordset.Update();
    }

    // Ranking has to come before the article, which reads the first place and its kind.
    cupChampionRankPlayers();
    if (!cupChampionComposeArticle())
        return;
    const bool userPlayed = Run.UserTeam == Run.HomeTeam || Run.UserTeam == Run.AwayTeam;
    QueueActionArticle(userPlayed ? 1 : 2, Run.ArticleSlots[0]);
    // The article's queries leave the top places untouched, so this is the same player the story
    // names. The trophy is added only once his article could be composed.
    cupChampionAddTrophy(QStringLiteral("Connie Smythe"), Run.TopThreeNames[0]);
    transaction.Commit();
}
