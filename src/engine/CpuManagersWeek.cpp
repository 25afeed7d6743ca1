/*
 * Runs the week of the clubs other than Run.UserTeam: RunCpuManagersWeek may buy out a contract,
 * then rolls separately for a market withdrawal, a rumour and a trade. The trade goes either to a
 * replaceable procedure or to the random exchange built here between two drawn clubs. The helpers
 * read through Run.MainRecordset, which the next query replaces, so players are copied into
 * structs before they move. The random exchange finds all its players first, then writes the
 * moves, the history and the story in that order.
 */
#include "engine/CpuManagersWeek.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/EngineNews.h"
#include "engine/TeamNeeds.h"
#include "platform/Random.h"
#include "trades/CpuTrades.h"
#include "trades/TradeExecution.h"
#include "trades/TradeValuation.h"

namespace {

std::function<void()>& cpuWeekComputerTrades()
{
    // Built on the first call, so the namespace-scope initialiser below, or a caller in another
    // file, finds it ready whatever the order of static initialisation.
    static std::function<void()> procedure = [] { MakeComputerTrades(); };
    return procedure;
}
const LaunchReset computerTradesAtLaunch = KeptAtLaunch(cpuWeekComputerTrades());

int cpuWeekScaled(float span) { return CIntRound(double(span * Rnd())); }

// A copy of what the exchange needs from a skater's row: his line places, to hand to the other
// player, and his figures for the story. The shared recordset no longer shows the row once the
// next query opens.
struct CpuWeekSkater {
    QString nom;
    Value lineNormal, linePP, lineSH, lineF;
    int overallTrade = 0;
    QString buts, passes, match;
};

// Takes the best skater at or under the ceiling; when the club has none, the answer is false and
// `out` is untouched.
bool cpuWeekPickSkater(const QString& club, int ceiling, CpuWeekSkater& out)
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND OverallTrade <= ? ORDER BY OverallTrade DESC"),
                    {club, ceiling});
    const Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return false;
    out.nom = rs[QStringLiteral("Nom")].toString();
    out.lineNormal = rs[QStringLiteral("LineNormal")];
    out.linePP = rs[QStringLiteral("LinePP")];
    out.lineSH = rs[QStringLiteral("LineSH")];
    out.lineF = rs[QStringLiteral("LineF")];
    out.overallTrade = rs[QStringLiteral("OverallTrade")].toInt();
    out.buts = rs[QStringLiteral("CurButs")].toString();
    out.passes = rs[QStringLiteral("CurPasses")].toString();
    out.match = rs[QStringLiteral("CurMatch")].toString();
    return true;
}

// `place` is the player he is exchanged for, whose line places he takes so that neither lineup is
// left with a gap. The places come from the copies, so the second move still sees the first
// player's old ones.
void cpuWeekMoveSkater(const CpuWeekSkater& player, const QString& to, const CpuWeekSkater& place)
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {player.nom});
    Recordset& rs = Run.MainRecordset;
    rs.Edit();
    rs.Set(QStringLiteral("Equipe"), to);
    rs.Set(QStringLiteral("LineNormal"), place.lineNormal);
    rs.Set(QStringLiteral("LinePP"), place.linePP);
    rs.Set(QStringLiteral("LineSH"), place.lineSH);
    rs.Set(QStringLiteral("LineF"), place.lineF);
    rs.Set(QStringLiteral("TradeAvail"), false);
    rs.Update();
}

// True lets the week go on, with or without a buy-out; false, returned when the club is too thin
// at the position, ends the week in RunCpuManagersWeek.
bool cpuWeekBuyOut()
{
    // Only a draw that rounds to 0 goes on: 0.05 gives 0.3 and passes, 0.2 gives 1.2 and stops.
    // That is about one call in twelve.
    if (cpuWeekScaled(6.0f) != 0)
        return true;
    const QString club = OtherTeamDraw();
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 AND Salaire > 2000000 AND Overall < 59 AND Injury = 0"),
                    {club});
    Recordset& candidate = Run.MainRecordset;
    if (candidate.RecordCount() == 0)
        return true;
    const QString nom = candidate[QStringLiteral("Nom")].toString();
    const QString position = candidate[QStringLiteral("Position")].toString();
    // Counted through Scalar, as another OpenLeagueQuery would replace the row behind `candidate`.
    const qint64 count =
        LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblJoueurs WHERE Equipe = ? AND Position = ?"), {club, position}).toLongLong();
    // The count includes the candidate, so a club needs at least 10 players at D, or 7 at another
    // position, and is left with no fewer than 9 or 6.
    if (count < (position == QLatin1String("D") ? 10 : 7))
        return false;
    // The bought-out player and the story that tells it go together.
    LeagueTransaction tx;
    candidate.Edit();
    candidate.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
    for (const char* f : {"Salaire", "AnneeCont", "LineNormal", "LinePP", "LineSH", "LineF"})
        candidate.Set(QString::fromLatin1(f), 0);
    candidate.Update();
    Run.NewsHeadline = club + QStringLiteral(" rachète le contrat de ") + nom + QStringLiteral(".");
    Run.NewsArticle = club + QStringLiteral(" a décidé de procéder à quelques ajustements administratifs et l'un de leur premier geste aura été de racheter le contrat de ") +
                      nom +
                      QStringLiteral(" Les termes de l'entente n'ont pas été dévoilés mais les deux parties semblaient satisfaits. Il est à noter que ce joueur se retrouve maintenant sur le marché des agents libres. Avis aux interessés !");
    QueueEngineNews(5, Run.NewsHeadline, Run.NewsArticle, 7, PlayerPicture(nom));
    tx.Commit();
    return true;
}

void cpuWeekHistory(const QList<std::array<QString, 3>>& moves)
{
    auto db = LeagueConnection();
    // One number serves every row of the trade: with a highest NoIdent of 41, both rows of a
    // simple exchange, or all four of a mega-trade, get 42. The date is that of the earliest match
    // not yet played.
    const int number = db->Scalar(QStringLiteral("SELECT MAX(NoIdent) FROM tblTradeHistory")).toInt() + 1;
    const Value date = db->Scalar(QStringLiteral("SELECT MatchDate FROM tblSchedule WHERE Done = 0 ORDER BY MatchDate LIMIT 1"));
    for (const auto& m : moves)
        db->Exec(QStringLiteral("INSERT INTO tblTradeHistory (NoIdent, Nom, OldTeam, NewTeam, Choice, TradeDate) VALUES (?, ?, ?, ?, ?, ?)"),
                 {number, m[0], m[1], m[2], QStringLiteral("NA"), date});
}

void cpuWeekRandomTrade()
{
    // Two different clubs are needed: a league of one computer club has no trade to draw.
    if (LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblTeam WHERE Equipe <> ?"), {Run.UserTeam}).toInt() < 2)
        return;
    const QString a = OtherTeamDraw();
    QString b;
    do
        b = OtherTeamDraw();
    while (b == a);

    const int k = PercentRoll();
    enum class Kind { Regular, Mega, Superstar };
    const Kind kind = k < 75 ? Kind::Regular : k < 90 ? Kind::Mega : Kind::Superstar;
    // The ceiling runs from 46 to 81 for a regular trade, 46 to 75 for a mega-trade and 71 to 85
    // for superstars.
    const int ceiling = kind == Kind::Regular ? 46 + cpuWeekScaled(35.0f) : kind == Kind::Mega ? 46 + cpuWeekScaled(29.0f) : 71 + cpuWeekScaled(14.0f);

    CpuWeekSkater pa, pb;
    if (!cpuWeekPickSkater(a, ceiling, pa))
        return;
    // The second skater may be at most 2 below the first and never above him. With a first skater
    // of 68, one of 66 is accepted and one of 65 ends the attempt before anything is written.
    if (!cpuWeekPickSkater(b, pa.overallTrade, pb) || pb.overallTrade < pa.overallTrade - 2)
        return;

    // A mega-trade needs both goalies: they are looked up before anyone moves, so that a missing
    // one leaves both clubs as they were rather than an exchange nobody recorded.
    QString ga, gb;
    Value benchA, benchB;
    if (kind == Kind::Mega) {
        auto goalie = [](const QString& club, QString& nom, Value& bench) {
            OpenLeagueQuery(QStringLiteral("SELECT Nom, BenchPos FROM tblGardiens WHERE Equipe = ? AND OverallTrade <= 70 ORDER BY OverallTrade DESC"),
                            {club});
            if (Run.MainRecordset.RecordCount() == 0)
                return false;
            nom = Run.MainRecordset[QStringLiteral("Nom")].toString();
            bench = Run.MainRecordset[QStringLiteral("BenchPos")];
            return true;
        };
        if (!goalie(a, ga, benchA) || !goalie(b, gb, benchB))
            return;
    }

    // The moves, their history rows and the story stand or fall together: a kill or a failure in
    // between would leave players moved that nobody recorded, or history rows without their moves.
    LeagueTransaction tx;
    cpuWeekMoveSkater(pa, b, pb);
    cpuWeekMoveSkater(pb, a, pa);
    if (kind == Kind::Mega) {
        auto moveGoalie = [](const QString& nom, const QString& to, const Value& bench) {
            OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
            Run.MainRecordset.Edit();
            Run.MainRecordset.Set(QStringLiteral("Equipe"), to);
            Run.MainRecordset.Set(QStringLiteral("BenchPos"), bench);
            Run.MainRecordset.Set(QStringLiteral("TradeAvail"), false);
            Run.MainRecordset.Update();
        };
        moveGoalie(ga, b, benchB);
        moveGoalie(gb, a, benchA);
        cpuWeekHistory({{pa.nom, a, b}, {ga, a, b}, {pb.nom, b, a}, {gb, b, a}});
    } else {
        cpuWeekHistory({{pa.nom, a, b}, {pb.nom, b, a}});
    }

    // The totals and the side live in Run and outlast a trade, so they are set afresh here. Main
    // stands for what `a` gives up and CPU for what `b` gives up, which makes `d` positive when
    // `a` parts with more value.
    Run.TradeTotalMain = 0;
    Run.TradeTotalOther = 0;
    Run.TradeSide = QStringLiteral("Main");
    AddToTradeValueTotal(pa.nom);
    if (kind == Kind::Mega)
        AddToTradeValueTotal(ga);
    Run.TradeSide = QStringLiteral("CPU");
    AddToTradeValueTotal(pb.nom);
    if (kind == Kind::Mega)
        AddToTradeValueTotal(gb);
    const float d = Run.TradeTotalMain - Run.TradeTotalOther;

    QString article;
    // The superstar trade keeps both defaults; a regular one lowers the priority, and a mega-trade
    // shows the goalie that `a` receives.
    qint16 priority = 15;
    QString picture = PlayerPicture(pb.nom);
    const QString figures = QStringLiteral("Depuis le début de la saison, ") + pa.nom + QStringLiteral(" a récolté ") + pa.buts +
                            QStringLiteral(" buts et ") + pa.passes + QStringLiteral(" assistances en ") + pa.match +
                            QStringLiteral(" matchs. De son côté, ") + pb.nom + QStringLiteral(" a amassé ") + pb.buts + QStringLiteral(" buts et ") +
                            pb.passes + QStringLiteral(" assistances en ") + pb.match + QStringLiteral(" parties. ");
    const QString swap = a + QStringLiteral(" a cédé ") + pa.nom + QStringLiteral(" à ") + b + QStringLiteral(" en retour de ") + pb.nom + QStringLiteral(". ");
    switch (kind) {
    case Kind::Regular:
        Run.NewsHeadline = QStringLiteral("Échange entre ") + a + QStringLiteral(" et ") + b + QStringLiteral(".");
        article = QStringLiteral("Il y a eu une échange dans le merveilleux monde de la DUV hier. ") + swap + figures;
        priority = 10;
        break;
    case Kind::Superstar:
        Run.NewsHeadline = a + QStringLiteral(" et ") + b + QStringLiteral(" s'échangent deux superstars !");
        article = QStringLiteral("Il y a eu une échange majeure dans le merveilleux monde de la DUV hier. ") + swap + figures;
        break;
    case Kind::Mega:
        Run.NewsHeadline = QStringLiteral("Méga-échange entre ") + a + QStringLiteral(" et ") + b + QStringLiteral(" !");
        article = QStringLiteral("Il y a eu une échange spectaculaire hier dans la DUV. ") + a + QStringLiteral(" a cédé le joueur ") + pa.nom +
                  QStringLiteral(" et le gardien ") + ga + QStringLiteral(" à ") + b + QStringLiteral(". En retour ils ont obtenu le joueur ") + pb.nom +
                  QStringLiteral(" et le gardien ") + gb + QStringLiteral(". ");
        picture = PlayerPicture(gb);
        break;
    }
    Run.NewsArticle = article + TradeVerdict(TradeNewsScreen::Offer, d, a, b);
    Run.ArticleSlots[0].Picture = picture;
    Run.ArticleSlots[0].Priority = priority;
    QueueEngineNews(5, Run.NewsHeadline, Run.NewsArticle, priority, picture);
    tx.Commit();
}

}  // namespace

// An empty procedure may be installed: RunCpuManagersWeek tests it before the call. The old one is
// returned so that a caller can put it back.
std::function<void()> SetMakeComputerTrades(std::function<void()> procedure)
{
    std::function<void()> previous = std::move(cpuWeekComputerTrades());
    cpuWeekComputerTrades() = std::move(procedure);
    return previous;
}

QString OtherTeamDraw()
{
    // Rounding can give 29 or 30, which are lowered to 28, the twenty-ninth club by name: a draw
    // of 0.98 gives 29.4, then 29, then 28.
    int k = cpuWeekScaled(30.0f);
    if (k > 28)
        k = 28;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe"), {Run.UserTeam});
    Run.MainRecordset.Move(k);
    return Run.MainRecordset[QStringLiteral("Equipe")].toString();
}

void RunCpuManagersWeek()
{
    Randomize();
    // Up to round 7 the left side is false, so no buy-out is tried and the week goes on. From
    // round 8 a false answer stops everything below, and past round 70 the buy-out is all that
    // remains of the week.
    if (Run.CurrentRound > 7 && !cpuWeekBuyOut())
        return;
    if (Run.CurrentRound > 70)
        return;
    if (PercentRoll() > 78)
        WithdrawFromTradeMarket();
    if (PercentRoll() > 45)
        SpreadTradeRumour();

    OpenLeagueQuery(QStringLiteral("SELECT PCTCPUTrades FROM tblSettings"));
    const int chance = Run.MainRecordset.RecordCount() > 0 ? Run.MainRecordset[QStringLiteral("PCTCPUTrades")].toInt() : 0;
    if (PercentRoll() > chance)
        return;
    // Rolls of 20 and up go to the procedure, lower ones to the random exchange, so one call never
    // makes both kinds of trade.
    if (PercentRoll() >= 20) {
        if (cpuWeekComputerTrades())
            cpuWeekComputerTrades()();
        return;
    }
    cpuWeekRandomTrade();
}
