/*
 * Carries out trades in the league file: it moves players and picks between clubs, repairs the
 * depth charts they leave, and writes the news. AcceptTradeOffer runs the whole sequence in one
 * transaction, from the history record to the roster upkeep. TransferTradeItem sends each item
 * either to the pick update or to MovePlayerWithDepthRepair, which tells skaters from goalies by
 * the table holding the name. An item that cannot be found throws DbError, which leaves
 * AcceptTradeOffer before its commit. The news takes its verdict from the two trade totals in the
 * run state.
 */
#include "trades/TradeExecution.h"
#include "platform/SafeFileName.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/LineUps.h"
#include "upkeep/PlayerGenerator.h"
#include "upkeep/RosterMinimums.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"
#include "team/GoaliePlan.h"
#include "trades/TradeHistory.h"
#include "trades/TradeValuation.h"

namespace {

// Returns a recordset of its own instead of using Run.MainRecordset, so the moved player, the
// giver's reserves and the receiver's depth can be open side by side.
Recordset tradeExecQuery(const QString& sql, const Params& params = {})
{
    return LeagueConnection()->Query(sql, params);
}

// Moves a skater in two halves: a reserve of the giver inherits his lines, then he joins the end
// of the receiver's depth. The giver is passed in, not read from the row, so it must be the club
// he leaves.
void tradeExecSkater(Recordset& player, const QString& giver, const QString& receiver, bool offWaivers)
{
    // His four line values are taken before any row changes, because the promoted reserve receives
    // them and his own are overwritten at the end.
    const qint64 lines[] = {player["LineNormal"].toLongLong(), player["LinePP"].toLongLong(),
                            player["LineSH"].toLongLong(), player["LineF"].toLongLong()};
    const bool defence = player["Position"].toString() == QLatin1String("D");
    Recordset farm = tradeExecQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And LineNormal > 22 "
                                                   "And Injury = 0 Order By LineNormal"),
                                    {giver});
    bool promoted = false;
    if (farm.RecordCount() > 0)
        farm.MoveFirst();
    for (; farm.RecordCount() > 0 && !farm.IsEOF(); farm.MoveNext()) {
        if (promoted) {
            farm.Edit();
            farm.Set(QStringLiteral("LineNormal"), farm["LineNormal"].toInt() - 1);
            farm.Update();
        } else if ((farm["Position"].toString() == QLatin1String("D")) == defence) {
            farm.Edit();
            farm.Set(QStringLiteral("LineNormal"), lines[0]);
            farm.Set(QStringLiteral("LinePP"), lines[1]);
            farm.Set(QStringLiteral("LineSH"), lines[2]);
            farm.Set(QStringLiteral("LineF"), lines[3]);
            farm.Update();
            promoted = true;
        }
    }
    Recordset depth = tradeExecQuery(
        QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 0 Order By LineNormal Desc"), {receiver});
    // He goes behind the receiver's deepest healthy skater: a deepest LineNormal of 27 gives him
    // 28. A club with no healthy skater starts him at 1.
    int line = 1;
    if (depth.RecordCount() > 0) {
        depth.MoveFirst();
        line = depth["LineNormal"].toInt() + 1;
    }
    player.Edit();
    player.Set(QStringLiteral("Equipe"), receiver);
    player.Set(QStringLiteral("LineNormal"), line);
    // Zeros take him off the power-play, short-handed and LineF places he held at his old club,
    // which would otherwise clash with his new club's own.
    player.Set(QStringLiteral("LinePP"), 0);
    player.Set(QStringLiteral("LineSH"), 0);
    player.Set(QStringLiteral("LineF"), 0);
    player.Set(QStringLiteral("TradeAvail"), false);
    if (offWaivers)
        player.Set(QStringLiteral("Ballot"), false);
    player.Update();
}

// Works like the skater's move, but with one depth number and no position to match, so the first
// healthy reserve is the one promoted.
void tradeExecGoalie(Recordset& goalie, const QString& giver, const QString& receiver, bool offWaivers)
{
    const qint64 bench = goalie["BenchPos"].toLongLong();
    Recordset farm = tradeExecQuery(QStringLiteral("Select * From tblGardiens Where Equipe = ? And BenchPos > 2 "
                                                   "And Injury = 0 Order By BenchPos"),
                                    {giver});
    bool first = true;
    if (farm.RecordCount() > 0)
        farm.MoveFirst();
    for (; farm.RecordCount() > 0 && !farm.IsEOF(); farm.MoveNext()) {
        farm.Edit();
        // The first reserve takes the vacated place and the others close the gap: when the goalie
        // at 1 leaves and the reserves stand at 3, 4 and 5, they become 1, 3 and 4. The goalie at
        // 2 is outside the query and keeps his place.
        farm.Set(QStringLiteral("BenchPos"), first ? bench : farm["BenchPos"].toLongLong() - 1);
        farm.Update();
        first = false;
    }
    Recordset depth = tradeExecQuery(
        QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 0 Order By BenchPos Desc"), {receiver});
    // As with skaters, the newcomer goes one behind the deepest healthy goalie, or to 1 when there
    // is none.
    int pos = 1;
    if (depth.RecordCount() > 0) {
        depth.MoveFirst();
        pos = depth["BenchPos"].toInt() + 1;
    }
    goalie.Edit();
    goalie.Set(QStringLiteral("Equipe"), receiver);
    goalie.Set(QStringLiteral("BenchPos"), pos);
    goalie.Set(QStringLiteral("TradeAvail"), false);
    if (offWaivers)
        goalie.Set(QStringLiteral("Ballot"), false);
    goalie.Update();
}

// A pick is known by the club it was issued to and its round, both read back from its text, and
// only its holder changes. From is quoted in the SQL because it is a keyword there.
void tradeExecPick(const QString& text, const QString& giver, const QString& receiver)
{
    const QString origin = PickOrigin(text);
    const int round = PickRound(text);
    // The pick issued to `origin`: preferably the row the giver holds.
    Recordset pick = tradeExecQuery(QStringLiteral("Select * From tblDraftChoice Where \"From\" = ? And ChoixRonde = ? "
                                                   "Order By (Equipe = ?) Desc"),
                                    {origin, round, giver});
    // The fallback looks under `origin` and not the giver, since an "NA" row belongs to the club
    // holding it.
    if (pick.RecordCount() == 0)
        // A club's own pick may be stored with From "NA": it is the pick of the club holding it.
        pick = tradeExecQuery(
            QStringLiteral("Select * From tblDraftChoice Where \"From\" = 'NA' And Equipe = ? And ChoixRonde = ?"),
            {origin, round});
    // Checked before the row is touched; a round of 0 is refused even when a row was found.
    if (round == 0 || pick.RecordCount() == 0)
        throw DbError(QStringLiteral("Le choix « %1 » est introuvable : l'échange n'a pas été fait.").arg(ShownName(text)));
    pick.MoveFirst();
    pick.Edit();
    pick.Set(QStringLiteral("Equipe"), receiver);
    // Once held by another club, "NA" would read as the new holder's own pick.
    if (pick["From"].toString() == QLatin1String("NA"))
        pick.Set(QStringLiteral("From"), origin);
    pick.Update();
}

int tradeExecCount(const OfferSide& side)
{
    int n = 0;
    for (const QString& item : side)
        if (!item.isEmpty())
            ++n;
    return n;
}

}  // namespace

// Empty places are passed over, so callers can hand over all four places of a side. The false
// leaves the Ballot flag as it is, since a trade is not a waiver move.
void TransferTradeItem(const QString& item, const QString& giver, const QString& receiver)
{
    if (item.isEmpty())
        return;
    if (IsPickText(item)) {
        tradeExecPick(item, giver, receiver);
        return;
    }
    MovePlayerWithDepthRepair(item, giver, receiver, false);
}

// Skaters are looked up first and the search stops there, so a name present in both tables moves
// the skater. A name in neither throws before anything is written for that item.
void MovePlayerWithDepthRepair(const QString& item, const QString& giver, const QString& receiver, bool offWaivers)
{
    Recordset skater = tradeExecQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {item});
    if (skater.RecordCount() > 0) {
        skater.MoveFirst();
        tradeExecSkater(skater, giver, receiver, offWaivers);
        return;
    }
    Recordset goalie = tradeExecQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {item});
    if (goalie.RecordCount() == 0)
        throw DbError(QStringLiteral("Le joueur %1 est introuvable : l'échange n'a pas été fait.").arg(item));
    goalie.MoveFirst();
    tradeExecGoalie(goalie, giver, receiver, offWaivers);
}

// `d` is the total of the user's items minus the total of the other club's, so a low value favours
// the user. The two screens use different limits: a `d` of 3 is a slight edge to the user on the
// Trade screen (under 4) but an advantage to the other club otherwise (under 5). The tests are
// strict and go upwards, so a value equal to a limit falls into the next verdict.
QString TradeVerdict(TradeNewsScreen screen, float d, const QString& user, const QString& other)
{
    const bool trade = screen == TradeNewsScreen::Trade;
    if (d < (trade ? 2.0f : -15.0f))
        return QStringLiteral("À mon avis, ") + user +
               QStringLiteral(" ressort gagnant de cette transaction ! Un bon échange pour cette formation...");
    if (d < (trade ? 4.0f : -5.0f))
        return QStringLiteral("Je me dois de donner un léger avantage à ") + user + QStringLiteral(" dans cette échange...");
    if (d < (trade ? 6.0f : 1.0f))
        return QStringLiteral("À mon avis, il s'agit d'un échange équitable où les deux partis sont gagnants !");
    if (d < (trade ? 15.0f : 5.0f))
        return QStringLiteral("Je crois que cette échange est tout à l'avantage de ") + other + QStringLiteral(" !");
    return other + QStringLiteral(" a carrément volé ") + user + QStringLiteral(" dans cette transaction !");
}

// Queues the article on a trade. `userItems` are the items the user gives up and `otherItems`
// those he receives; swapping them would turn the verdict around.
void WriteTradeNews(TradeNewsScreen screen, const QString& other, const OfferSide& userItems,
                    const OfferSide& otherItems)
{
    const QString& u = Run.UserTeam;
    const int items = tradeExecCount(userItems) + tradeExecCount(otherItems);
    // Only the Offer screen values the items here; otherwise the totals already in the run state
    // are used, so they must be set before the call. Both start at 0 so that an earlier trade does
    // not count.
    if (screen == TradeNewsScreen::Offer) {
        Run.TradeTotalMain = 0.0f;
        Run.TradeTotalOther = 0.0f;
        // The current recordset is kept aside and put back after the valuation, so the caller
        // finds the one it had.
        Recordset held = Run.MainRecordset;
        for (const QString& item : userItems)
            if (!item.isEmpty()) {
                Run.TradeSide = QStringLiteral("Main");
                EditPlayerValuex(item);
            }
        for (const QString& item : otherItems)
            if (!item.isEmpty()) {
                Run.TradeSide = QStringLiteral("CPU");
                EditPlayerValuex(item);
            }
        Run.MainRecordset = held;
    }
    ArticleSlot item;
    // Counts the filled places of both sides together, picks included. Any total other than two
    // gets the headline for several players.
    if (items == 2) {
        item.Headline = QStringLiteral("Échange entre ") + u + QStringLiteral(" et ") + other + QStringLiteral(" !");
        item.Article = u + QStringLiteral(" et ") + other +
                       QStringLiteral(" se sont échangés un joueur chacun. Ce mouvement de personnel semble avoir été "
                                      "fait pour combler des besoins immédiats. ");
    } else {
        item.Headline = QStringLiteral("Échange à plusieurs joueurs entre ") + u + QStringLiteral(" et ") + other +
                        QStringLiteral(" !");
        // One roll picks among three texts: under 34, 34 to 66, and 67 or more. The middle one
        // adds its question about the winner only for the Offer screen.
        const int r = PercentRoll();
        if (r < 34)
            item.Article = QStringLiteral("Voilà beaucoup de mouvement en un seul échange ! ") + u +
                           QStringLiteral(" et ") + other +
                           QStringLiteral(" se sont échangés plusieurs éléments d'un seul coup ! Reste à savoir si tout "
                                          "ce mouvement de personnel sera bénéfique à long terme, quand on sait que la "
                                          "chimie d'une équipe est ce qu'il y a de plus précieux. ");
        else if (r < 67)
            item.Article = QStringLiteral("On peut dire que le mouvement de personnel n'effraie pas ces deux "
                                          "équipes...Ils ont procédé à une échange majeure, impliquant plusieurs "
                                          "joueurs. ") +
                           (screen == TradeNewsScreen::Offer
                                ? QStringLiteral("Qui a eu le dessus ? ") + u + QStringLiteral(" ou ") + other +
                                      QStringLiteral(" ? ")
                                : QString());
        else
            item.Article = QStringLiteral("Est-ce qu'ils ont appuyé sur le bouton panique ? N'empêche qu'au cours de la "
                                          "dernière journée, une échange majeure a été conclue entre ") +
                           u + QStringLiteral(" et ") + other +
                           QStringLiteral(" ! Les DG's respectifs croient que ces nouveaux ajouts amèneront plus de "
                                          "profondeur pour le présent et les années à venir...");
    }
    item.Article += TradeVerdict(screen, Run.TradeTotalMain - Run.TradeTotalOther, u, other);
    item.Priority = 12;
    item.Picture = LeaguePicture(QStringLiteral("Joueurs"), otherItems[0], QStringLiteral(".jpg"));
    QueueActionArticle(1, item);
}

// Makes the first player among the user's items unhappy and reports it. Picks are told apart by
// their opening "Choi", and a side holding no player returns before a transaction is opened.
void EditInsulted(const OfferSide& userItems)
{
    QString name;
    for (const QString& item : userItems)
        if (item.size() > 2 && !item.startsWith(QLatin1String("Choi"))) {
            name = item;
            break;
        }
    if (name.isEmpty())
        return;
    LeagueTransaction tx;
    // The goalies' table is tried only when no skater's row was changed. The mood and the article
    // share one transaction, so they are kept together.
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        const int changed = LeagueConnection()->Exec(
            QStringLiteral("Update %1 Set Emotion = -2 Where Nom = ?").arg(QLatin1String(table)), {name});
        if (changed > 0)
            break;
    }
    ArticleSlot item;
    item.Headline = name + QStringLiteral(" affecté par des rumeurs d'échanges...");
    item.Article = QStringLiteral("On dirait bien qu'il y a eu des fuites dans les négociations de notre "
                                  "directeur-général. On ne sait trop si c'était pour mal faire, mais quelqu'un a "
                                  "informé ") +
                   name + QStringLiteral(" que ") + Run.UserTeam +
                   QStringLiteral(" tentait de se débarasser de lui. On raconte qu'il l'a mal pris et ne comprend pas "
                                  "l'attitude de son club à son égard...");
    item.Priority = 15;
    item.Picture = LeaguePicture(QStringLiteral("Joueurs"), name, QStringLiteral(".jpg"));
    QueueActionArticle(1, item);
    tx.Commit();
}

// Resets planned goalies who are no longer the user's starter or backup. It has to run after the
// transfers, because it reads the bench as it stands in the table.
void ClearStaleGoaliePlans()
{
    Recordset bench = tradeExecQuery(
        QStringLiteral("Select * From tblGardiens Where Equipe = ? And BenchPos <> 0 Order By BenchPos"), {Run.UserTeam});
    // The two lowest BenchPos values other than 0 give the starter and the backup; only their
    // order counts, so gaps in the numbering do no harm.
    QString starter, backup;
    if (bench.RecordCount() > 0) {
        bench.MoveFirst();
        starter = bench["Nom"].toString();
        bench.MoveNext();
        if (!bench.IsEOF())
            backup = bench["Nom"].toString();
    }
    auto db = LeagueConnection();
    // Home and away games keep the goalie in different columns, hence two updates. Only games not
    // yet played (Done = 0) change, so the goalies recorded for past games stay.
    db->Exec(QStringLiteral("Update tblSchedule Set GoalieHome = 'NA' Where Done = 0 And Home = ? And GoalieHome <> ? "
                            "And GoalieHome <> ? And GoalieHome <> 'NA'"),
             {Run.UserTeam, starter, backup});
    db->Exec(QStringLiteral("Update tblSchedule Set GoalieAway = 'NA' Where Done = 0 And Away = ? And GoalieAway <> ? "
                            "And GoalieAway <> ? And GoalieAway <> 'NA'"),
             {Run.UserTeam, starter, backup});
}

// `received` and `given` are seen from the user's side. The steps share one transaction, so the
// history, the moves and the news are committed together or not at all.
void AcceptTradeOffer(const QString& other, const OfferSide& received, const OfferSide& given)
{
    LeagueTransaction tx;
    std::vector<TradeItem> rows;
    for (const QString& item : received)
        if (!item.isEmpty())
            rows.push_back({item, other, Run.UserTeam});
    for (const QString& item : given)
        if (!item.isEmpty())
            rows.push_back({item, Run.UserTeam, other});
    // The history is recorded while the items still stand with the clubs giving them up.
    RecordTrade(rows);
    // The user's items leave first, so the places they vacate go to reserves he already has; the
    // arriving players are not yet in his club when those reserves are searched. The other club
    // has received its new players by the time it gives up its own, so one of them can be promoted
    // there.
    for (const QString& item : given)
        TransferTradeItem(item, Run.UserTeam, other);
    for (const QString& item : received)
        TransferTradeItem(item, other, Run.UserTeam);
    if (Run.CurrentRound < 91)
        ClearStaleGoaliePlans();
    WriteTradeNews(TradeNewsScreen::Offer, other, given, received);
    if (Run.CurrentRound < 8)
        RebuildUserLinesByPotential();
    // Renumbering and gap filling come after every move and any line rebuild, so they work on the
    // final roster, and still before the commit.
    RenumberGoalieBench();
    FillUserRosterGaps();
    tx.Commit();
}

// Tops up both clubs by position, skaters first and then goalies, who are counted in their own
// table. Injured players are left out of the counts, so a club with enough names can still be
// given new ones.
void CreateTradePlayer(const QString& other)
{
    struct Need {
        const char* position;
        int target;
    };
    static const Need needs[] = {{"C", 6}, {"LW", 6}, {"RW", 6}, {"D", 8}};
    for (const QString& team : {Run.UserTeam, other}) {
        // GeneratePlayer is handed only a position, so the club is set in the run state before the
        // first call for it.
        Run.TargetTeam = team;
        for (const Need& need : needs) {
            const int n = LeagueConnection()
                              ->Scalar(QStringLiteral("Select Count(*) From tblJoueurs Where Equipe = ? And Position = ? "
                                                      "And Injury = 0"),
                                       {team, QString::fromLatin1(need.position)})
                              .toInt();
            if (n < need.target)
                for (int k = n; k <= need.target; ++k)
                    GeneratePlayer(QString::fromLatin1(need.position));
        }
        const int goalies =
            LeagueConnection()
                ->Scalar(QStringLiteral("Select Count(*) From tblGardiens Where Equipe = ? And Injury = 0"), {team})
                .toInt();
        if (goalies < 4)
            for (int k = goalies; k <= 4; ++k)
                GeneratePlayer(QStringLiteral("G"));
    }
}
