/*
 * Turns the players' ratings into a needs code for each club other than the user's, then uses
 * those codes to put players on the trade market with a news item. ComputeTeamNeeds sums ratings,
 * ranks the clubs by each sum and ends in RankTeamNeeds, which reads those ranks and writes the
 * codes. SpreadTradeRumour depends on the codes being up to date, while WithdrawFromTradeMarket
 * needs only players already listed. The functions share Run.MainRecordset, so a reference to it
 * shows whichever query was opened last.
 */
#include "engine/TeamNeeds.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/EngineNews.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"
#include "platform/Random.h"
#include "trades/NeedCode.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <array>

namespace {

// Round(u × n) lowered to n − 1: a row of n from the first.
int teamNeedsRowDraw(int n)
{
    // The rows are not equally likely. With n = 4 and an even draw from 0 to 1, the first row
    // covers 0 to 0.5 of the 4, the middle two cover 1 each, and the last covers 2.5 to 4. An n of
    // 0 would give -1, so callers return before drawing from an empty result.
    const int j = CIntRound(double(Rnd() * float(n)));
    return j > n - 1 ? n - 1 : j;
}

}  // namespace

void ComputeTeamNeeds()
{
    // Every club's totals and ranks change together, or none do.
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGMNeeds ORDER BY Equipe"));
    Recordset& needs = Run.MainRecordset;
    // One total to fill: the column of tblGMNeeds, where its players are, and how many of the best
    // ratings count. A null position marks the goalies, who are grouped by club alone.
    struct Total {
        const char* field;
        const char* table;
        const char* position;
        int best;
    };
    static const std::array<Total, 5> totals{{{"CTotal", "tblJoueurs", "C", 4},
                                              {"RWTotal", "tblJoueurs", "RW", 4},
                                              {"LWTotal", "tblJoueurs", "LW", 4},
                                              {"DTotal", "tblJoueurs", "D", 6},
                                              {"GTotal", "tblGardiens", nullptr, 2}}};
    // Every player's club, position and rating read once: each total is then the sum of a club's
    // best ratings taken in the order `ORDER BY Overall DESC` gives them.
    auto db = LeagueConnection();
    const std::vector<std::vector<Value>> skaters = QueryRows(*db, QStringLiteral("SELECT Equipe, Position, Overall FROM tblJoueurs"));
    const std::vector<std::vector<Value>> goalies = QueryRows(*db, QStringLiteral("SELECT Equipe, Overall FROM tblGardiens"));
    // The ratings under each club and position as `Equipe = ? AND Position = ?` finds them.
    QHash<std::pair<QString, QString>, std::vector<const Value*>> ratings;
    // These lists hold pointers into the rows of `skaters` and `goalies`, which must stay alive
    // and unchanged until the totals are written.
    QHash<QString, std::vector<const Value*>> goalieRatings;
    for (const std::vector<Value>& row : skaters) {
        // A player whose club or position yields no key is left out of every list, so he counts
        // towards no total.
        const std::optional<QString> club = EngineNoCaseKey(row[0]);
        const std::optional<QString> position = EngineNoCaseKey(row[1]);
        if (club && position)
            ratings[{*club, *position}].push_back(&row[2]);
    }
    for (const std::vector<Value>& row : goalies)
        if (const std::optional<QString> club = EngineNoCaseKey(row[0]))
            goalieRatings[*club].push_back(&row[1]);
    for (int i = 0; i < needs.RecordCount(); ++i) {
        // The club goes through the same key function as the players' rows, or the lookups below
        // would miss lists stored under the folded name.
        const QString club = EngineNoCaseKey(needs[QStringLiteral("Equipe")].toString());
        needs.Edit();
        for (const Total& t : totals) {
            // value() returns a copy, so the sort below leaves the stored list alone. A club
            // without players at the position gets an empty list and a total of 0.
            std::vector<const Value*> list = t.position ? ratings.value({club, EngineNoCaseKey(QString::fromLatin1(t.position))})
                                                        : goalieRatings.value(club);
            // A short list is summed whole, which lowers the club's total and so its rank. Centres
            // rated 80, 75, 70, 68 and 60 give 293, the best four; with only the first three the
            // total is 225.
            const size_t best = std::min(list.size(), static_cast<size_t>(t.best));
            std::partial_sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(best), list.end(),
                              [](const Value* a, const Value* b) { return EngineCompare(*a, *b, false) > 0; });
            double sum = 0;
            for (size_t p = 0; p < best; ++p)
                sum += list[p]->toDouble();
            needs.Set(QString::fromLatin1(t.field), sum);
        }
        needs.Update();
        needs.MoveNext();
    }

    // This pass needs the totals of all clubs written first, as each query sorts on one of them.
    // Rank 1 is the highest total, and equal totals still get different ranks, in the order of the
    // club names.
    for (const char* rank : {"C", "RW", "LW", "D", "G"}) {
        const QString total = QLatin1String(rank) + QStringLiteral("Total");
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGMNeeds ORDER BY %1 DESC, Equipe").arg(total));
        Recordset& rows = Run.MainRecordset;
        for (int i = 0; i < rows.RecordCount(); ++i) {
            rows.Edit();
            rows.Set(QLatin1String(rank) + QStringLiteral("Rank"), i + 1);
            rows.Update();
            rows.MoveNext();
        }
    }
    // Has to come last, since it reads the five ranks just written.
    RankTeamNeeds();
}

void RankTeamNeeds()
{
    LeagueTransaction tx;
    // The user's club is left out, so its Needs is not touched here.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGMNeeds WHERE Equipe <> ? ORDER BY Equipe"), {Run.UserTeam});
    Recordset& rows = Run.MainRecordset;
    static const std::array<const char*, 5> order{"C", "LW", "RW", "D", "G"};
    for (int i = 0; i < rows.RecordCount(); ++i) {
        // Ranks are held in the sequence of `order`, so an index found below names a position
        // directly.
        std::array<int, 5> ranks{};
        for (size_t p = 0; p < order.size(); ++p)
            ranks[p] = rows[QLatin1String(order[p]) + QStringLiteral("Rank")].toInt();
        // A later position of the order takes a tie, for the wanted and the offered alike.
        size_t w = 0, o = 0;
        // The weakest position has the largest rank number and the strongest the smallest. With C
        // 25, LW 3, RW 25, D 10 and G 3, w ends on RW and o on G.
        for (size_t p = 0; p < order.size(); ++p) {
            bool weakest = true, strongest = true;
            for (size_t q = 0; q < order.size(); ++q) {
                weakest = weakest && ranks[p] >= ranks[q];
                strongest = strongest && ranks[p] <= ranks[q];
            }
            if (weakest)
                w = p;
            if (strongest)
                o = p;
        }
        int code = 0;
        // A club needs something only when its weakest position ranks 23rd or lower, and it offers
        // one in return only when its strongest is in the first eight. In the example above, 25
        // and 3 pass both tests, so the code is made from RW and G. Otherwise 0 is written over
        // any earlier code.
        if (ranks[w] >= 23) {
            const QString wanted = QString::fromLatin1(order[w]);
            code = (o != w && ranks[o] < 9) ? NeedCode::FromPositions(wanted, QString::fromLatin1(order[o])) : NeedCode::FromPositions(wanted);
        }
        rows.Edit();
        rows.Set(QStringLiteral("Needs"), code);
        rows.Update();
        rows.MoveNext();
    }
}

// Draws a club with a need, then one of its players at the position it can give up, and lists him
// with an article. The checks that can end the attempt all come before the transaction, so
// returning early leaves the league as it was.
void SpreadTradeRumour()
{
    Randomize();
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGMNeeds WHERE Equipe <> ? AND Needs <> 0"), {Run.UserTeam});
    Recordset& clubs = Run.MainRecordset;
    const int n = clubs.RecordCount();
    if (n == 0)
        return;
    clubs.Move(teamNeedsRowDraw(n));
    // Club and code are copied now because the player query further down replaces this recordset.
    const QString club = clubs[QStringLiteral("Equipe")].toString();
    const int code = clubs[QStringLiteral("Needs")].toInt();

    const qint64 onMarket =
        LeagueConnection()->Scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM tblJoueurs WHERE Equipe = ? AND TradeAvail = 1) + "
                                                  "(SELECT COUNT(*) FROM tblGardiens WHERE Equipe = ? AND TradeAvail = 1)"),
                                   {club, club})
            .toLongLong();
    // Skaters and goalies count together: a club with three or more already listed gets no new
    // rumour, and the draw is not repeated for another club.
    if (onMarket > 2)
        return;
    // Without a position to give up there is no player to choose, so the rumour ends here.
    const QString offered = NeedCode::ReturnPosition(code);
    if (offered.isEmpty())
        return;
    static const std::array<std::pair<const char*, const char*>, 5> wantedWords{
        {{"C", "d'un centre"}, {"RW", "d'un ailier droit"}, {"LW", "d'un ailier gauche"}, {"D", "d'un défenseur"}, {"G", "d'un gardien"}}};
    QString wantedWord;
    for (const auto& [pos, word] : wantedWords)
        if (NeedCode::NeededPosition(code) == QLatin1String(pos))
            wantedWord = QString::fromUtf8(word);
    // The closing sentence names what the club wants, while the goalie or skater wording follows
    // what it offers.
    const bool goalie = offered == QLatin1String("G");
    const QString closing = QStringLiteral(" Il paraîtrait que le DG soit à la recherche ") + wantedWord +
                            (goalie ? QStringLiteral(" en échange de son gardien.") : QStringLiteral(" en échange de son joueur."));

    QString headline, article;
    if (goalie) {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND Injury = 0 AND Ballot = 0 "
                                       "AND TradeAvail = 0 ORDER BY Overall DESC"),
                        {club});
        Recordset& g = Run.MainRecordset;
        // The roll below may move to the second row, so two eligible goalies are required even
        // when the first ends up chosen.
        if (g.RecordCount() < 2)
            return;
        const int r = PercentRoll();
        // A roll under 30 stays on the highest rated goalie; any other moves to the second. The
        // article then reads the name from the row left current.
        if (r < 30) {
            headline = club + QStringLiteral(" met un gardien sur un marché.");
        } else {
            g.MoveNext();
            headline = QStringLiteral("Le gardien de ") + club + QStringLiteral(" sur le marché.");
        }
        article = club + QStringLiteral(" semble juger qu'ils ont suffisamment de profondeur dans les buts et c'est pourquoi ils ont mis ") +
                  g[QStringLiteral("Nom")].toString() + QStringLiteral(" sur le marché des échanges.");
    } else {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND Position = ? AND Injury = 0 "
                                       "AND Ballot = 0 AND TradeAvail = 0 ORDER BY Overall DESC"),
                        {club, offered});
        Recordset& s = Run.MainRecordset;
        // The pick can go as far as the fourth row, so fewer than four eligible skaters end the
        // attempt.
        if (s.RecordCount() < 4)
            return;
        const int r = PercentRoll();
        // The odds favour the lesser players: a roll under 5 takes the best rated, 5 to 19 the
        // second, 20 to 69 the third and 70 or more the fourth. A roll of 12 gives pick 1, the
        // second best.
        const int pick = r < 5 ? 0 : r < 20 ? 1 : r < 70 ? 2 : 3;
        s.Move(pick);
        const QString nom = s[QStringLiteral("Nom")].toString();
        // The wording matches the player's standing, from star down to support player, so these
        // cases must stay in step with the thresholds above.
        switch (pick) {
        case 0:
            headline = nom + QStringLiteral(" sur le marché !");
            article = club + QStringLiteral(" a décidé de prendre un nouveau tournant et il aurait été entendu que leur joueur étoile, ") +
                      nom + QStringLiteral(", serait sur le marché.");
            break;
        case 1:
            headline = nom + QStringLiteral(" pourrait changer d'équipe...");
            article = club + QStringLiteral(" aurait décidé de mettre l'un de leur bon élément sur le marché. ") + nom +
                      QStringLiteral(" serait disponible au plus offrant, mais il ne s'agit que d'une rumeur.");
            break;
        case 2:
            headline = nom + QStringLiteral(" à ses derniers milles avec ") + club + QStringLiteral(" ?");
            article = club + QStringLiteral(" aurait mis leur joueur à tout faire ") + nom +
                      QStringLiteral(" disponible pour une éventuelle transaction.");
            break;
        default:
            headline = QStringLiteral("Le joueur de soutien ") + nom + QStringLiteral(" sur le marché ?");
            article = club + QStringLiteral(" serait sur le point de conclure une transaction mineure. En effet, ils ont mis leur joueur de soutien ") +
                      nom + QStringLiteral(" sur le marché des transactions.");
            break;
        }
    }
    // Whichever branch ran, the recordset is still on the player it chose. Opening another query
    // before the update below would put the flag on the wrong row.
    Recordset& chosen = Run.MainRecordset;
    const QString nom = chosen[QStringLiteral("Nom")].toString();
    // A player put on the market and the rumour that says so go together.
    LeagueTransaction tx;
    chosen.Edit();
    chosen.Set(QStringLiteral("TradeAvail"), true);
    chosen.Update();
    QueueEngineNews(5, headline, article + closing, 12, PlayerPicture(nom));
    tx.Commit();
}

void WithdrawFromTradeMarket()
{
    Randomize();
    // The table is settled before looking at who is listed. If the one drawn has no listed player,
    // nothing is withdrawn, even when the other has some.
    const bool skaters = PercentRoll() > 8;
    // Only the table name is put into the text, from two fixed choices; the user's club is bound
    // as a value. Players of that club, and rows whose Equipe is 'FA', are never withdrawn here.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Equipe <> ? AND Equipe <> 'FA' AND TradeAvail = 1")
                        .arg(skaters ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens")),
                    {Run.UserTeam});
    Recordset& rows = Run.MainRecordset;
    const int n = rows.RecordCount();
    if (n == 0)
        return;
    rows.Move(teamNeedsRowDraw(n));
    const QString nom = rows[QStringLiteral("Nom")].toString();
    const QString club = rows[QStringLiteral("Equipe")].toString();
    // The flag and the article announcing the withdrawal are written under one transaction, as
    // when the player was listed.
    LeagueTransaction tx;
    rows.Edit();
    rows.Set(QStringLiteral("TradeAvail"), false);
    rows.Update();
    QueueEngineNews(5, club + QStringLiteral(" retire ") + nom + QStringLiteral(" du marché..."),
                    QStringLiteral("Le DG de ") + club +
                        QStringLiteral(" a réévaluer la situation et a décidé de retirer du marché son joueur ") + nom +
                        QStringLiteral(". Il a estimé qu'il pourrait avoir une utilité dans son alignement et que les offres reçues jusqu'à maintenant n'était pas très bonnes..."),
                    8, PlayerPicture(nom));
    tx.Commit();
}
