/*
 * Makes trades between computer-run clubs in two separate ways. RunDeadlineTradePairs walks pairs
 * of clubs by conference rank and starts a chain of three attempts, each handing over to the next
 * when it finds no match. The pair and its need travel along the chain in the single
 * DeadlineTrades() state, which must be filled before an attempt is called. MakeComputerTrades
 * instead draws two clubs and keeps its choices in local variables. Both ways choose their players
 * before opening a transaction, so an attempt that finds no match has written nothing.
 */
#include "trades/CpuTrades.h"
#include "platform/LaunchValues.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"
#include "trades/TradeExecution.h"
#include "trades/TradeHistory.h"
#include "trades/TradeValuation.h"

#include <optional>

namespace {

struct cpuTradesRow {
    QString nom;
    int overallTrade = 0;
    QString position;
};

// Returns the first row in the query's own order, so the caller's Order By decides who is picked.
// No row gives nullopt, which callers take as the signal to fall back or give up.
std::optional<cpuTradesRow> cpuTradesFirst(const QString& sql, const Params& params)
{
    Recordset rs = LeagueConnection()->Query(sql, params);
    if (rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    return cpuTradesRow{rs["Nom"].toString(), rs["OverallTrade"].toInt(),
                        rs.HasField(QStringLiteral("Position")) ? rs["Position"].toString() : QString()};
}

// Moves a player (skater, else goalie) to a club, changing nothing else.
void cpuTradesMove(const QString& nom, const QString& club)
{
    auto db = LeagueConnection();
    // The update count doubles as the lookup: the goalie update runs only when no skater row
    // changed, and the throw comes only when both counts are 0. Callers run this inside a
    // transaction, so the exception leaves before their Commit.
    if (db->Exec(QStringLiteral("Update tblJoueurs Set Equipe = ? Where Nom = ?"), {club, nom}) == 0 &&
        db->Exec(QStringLiteral("Update tblGardiens Set Equipe = ? Where Nom = ?"), {club, nom}) == 0)
        throw DbError(QStringLiteral("Le joueur %1 est introuvable.").arg(nom));
}

// Gives an empty name when no club holds that rank, which RunDeadlineTradePairs uses to skip the
// pair.
QString cpuTradesTeamAt(const QString& conference, int rank)
{
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("Select * From tblTeam Where Conference = ? And RankConf = ?"), {conference, rank});
    if (rs.RecordCount() == 0)
        return {};
    rs.MoveFirst();
    return rs["Equipe"].toString();
}

}  // namespace

DeadlineTradeState& DeadlineTrades()
{
    // Built on the first call, so it is ready whatever the order in which static objects of other
    // files are initialised. Callers share this one object and see each other's changes.
    static DeadlineTradeState state;
    return state;
}

namespace {
// Overwrites the contents of the shared object rather than replacing it, so references taken
// earlier stay valid.
const LaunchReset deadlineTradesAtLaunch([] { DeadlineTrades() = DeadlineTradeState(); });
}  // namespace

QString NeedPositionOfCode(int needs)
{
    if (needs == 0)
        return QStringLiteral("None");
    if (needs >= 1 && needs <= 5)
        return QStringLiteral("C");
    if (needs >= 6 && needs <= 10)
        return QStringLiteral("RW");
    if (needs >= 11 && needs <= 15)
        return QStringLiteral("LW");
    if (needs >= 16 && needs <= 20)
        return QStringLiteral("D");
    // Takes whatever the ranges above leave: 21 gives 'G', and so does a negative code such as -1.
    return QStringLiteral("G");
}

void DecodeNeedPosition(const QString& club)
{
    Recordset rs = LeagueConnection()->Query(QStringLiteral("Select * From tblGMNeeds Where Equipe = ?"), {club});
    // A club without a row keeps code 0, which decodes to 'None'.
    int needs = 0;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        needs = rs["Needs"].toInt();
    }
    DeadlineTrades().NeededPosition = NeedPositionOfCode(needs);
}

// The limits are strict and tested from the top, so the first one passed decides: 71 costs round
// 1, 70 round 2 and 45 round 6. TradeVeteranForPick asks for an Overall above 40, so there round 6
// stands for 41 to 45.
int VeteranPickRound(int overall)
{
    if (overall > 70)
        return 1;
    if (overall > 60)
        return 2;
    if (overall > 55)
        return 3;
    if (overall > 50)
        return 4;
    if (overall > 45)
        return 5;
    return 6;
}

void RunDeadlineTradePairs()
{
    DeadlineTradeState& s = DeadlineTrades();
    for (int pair = 0; pair < 15; ++pair) {
        // Two consecutive pairs share a rank, with East contending in the even one and West in the
        // odd one: pair 0 is East 1 with West 15, pair 1 is West 1 with East 15, pair 14 is East 8
        // with West 8. A pair 15 would match those last two clubs again with the roles swapped.
        const int rank = pair / 2 + 1;
        const bool eastContends = pair % 2 == 0;
        const QString contender = eastContends ? QStringLiteral("East") : QStringLiteral("West");
        const QString seller = eastContends ? QStringLiteral("West") : QStringLiteral("East");
        // The names go into the shared state because the attempts take no arguments. They are
        // stored before the tests below, so a skipped pair also overwrites the one before it.
        s.ContenderTeam = cpuTradesTeamAt(contender, rank);
        s.SellerTeam = cpuTradesTeamAt(seller, 16 - rank);
        if (s.ContenderTeam.isEmpty() || s.SellerTeam.isEmpty())
            continue;
        if (s.ContenderTeam != Run.UserTeam && s.SellerTeam != Run.UserTeam)
            TradeVeteranForPick();
    }
}

// First attempt of the chain: the seller's best matching veteran against one pick of the
// contender. The need is decoded here and left in the shared state, where TradeTwoVeteransForYouth
// reads it; calling that one on its own would work with the need of an earlier pair.
bool TradeVeteranForPick()
{
    DeadlineTradeState& s = DeadlineTrades();
    DecodeNeedPosition(s.ContenderTeam);
    std::optional<cpuTradesRow> veteran;
    int overall = 0;
    {
        const bool goalie = s.NeededPosition == QLatin1String("G");
        // The goalie query has one placeholder and the skater query two, so the parameter list
        // below must switch on the same test. A need of 'None' is searched for as a literal
        // position.
        QString sql = goalie ? QStringLiteral("Select * From tblGardiens Where Equipe = ?")
                             : QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = ?");
        sql += QStringLiteral(" And Age > 30 And Experience > 3 And AnneeCont = 1 And Injury = 0 And Ballot = 0 And "
                              "Overall > 40 Order By Overall Desc");
        Recordset rs = LeagueConnection()->Query(sql, goalie ? Params{s.SellerTeam} : Params{s.SellerTeam, s.NeededPosition});
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            veteran = cpuTradesRow{rs["Nom"].toString(), rs["OverallTrade"].toInt(), {}};
            overall = rs["Overall"].toInt();
        }
    }
    if (!veteran)
        return TradeTwoVeteransForYouth();
    const int round = VeteranPickRound(overall);
    auto db = LeagueConnection();
    // Looks first for a pick that came from the contender, whoever holds it now. The rowid is
    // fetched so that the update below reaches this one row, even if other picks share its round
    // and club.
    Recordset pick = db->Query(QStringLiteral("Select rowid As PickRow, * From tblDraftChoice Where \"From\" = ? And "
                                              "ChoixRonde = ?"),
                               {s.ContenderTeam, round});
    if (pick.RecordCount() == 0)
        // The contender's own pick may be stored with From "NA".
        pick = db->Query(QStringLiteral("Select rowid As PickRow, * From tblDraftChoice Where \"From\" = 'NA' And "
                                        "Equipe = ? And ChoixRonde = ?"),
                         {s.ContenderTeam, round});
    if (pick.RecordCount() == 0)
        return TradeTwoVeteransForYouth();
    pick.MoveFirst();
    const QString from = pick["From"].toString();
    // A row found by its From may already belong to another club; the contender then has nothing
    // to pay with and the chain moves on. A row marked 'NA' was found by its Equipe, so the
    // contender holds it.
    if (from != QLatin1String("NA") && pick["Equipe"].toString() != from)
        return TradeTwoVeteransForYouth();
    const qint64 pickRow = pick["PickRow"].toLongLong();
    LeagueTransaction tx;
    cpuTradesMove(veteran->nom, s.ContenderTeam);
    // From takes the contender's name even where it was 'NA'. A later search by From then finds
    // this row and sees that Equipe differs, so the contender does not pay with the same pick
    // again while another club holds it.
    db->Exec(QStringLiteral("Update tblDraftChoice Set Equipe = ?, \"From\" = ? Where rowid = ?"),
             {s.SellerTeam, s.ContenderTeam, pickRow});
    RecordTrade({{veteran->nom, s.SellerTeam, s.ContenderTeam},
                 {PickText(round, s.ContenderTeam), s.ContenderTeam, s.SellerTeam}});
    tx.Commit();
    return true;
}

// Second attempt, two players for one goalie or two for two, depending on NeededPosition. Every
// search is finished before the transaction opens, so each fallback to TradeDepthPlayerOneForOne
// starts from unchanged rosters.
bool TradeTwoVeteransForYouth()
{
    DeadlineTradeState& s = DeadlineTrades();
    auto db = LeagueConnection();
    if (s.NeededPosition == QLatin1String("G")) {
        const auto g = cpuTradesFirst(QStringLiteral("Select * From tblGardiens Where Equipe = ? Order By Overall Desc"),
                                      {s.SellerTeam});
        if (!g)
            return TradeDepthPlayerOneForOne();
        // The band lies below the goalie's own value, as two skaters pay for him. The lower bound
        // is strict and the upper one is not: a goalie at 70 accepts skaters from 56 to 63, and
        // the two highest go, whatever their age.
        Recordset k = db->Query(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And OverallTrade > ? And "
                                               "OverallTrade <= ? Order By OverallTrade Desc"),
                                {s.ContenderTeam, g->overallTrade - 15, g->overallTrade - 7});
        if (k.RecordCount() < 2)
            return TradeDepthPlayerOneForOne();
        k.MoveFirst();
        const QString k1 = k["Nom"].toString();
        k.MoveNext();
        const QString k2 = k["Nom"].toString();
        LeagueTransaction tx;
        // Written straight to tblGardiens, because cpuTradesMove tries the skaters first and would
        // move a skater of the same name instead.
        db->Exec(QStringLiteral("Update tblGardiens Set Equipe = ? Where Nom = ?"), {s.ContenderTeam, g->nom});
        cpuTradesMove(k1, s.SellerTeam);
        cpuTradesMove(k2, s.SellerTeam);
        RecordTrade({{g->nom, s.SellerTeam, s.ContenderTeam},
                     {k1, s.ContenderTeam, s.SellerTeam},
                     {k2, s.ContenderTeam, s.SellerTeam}});
        tx.Commit();
        return true;
    }
    Recordset vets = db->Query(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = ? And Age > 29 "
                                              "And Injury = 0 And Ballot = 0 Order By Overall Desc"),
                               {s.SellerTeam, s.NeededPosition});
    if (vets.RecordCount() < 2)
        return TradeDepthPlayerOneForOne();
    vets.MoveFirst();
    const cpuTradesRow s1{vets["Nom"].toString(), vets["OverallTrade"].toInt(), {}};
    vets.MoveNext();
    const cpuTradesRow s2{vets["Nom"].toString(), vets["OverallTrade"].toInt(), {}};
    // Both bounds are strict, so a veteran at 60 accepts a player under 25 from 57 to 63 in
    // OverallTrade. Among those the highest Overall is taken, which need not be the closest in
    // trade value.
    const auto y1 = cpuTradesFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Age < 25 And "
                                                  "OverallTrade > ? And OverallTrade < ? And Injury = 0 And Ballot = 0 "
                                                  "Order By Overall Desc"),
                                   {s.ContenderTeam, s1.overallTrade - 4, s1.overallTrade + 4});
    if (!y1)
        return TradeDepthPlayerOneForOne();
    // The first young player is excluded by name: when the two veterans have close values their
    // bands overlap, and the same player could otherwise be chosen twice.
    const auto y2 = cpuTradesFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Age < 25 And "
                                                  "OverallTrade > ? And OverallTrade < ? And Nom <> ? And Injury = 0 And "
                                                  "Ballot = 0 Order By Overall Desc"),
                                   {s.ContenderTeam, s2.overallTrade - 4, s2.overallTrade + 4, y1->nom});
    if (!y2)
        return TradeDepthPlayerOneForOne();
    LeagueTransaction tx;
    cpuTradesMove(y1->nom, s.SellerTeam);
    cpuTradesMove(y2->nom, s.SellerTeam);
    cpuTradesMove(s1.nom, s.ContenderTeam);
    cpuTradesMove(s2.nom, s.ContenderTeam);
    RecordTrade({{y1->nom, s.ContenderTeam, s.SellerTeam},
                 {y2->nom, s.ContenderTeam, s.SellerTeam},
                 {s1.nom, s.SellerTeam, s.ContenderTeam},
                 {s2.nom, s.SellerTeam, s.ContenderTeam}});
    tx.Commit();
    return true;
}

// Last attempt, so it returns false instead of passing on. It does not look at NeededPosition: the
// seller gives a centre or defenceman, and the contender answers with a skater of any position
// within 3 points of his OverallTrade.
bool TradeDepthPlayerOneForOne()
{
    DeadlineTradeState& s = DeadlineTrades();
    const auto p = cpuTradesFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And (Position = 'C' Or "
                                                 "Position = 'D') And Age > 27 And Injury = 0 And Ballot = 0 And "
                                                 "Overall < 55 Order By Overall Desc"),
                                  {s.SellerTeam});
    if (!p)
        return false;
    const auto q = cpuTradesFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And OverallTrade > ? And "
                                                 "OverallTrade < ? And Injury = 0 And Ballot = 0 Order By Overall Desc"),
                                  {s.ContenderTeam, p->overallTrade - 4, p->overallTrade + 4});
    if (!q)
        return false;
    LeagueTransaction tx;
    cpuTradesMove(p->nom, s.ContenderTeam);
    cpuTradesMove(q->nom, s.SellerTeam);
    RecordTrade({{q->nom, s.ContenderTeam, s.SellerTeam}, {p->nom, s.SellerTeam, s.ContenderTeam}});
    tx.Commit();
    return true;
}

namespace {

// Club k = Round(Rnd × 30), kept within the rows.
QString cpuTradesDrawClub(Recordset& clubs)
{
    const int n = clubs.RecordCount();
    // The rounded draw can reach 30, so it is capped before the move: with 29 clubs, 29 and 30
    // both come down to index 28, the last row. The recordset must hold at least one row,
    // otherwise n - 1 is -1.
    int k = static_cast<int>(RoundHalfEven(Rnd() * 30.0f));
    k = qMin(k, qMin(28, n - 1));
    clubs.MoveFirst();
    clubs.Move(k);
    return clubs["Equipe"].toString();
}

// A copy of what the trade needs from a player's row, taken before anything is written. The four
// lines are LineNormal, LinePP, LineSH and LineF, the order in which cpuTradesSetSkater writes
// them back. For a goalie only nom, overallTrade and goalie are filled.
struct cpuTradesPlayer {
    qint64 rowid = 0;
    QString nom, position;
    int overallTrade = 0;
    qint64 lines[4] = {0, 0, 0, 0};
    int buts = 0, passes = 0, match = 0;
    bool goalie = false;
};

std::optional<cpuTradesPlayer> cpuTradesPick(const QString& sql, const Params& params, bool goalie,
                                              const QString& position = {})
{
    Recordset rs = LeagueConnection()->Query(sql, params);
    if (rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    if (!position.isEmpty()) {
        // The first row of that position, further down the order when need be.
        while (!rs.IsEOF() && rs["Position"].toString() != position)
            rs.MoveNext();
        // Running off the end means that no row of the result has the wanted position, so there is
        // no current row left to read.
        if (rs.IsEOF())
            return std::nullopt;
    }
    cpuTradesPlayer p;
    p.nom = rs["Nom"].toString();
    p.overallTrade = rs["OverallTrade"].toInt();
    p.goalie = goalie;
    if (!goalie) {
        p.position = rs["Position"].toString();
        const char* fields[] = {"LineNormal", "LinePP", "LineSH", "LineF"};
        for (int i = 0; i < 4; ++i)
            p.lines[i] = rs[QLatin1String(fields[i])].toLongLong();
        p.buts = rs["CurButs"].toInt();
        p.passes = rs["CurPasses"].toInt();
        p.match = rs["CurMatch"].toInt();
    }
    return p;
}

// Besides the club and the four line fields this clears TradeAvail, so a traded skater is no
// longer on offer at his new club.
void cpuTradesSetSkater(const QString& nom, const QString& club, const qint64 lines[4])
{
    LeagueConnection()->Exec(QStringLiteral("Update tblJoueurs Set Equipe = ?, LineNormal = ?, LinePP = ?, LineSH = ?, "
                                            "LineF = ?, TradeAvail = 0 Where Nom = ?"),
                             {club, lines[0], lines[1], lines[2], lines[3], nom});
}

}  // namespace

// The first club's player is chosen by what that club has on offer, the second club's by the first
// one's need, and the pair must then be close in value. Only one candidate per side is tried: a
// poor match ends the attempt with false instead of moving to the next player.
bool MakeComputerTrades()
{
    auto db = LeagueConnection();
    Recordset clubs = db->Query(QStringLiteral("Select * From tblTeam Where Equipe <> ? Order By Equipe"), {Run.UserTeam});
    // The loop below draws until the second club differs from the first, so with a single club it
    // would never end.
    if (clubs.RecordCount() < 2)
        return false;
    const QString a = cpuTradesDrawClub(clubs);
    QString b;
    do {
        b = cpuTradesDrawClub(clubs);
    } while (b == a);
    Recordset needs = db->Query(QStringLiteral("Select * From tblGMNeeds Where Equipe = ?"), {a});
    int code = 0;
    if (needs.RecordCount() > 0) {
        needs.MoveFirst();
        code = needs["Needs"].toInt();
    }
    const QString n = NeedPositionOfCode(code);

    std::optional<cpuTradesPlayer> pa, pb;
    bool goalieTrade = false;
    // Players marked TradeAvail come first, skaters before goalies. Only when the club offers
    // neither does the last branch take an unmarked skater.
    pa = cpuTradesPick(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Ballot = 0 And Injury = 0 And "
                                      "TradeAvail = 1 Order By OverallTrade Desc"),
                       {a}, false);
    if (pa) {
        if (n == QLatin1String("G")) {
            goalieTrade = true;
            pb = cpuTradesPick(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 0 And Ballot = 0 "
                                              "And OverallTrade <= ? Order By OverallTrade Desc"),
                               {b, pa->overallTrade}, true);
        } else if (n == QLatin1String("None")) {
            // With no need the position is left open, but OverallTrade stops at 60. Given the
            // tolerance of 2 checked below, a skater offered above 62 finds no partner here.
            pb = cpuTradesPick(
                QStringLiteral("Select * From tblJoueurs Where Equipe = ? And OverallTrade <= 60 Order By OverallTrade Desc"),
                {b}, false);
        } else {
            pb = cpuTradesPick(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = ? And Injury = 0 "
                                              "And Ballot = 0 And OverallTrade <= ? Order By OverallTrade Desc"),
                               {b, n, pa->overallTrade}, false);
        }
    } else {
        pa = cpuTradesPick(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Ballot = 0 And Injury = 0 And "
                                          "TradeAvail = 1 Order By OverallTrade Desc"),
                           {a}, true);
        if (pa) {
            // A goalie on offer meeting a need for a goalie would mean a swap of two goalies,
            // which is turned down.
            if (n == QLatin1String("G"))
                return false;
            goalieTrade = true;
            if (n == QLatin1String("None"))
                pb = cpuTradesPick(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 0 And Ballot = 0 "
                                                  "And OverallTrade <= ? Order By OverallTrade Desc"),
                                   {b, pa->overallTrade}, false);
            else
                pb = cpuTradesPick(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = ? And Injury = 0 "
                                                  "And Ballot = 0 And OverallTrade <= ? Order By OverallTrade Desc"),
                                   {b, n, pa->overallTrade}, false);
        } else {
            // With nobody on offer the need is set aside. Both clubs give a skater at 60 or below,
            // the second being the highest in his club's order who plays the first one's position.
            // goalieTrade stays false, so the two exchange line places.
            pa = cpuTradesPick(
                QStringLiteral("Select * From tblJoueurs Where Equipe = ? And OverallTrade <= 60 Order By OverallTrade Desc"),
                {a}, false);
            if (!pa)
                return false;
            pb = cpuTradesPick(
                QStringLiteral("Select * From tblJoueurs Where Equipe = ? And OverallTrade <= 60 Order By OverallTrade Desc"),
                {b}, false, pa->position);
        }
    }
    // The values may differ by 2 at most. Where the query already capped the second player at the
    // first one's value, only the lower side matters: against 64, a player from 62 to 64 passes
    // and 61 fails.
    if (!pa || !pb || pb->overallTrade - pa->overallTrade > 2 || pb->overallTrade - pa->overallTrade < -2)
        return false;

    LeagueTransaction tx;
    if (goalieTrade) {
        // A goalie leaves no line places for a skater to take over, so the skater gets 30 in all
        // four fields. In LineNormal that lies outside the 1 to 23 that CheckActiveLineupMinimums
        // counts as active.
        static const qint64 farm[4] = {30, 30, 30, 30};
        for (const cpuTradesPlayer* p : {&*pa, &*pb}) {
            // Comparing addresses tells the sides apart: the first player goes to b, the second to
            // a.
            const QString to = p == &*pa ? b : a;
            if (p->goalie)
                db->Exec(QStringLiteral("Update tblGardiens Set Equipe = ?, BenchPos = 15, TradeAvail = 0 Where Nom = ?"),
                         {to, p->nom});
            else
                cpuTradesSetSkater(p->nom, to, farm);
        }
    } else {
        // Each skater takes over the other's line places, so these places stay filled in both
        // clubs. The values come from the copies read before the first update, which overwrites
        // the first player's own fields.
        cpuTradesSetSkater(pa->nom, b, pb->lines);
        cpuTradesSetSkater(pb->nom, a, pa->lines);
    }
    Run.NewsHeadline = QStringLiteral("Échange entre ") + a + QStringLiteral(" et ") + b + QStringLiteral(".");
    Run.NewsArticle = QStringLiteral("Il y a eu une échange dans le merveilleux monde de la DUV hier. ") + a +
                      QStringLiteral(" a cédé ") + pa->nom + QStringLiteral(" à ") + b + QStringLiteral(" en retour de ") +
                      pb->nom;
    if (goalieTrade)
        Run.NewsArticle += QStringLiteral(". Un échange gardien vs joueur est généralement un pari risqué. ");
    else
        Run.NewsArticle += QStringLiteral(". Depuis le début de la saison, ") + pa->nom + QStringLiteral(" a récolté ") +
                           QString::number(pa->buts) + QStringLiteral(" buts et ") + QString::number(pa->passes) +
                           QStringLiteral(" assistances en ") + QString::number(pa->match) +
                           QStringLiteral(" matchs. De son côté, ") + pb->nom + QStringLiteral(" a amassé ") +
                           QString::number(pb->buts) + QStringLiteral(" buts et ") + QString::number(pb->passes) +
                           QStringLiteral(" assistances en ") + QString::number(pb->match) + QStringLiteral(" parties. ");
    RecordTrade({{pa->nom, a, b}, {pb->nom, b, a}});
    // The valuations receive only a name, so the side is passed through Run.TradeSide, set before
    // each call. Both totals restart at zero to keep an earlier trade's sums out of the verdict.
    Run.TradeTotalMain = 0.0f;
    Run.TradeTotalOther = 0.0f;
    // Kept aside and put back after the two valuations, so that whoever uses the main slot next
    // finds the recordset that was there before them.
    Recordset held = Run.MainRecordset;
    Run.TradeSide = QStringLiteral("Main");
    AddToTradeValueTotal(pa->nom);
    Run.TradeSide = QStringLiteral("CPU");
    AddToTradeValueTotal(pb->nom);
    Run.MainRecordset = held;
    Run.NewsArticle += TradeVerdict(TradeNewsScreen::Offer, Run.TradeTotalMain - Run.TradeTotalOther, a, b);
    ArticleSlot item;
    item.Headline = Run.NewsHeadline;
    item.Article = Run.NewsArticle;
    item.Priority = 10;
    item.Picture = LeaguePicture(QStringLiteral("Joueurs"), pb->nom, QStringLiteral(".jpg"));
    // Queued before the commit: if this throws, the commit is not reached.
    QueueActionArticle(5, item);
    tx.Commit();
    return true;
}
