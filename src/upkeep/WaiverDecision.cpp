/*
 * Puts players of the computer's clubs on waivers and settles the waivers that are pending. A
 * placement marks the player's Ballot, queues a story and shows the fax through a replaceable
 * hook; the later pass reads the marked rows, has each claim decided, then clears the marks. A
 * claim weighs one roll against a table value, and a claimed player changes club while his old
 * club's lines or bench are adjusted. The functions share the recordset slots of Run: the
 * placement uses the main one, the pass the second, the decision the third and fourth, so they do
 * not overwrite one another.
 */
#include "upkeep/WaiverDecision.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/EngineNews.h"
#include "platform/Formats.h"
#include "platform/QueryRows.h"
#include "platform/Random.h"
#include "desk/ShellServices.h"

#include <array>
#include <functional>

namespace {

// Bands tested from the top: above 75, 65, 55, 45, then the rest.
int waiverBand(int value)
{
    // The limits are strict: 76 falls in band 0 but 75 in band 1, and 45 already in band 4.
    return value > 75 ? 0 : value > 65 ? 1 : value > 55 ? 2 : value > 45 ? 3 : 4;
}

using WaiverTable = std::array<std::array<int, 5>, 5>;  // [OverallTrade band][Overall band]

// In these three tables the value never falls when moving right or down, toward weaker ratings,
// nor when going from a lower salary table to a higher one. Keep that order when changing a
// figure, or a better or cheaper player could become less wanted.
const WaiverTable kWaiverHighSalary{{{0, 0, 0, 0, 0},
                                     {0, 20, 50, 70, 90},
                                     {0, 30, 60, 80, 100},
                                     {30, 60, 100, 100, 100},
                                     {50, 80, 100, 100, 100}}};
const WaiverTable kWaiverMiddleSalary{{{0, 0, 0, 0, 0},
                                       {0, 0, 0, 0, 20},
                                       {0, 0, 30, 40, 70},
                                       {0, 0, 50, 70, 100},
                                       {0, 0, 60, 100, 100}}};
const WaiverTable kWaiverLowSalary{{{0, 0, 0, 0, 0},
                                    {0, 0, 0, 0, 0},
                                    {0, 0, 0, 10, 30},
                                    {0, 0, 30, 50, 80},
                                    {0, 0, 50, 80, 100}}};

}  // namespace

int ClaimThreshold(double salaire, int overallTrade, int overall)
{
    // A salary of exactly 4,000,000 uses the middle table and one of exactly 2,000,000 the low
    // one. With a trade value of 60 and a rating of 58, both band 2, the result is 60 at a salary
    // of 4,500,000, 30 at 3,000,000 and 0 at 1,500,000.
    const WaiverTable& table = salaire > 4000000.0   ? kWaiverHighSalary
                               : salaire > 2000000.0 ? kWaiverMiddleSalary
                                                     : kWaiverLowSalary;
    return table[size_t(waiverBand(overallTrade))][size_t(waiverBand(overall))];
}

void DecideWaiverClaim(const QString& nom)
{
    // The claimed player's move, the closing of the gap he leaves on his former club's lines or
    // bench and the story stand or fall together.
    LeagueTransaction tx;
    // The skaters' table is searched first and decides which branch is taken below. The name is
    // expected in one of the two tables, as the player's fields are read straight after.
    OpenLeagueQuery3(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
    bool skater = Run.ThirdRecordset.RecordCount() > 0;
    if (!skater)
        OpenLeagueQuery3(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
    Recordset& player = Run.ThirdRecordset;
    const QString oldClub = player[QStringLiteral("Equipe")].toString();
    const int threshold = ClaimThreshold(player[QStringLiteral("Salaire")].toDouble(),
                                         player[QStringLiteral("OverallTrade")].toInt(),
                                         player[QStringLiteral("Overall")].toInt());
    // A story about the user's own player goes to another page than one about a computer club's
    // player.
    const qint16 page = oldClub == Run.UserTeam ? 1 : 5;

    // The threshold is the chance of staying: at 30, a roll of 30 or less leaves him with his club
    // and 31 or more has him claimed.
    if (PercentRoll() <= threshold) {
        QueueEngineNews(page, nom + QStringLiteral(" n'est pas réclamé au ballottage..."),
                        oldClub + QStringLiteral(" ont appris à l'heure de tombée qu'aucune équipe ne s'était manifestée pour obtenir les services de ") +
                            nom + QStringLiteral(", qui avait été, la veille, soumis au ballottage. C'est une bonne nouvelle, à moins que le DG de ") +
                            oldClub + QStringLiteral(" cherchait désespérément à se débarasser de son salaire encombrant..."),
                        7, PlayerPicture(nom));
        return;
    }

    // His places are copied out now because player refers to the third recordset, which the club
    // query below replaces. The values of the other kind of player stay 0, since those columns are
    // read only from the table that matched.
    const int lineNormal = skater ? player[QStringLiteral("LineNormal")].toInt() : 0;
    const Value linePP = skater ? player[QStringLiteral("LinePP")] : Value(0);
    const Value lineSH = skater ? player[QStringLiteral("LineSH")] : Value(0);
    const Value lineF = skater ? player[QStringLiteral("LineF")] : Value(0);
    const bool defenceman = skater && player[QStringLiteral("Position")].toString() == QLatin1String("D");
    const int benchPos = skater ? 0 : player[QStringLiteral("BenchPos")].toInt();

    OpenLeagueQuery3(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? AND Equipe <> ?"), {oldClub, Run.UserTeam});
    Recordset& clubs = Run.ThirdRecordset;
    const int n = clubs.RecordCount();
    // Maps the draw to a row of the list. With 30 clubs a draw of 0.5 gives 14 and so the
    // fifteenth club; a draw near 0 gives a result of 0 or below, and the first club is kept
    // without a move.
    const float scaled = float(n) * Rnd() - 1.0f;
    const int j = CIntRound(double(scaled));
    if (j > 0)
        clubs.Move(j);
    // Copied before the next query on the third slot replaces the list of clubs.
    const QString newClub = clubs[QStringLiteral("Equipe")].toString();

    // Stands when the claiming club has no healthy player of his kind to be placed behind.
    int place = 1;
    if (skater) {
        OpenLeagueQuery3(QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 ORDER BY LineNormal"), {oldClub});
        // He still belongs to his old club here, so a healthy player is part of the count. With
        // places numbered from 1 without holes, a match means he was last and leaves no gap: 24
        // skaters and place 24 need nothing, place 10 does.
        if (Run.ThirdRecordset.RecordCount() != lineNormal) {
            OpenLeagueQuery3(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 AND Injury = 0 ORDER BY LineNormal"),
                             {oldClub});
            Recordset& farm = Run.ThirdRecordset;
            bool filled = false;
            // The first farm player of the same kind, defenceman or forward, takes over his place,
            // and those after him move up one. If a forward leaves place 10 and the farm holds a
            // defenceman at 23, a centre at 24 and a defenceman at 25, then 23 stays, 24 becomes
            // 10 and 25 becomes 24. With nobody of his kind, no row changes.
            for (int i = 0; i < farm.RecordCount(); ++i) {
                if (filled) {
                    farm.Edit();
                    farm.Set(QStringLiteral("LineNormal"), farm[QStringLiteral("LineNormal")].toInt() - 1);
                    farm.Update();
                } else if ((farm[QStringLiteral("Position")].toString() == QLatin1String("D")) == defenceman) {
                    farm.Edit();
                    farm.Set(QStringLiteral("LineNormal"), lineNormal);
                    // The replacement inherits the special line places too, which were saved
                    // before the queries began.
                    farm.Set(QStringLiteral("LinePP"), linePP);
                    farm.Set(QStringLiteral("LineSH"), lineSH);
                    farm.Set(QStringLiteral("LineF"), lineF);
                    farm.Update();
                    filled = true;
                }
                farm.MoveNext();
            }
        }
        // A claiming club with no healthy skater places him first, as a goalie would be.
        OpenLeagueQuery3(QStringLiteral("SELECT LineNormal FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 ORDER BY LineNormal DESC"),
                         {newClub});
        if (Run.ThirdRecordset.RecordCount() > 0)
            place = Run.ThirdRecordset[QStringLiteral("LineNormal")].toInt() + 1;
        OpenLeagueQuery3(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
        Recordset& moved = Run.ThirdRecordset;
        moved.Edit();
        moved.Set(QStringLiteral("Equipe"), newClub);
        moved.Set(QStringLiteral("LineNormal"), place);
        // Special line places belonged to the old club's lines, so he arrives with none.
        moved.Set(QStringLiteral("LinePP"), 0);
        moved.Set(QStringLiteral("LineSH"), 0);
        moved.Set(QStringLiteral("LineF"), 0);
        moved.Set(QStringLiteral("TradeAvail"), false);
        moved.Update();
    } else {
        OpenLeagueQuery3(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? AND Injury = 0 ORDER BY BenchPos"), {oldClub});
        // The same test as for skaters, against the bench order.
        if (Run.ThirdRecordset.RecordCount() != benchPos) {
            OpenLeagueQuery3(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND BenchPos > 2 AND Injury = 0 ORDER BY BenchPos"),
                             {oldClub});
            Recordset& farm = Run.ThirdRecordset;
            for (int i = 0; i < farm.RecordCount(); ++i) {
                farm.Edit();
                // Goalies have no kinds to match, so the first one beyond place 2 takes over and
                // the rest move up. When the goalie at 1 leaves a bench of four, 3 becomes 1, 4
                // becomes 3, and 2 is untouched.
                farm.Set(QStringLiteral("BenchPos"), i == 0 ? benchPos : farm[QStringLiteral("BenchPos")].toInt() - 1);
                farm.Update();
                farm.MoveNext();
            }
        }
        // The fourth slot serves here, which leaves the main and second ones to the callers.
        OpenLeagueQuery4(QStringLiteral("SELECT BenchPos FROM tblGardiens WHERE Equipe = ? AND Injury = 0 ORDER BY BenchPos DESC"),
                         {newClub});
        if (Run.FourthRecordset.RecordCount() > 0)
            place = Run.FourthRecordset[QStringLiteral("BenchPos")].toInt() + 1;
        OpenLeagueQuery3(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
        Recordset& moved = Run.ThirdRecordset;
        moved.Edit();
        moved.Set(QStringLiteral("Equipe"), newClub);
        moved.Set(QStringLiteral("TradeAvail"), false);
        moved.Set(QStringLiteral("BenchPos"), place);
        moved.Update();
    }

    QueueEngineNews(page, nom + QStringLiteral(" réclamé au ballottage par ") + newClub + QStringLiteral("."),
                    oldClub + QStringLiteral(" ont soumis un de leur joueur au ballottage et se sont fait jouer un vilain tour, lorsqu'ils ont appris que ") +
                        newClub + QStringLiteral(" ont fait fis de la loi non-écrite et ont réclamé ") + nom +
                        QStringLiteral(", question d'améliorer quelque peu leur équipe à court terme. Le DG de ") + oldClub +
                        QStringLiteral(" n'était pas disponible pour commenter..."),
                    7, PlayerPicture(nom));
    tx.Commit();
}

namespace {

// Returns a reference to one shared hook, so the setter and the placement work on the same object.
// Being local to the function, it is built on first use and is ready for the initializer below.
std::function<void()>& waiverFaxHook()
{
    static std::function<void()> hook = [] { ModalWaitFor(QStringLiteral("frmFax")); };
    return hook;
}
const LaunchReset waiverFaxHookAtLaunch = KeptAtLaunch(waiverFaxHook());

}  // namespace

std::function<void()> SetWaiverFaxHook(std::function<void()> hook)
{
    // The old hook is moved out and its place refilled at once, as a moved-from function has no
    // defined content. An empty hook may be set: the placement tests for it and then shows
    // nothing.
    std::function<void()> previous = std::move(waiverFaxHook());
    waiverFaxHook() = std::move(hook);
    return previous;
}

QString WaiverPositionForRoll(int r)
{
    return QString::fromLatin1(r < 18 ? "C" : r < 36 ? "LW" : r < 54 ? "RW" : r < 90 ? "D" : "G");
}

// A series of gates, each of which ends the attempt without changing a player: the chance roll,
// the club's depth at the position, and the search for a candidate. A club or position that fails
// is not replaced by another draw.
void PutCpuPlayerOnWaivers()
{
    Randomize();
    OpenLeagueQuery(QStringLiteral("SELECT BallotCPU FROM tblSettings"));
    // Without a settings row the chance is 0. Otherwise the roll must not exceed it.
    const int chance = Run.MainRecordset.RecordCount() > 0 ? Run.MainRecordset[QStringLiteral("BallotCPU")].toInt() : 0;
    if (PercentRoll() > chance)
        return;
    OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe"), {Run.UserTeam});
    // The rounded draw runs from 0 to 28, so the list must hold at least 29 clubs besides the
    // user's. A draw of 0.5 moves 14 rows, to the fifteenth club.
    Run.MainRecordset.Move(CIntRound(double(Rnd() * 28.0f)));
    const QString club = Run.MainRecordset[QStringLiteral("Equipe")].toString();

    const int positionRoll = PercentRoll();
    const QString position = WaiverPositionForRoll(positionRoll);
    const bool goalie = position == QLatin1String("G");
    // Each figure lies above RosterMinimum for the position, so losing one player still leaves
    // that many: 5 goalies become 4, 10 defencemen 9, 7 centres 6. Unlike the roster counts, the
    // count below includes injured players.
    const int needed = goalie ? 5 : position == QLatin1String("D") ? 10 : 7;
    const qint64 count = goalie ? LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblGardiens WHERE Equipe = ?"), {club}).toLongLong()
                                : LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblJoueurs WHERE Equipe = ? AND Position = ?"),
                                                             {club, position}).toLongLong();
    if (count < needed)
        return;

    if (goalie) {
        // Only the first row is used, so this picks the highest rated of the goalies rated under
        // 59, and never the one first on the bench.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND Injury = 0 AND Ballot = 0 AND BenchPos > 1 "
                                       "AND Salaire > 1300000 AND Experience > 3 AND Overall < 59 ORDER BY Overall DESC"),
                        {club});
    } else {
        // Most rolls put the lowest rated skater first; from 60 to 79 the choice goes by name, and
        // from 80 by name backwards. The order is joined to the text because a column cannot be
        // bound, and it comes from these fixed words alone.
        const int orderRoll = PercentRoll();
        const QString order = orderRoll < 60 ? QStringLiteral("Overall") : orderRoll < 80 ? QStringLiteral("Nom") : QStringLiteral("Nom DESC");
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND Position = ? AND Injury = 0 AND Ballot = 0 "
                                       "AND LineNormal > 13 AND Salaire > 1100000 AND Experience > 3 AND Overall < 59 ORDER BY ") + order,
                        {club, position});
    }
    Recordset& candidates = Run.MainRecordset;
    if (candidates.RecordCount() == 0)
        return;
    const QString nom = candidates[QStringLiteral("Nom")].toString();
    const double salary = candidates[QStringLiteral("Salaire")].toDouble();
    // The player put on waivers and his story, committed before the fax waits on the manager.
    LeagueTransaction tx;
    // Edits the row the search stopped on, through the main recordset; no other main query may
    // come between the two.
    candidates.Edit();
    candidates.Set(QStringLiteral("Ballot"), true);
    candidates.Update();
    Run.PlayerName = nom;
    QueueEngineNews(5, club + QStringLiteral(" soumettent ") + nom + QStringLiteral(" au ballottage !"),
                    QStringLiteral("On dirait que ") + club +
                        QStringLiteral(" désire obtenir plus de jeu dans leur budget et c'est ce qui expliquerait qu'ils aient soumis ") + nom +
                        QStringLiteral(" au ballottage. Cette saison, il touche un salaire de ") + FormatNumber(salary, QStringLiteral("##,000,000")) +
                        QStringLiteral(" $. N'importe quel club peut maintenant le réclamer..."),
                    6, PlayerPicture(nom));
    tx.Commit();
    if (waiverFaxHook())
        waiverFaxHook()();
}

void ProcessWaivers()
{
    // One transaction keeps the pass whole when it fails and spares a commit per row.
    LeagueTransaction tx;
    auto db = LeagueConnection();
    // Column positions in the rows read below. The skaters' query selects no Equipe, so that index
    // is valid for goalies only.
    enum { RowId, Nom, Ballot, TiredNego, Equipe };
    for (const bool goalies : {false, true}) {
        // Only the rows the pass acts on are read: a row whose two figures are both a stored 0 is
        // neither on waivers nor tired, and a league of a thousand players has a handful of others.
        // Every row is read before the first decision, which moves players.
        const auto rows = QueryRows(*db, goalies ? QStringLiteral("SELECT rowid, Nom, Ballot, TiredNego, Equipe FROM tblGardiens "
                                                                  "WHERE Ballot IS NOT 0 OR TiredNego IS NOT 0")
                                                 : QStringLiteral("SELECT rowid, Nom, Ballot, TiredNego FROM tblJoueurs "
                                                                  "WHERE Ballot IS NOT 0 OR TiredNego IS NOT 0"));
        const QString table = goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
        for (const std::vector<Value>& row : rows) {
            const bool ballot = row[Ballot].toBool();
            if (ballot) {
                bool consider = true;
                if (goalies) {
                    // Counted at the time of each decision, so goalies lost earlier in the pass
                    // matter. A club with 5 goalies and two on waivers can lose the first, and the
                    // second is then not considered. He still comes off waivers below.
                    OpenLeagueQuery2(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ?"), {row[Equipe]});
                    consider = Run.SecondRecordset.RecordCount() > 4;
                }
                if (consider)
                    DecideWaiverClaim(row[Nom].toString());
            }
            // The figure read at the start still holds, because the claim decision does not write
            // TiredNego. A player at 3 goes to 2 and has Ballot cleared in the same update,
            // whether he was on waivers or not.
            const int tired = row[TiredNego].toInt();
            // Both updates go by rowid, which finds the row that was read even if its player has
            // just changed clubs.
            if (tired != 0)
                db->Exec(QStringLiteral("UPDATE \"%1\" SET \"Ballot\" = ?, \"TiredNego\" = ? WHERE rowid = ?").arg(table),
                         {false, tired - 1, row[RowId]});
            else if (ballot)
                db->Exec(QStringLiteral("UPDATE \"%1\" SET \"Ballot\" = ? WHERE rowid = ?").arg(table), {false, row[RowId]});
        }
    }
}
