/*
 * Builds the French sentences about the user's goalies, draws one of them by number and scrolls it
 * as a strip of text. BuildGoalieFacts picks this season's facts or last season's and career facts
 * by round, tops up a short list and pads it to a fixed length. Every group of facts runs as a
 * FactList step, so a failed read costs that group and not the list. The queries read tblGardiens
 * for the club in Run.UserTeam, which must be set beforehand. For the display, GoalieStripText
 * prepares the chosen sentence and GoalieStripTick is then called repeatedly until it returns
 * false.
 */
#include "team/GoalieFacts.h"

#include "data/LeagueQuery.h"
#include "data/LeagueChangeLost.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/Formats.h"
#include "platform/Random.h"
#include "team/GoaliePlan.h"

#include <functional>

namespace {

// Round 14 still gets last season's facts; round 15 is the first with this season's.
constexpr int kLastWeekOfLastSeasonFacts = 14;
// Nine is also the highest entry DrawGoalieFactEntry gives for draws from 0 to 1, so a list
// shorter than that is topped up.
constexpr int kTailBelow = 9;
const char* const kSponsorLine = "Rinkovar Quillmere vous est présenté par Norvane";

// An ordered list that stops growing at kGoalieFactCount. Earlier facts therefore have priority,
// and the order of the steps decides what is left out when there is too much.
class FactList {
public:
    bool full() const { return m_facts.size() >= kGoalieFactCount; }
    int count() const { return static_cast<int>(m_facts.size()); }
    // A fact beyond the limit is dropped silently, so callers may add without checking. Equal
    // sentences are accepted, which the repeated sponsor line depends on.
    void add(const QString& fact)
    {
        if (!full())
            m_facts << fact;
    }
    // Pads a copy with empty texts, so the result has kGoalieFactCount entries however few facts
    // were found, while count() goes on telling the real number.
    QStringList entries() const
    {
        QStringList all = m_facts;
        while (all.size() < kGoalieFactCount)
            all << QString();
        return all;
    }

    // A step whose query or fields cannot be read adds nothing; facts are only kept once
    // their whole sentence could be built.
    void step(const std::function<void(FactList&)>& body)
    {
        // A full list saves the query, as nothing it found could be added.
        if (full())
            return;
        // The body works on a copy that replaces the list only after it returns. If the third row
        // of a ranking fails to read, the two facts already made from that ranking are dropped
        // with it. Bodies must add to their parameter, not to the outer list, or this protection
        // is lost.
        FactList scratch = *this;
        try {
            body(scratch);
            *this = scratch;
        } catch (const DbError&) {
            // The other facts are read only while the transaction they are read in stands.
            if (LeagueChangeLost())
                throw;
        }
    }

private:
    QStringList m_facts;
};

// Throws DbError to its caller on a failed read, which is why the queries are run from inside a
// step.
Recordset goalieFactsQuery(const QString& sql, const Params& params = {}) { return LeagueConnection()->Query(sql, params); }

// The club's goalies, with the rest of the condition and the order after the club.
Recordset clubGoalies(const QString& tail) { return goalieFactsQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ?") + tail, {Run.UserTeam}); }

QString num(const Recordset& rs, const char* field) { return GoalieNumberText(rs[QLatin1String(field)]); }
QString mba(const Recordset& rs, const char* field) { return FormatNumber(rs[QLatin1String(field)].toDouble(), QStringLiteral("0.00")); }
QString pct(const Recordset& rs, const char* field)
{
    return SavePercentText(rs[QLatin1String(field)].toDouble());
}

// A league ranking: the first `bound` rows of the query, a fact for each goalie of the club,
// ranked by his place in the query.
void leagueRanking(FactList& facts, const QString& sql, int bound,
                   const std::function<QString(const Recordset&, int)>& sentence)
{
    // The query must cover the whole league, not just the club, because the rank is the row's
    // position in it.
    Recordset rs = goalieFactsQuery(sql);
    // The rank advances on rows of other clubs too: club goalies in rows 4 and 17 give #4 and #17.
    // Equal values still get different ranks, settled by the rowid at the end of each ORDER BY.
    for (int rank = 1; rank <= bound && rs.HasCurrent() && !facts.full(); ++rank, rs.MoveNext()) {
        if (EngineSameKey(rs["Equipe"].toString(), Run.UserTeam))
            facts.add(sentence(rs, rank));
    }
}

// The first `bound` rows of the club's goalies (every row when bound is 0).
void clubRows(FactList& facts, const QString& tail, int bound, const std::function<QString(const Recordset&)>& sentence)
{
    // The tail is joined straight onto the club condition, so it must begin with a blank and then
    // AND or ORDER BY.
    Recordset rs = clubGoalies(tail);
    for (int i = 1; (bound == 0 || i <= bound) && rs.HasCurrent() && !facts.full(); ++i, rs.MoveNext())
        facts.add(sentence(rs));
}

// The week's or the month's record: the first goalie always, the second only when he played.
void periodRecord(FactList& facts, const QString& period)
{
    // The period is the prefix of the column names, such as WeekStar and WeekMatch, and goes into
    // the SQL as text. Pass only fixed words here, never data.
    Recordset rs = clubGoalies(QStringLiteral(" ORDER BY %1Star DESC, %1Match DESC, rowid").arg(period));
    for (int i = 1; i <= 2 && rs.HasCurrent() && !facts.full(); ++i, rs.MoveNext()) {
        // Stops before a second goalie without a game in the period; the first one is reported
        // even with 0 games.
        if (i == 2 && rs[period + QStringLiteral("Match")].toInt() == 0)
            break;
        facts.add(rs["Nom"].toString() + QStringLiteral(" a enregistré ") + GoalieNumberText(rs[period + QStringLiteral("V")])
                  + QStringLiteral(" victoires tout en maintenant une moyenne de buts accordés de ")
                  + FormatNumber(rs[period + QStringLiteral("MBA")].toDouble(), QStringLiteral("0.00"))
                  + QStringLiteral(" dans ses ") + GoalieNumberText(rs[period + QStringLiteral("Match")])
                  + QStringLiteral(" derniers matchs."));
    }
}

// Used by both the career facts and the top-up in BuildGoalieFacts, so a change of wording shows
// in both.
QString careerWins(const Recordset& rs)
{
    return rs["Nom"].toString() + QStringLiteral(" a enregistré ") + num(rs, "CarV")
           + QStringLiteral(" victoires depuis qu'il a amorcé sa carrière dans la DUV.");
}

QString careerShutouts(const Recordset& rs)
{
    return rs["Nom"].toString() + QStringLiteral(" a enregistré ") + num(rs, "CarBL")
           + QStringLiteral(" blanchissages depuis qu'il a amorcé sa carrière dans la DUV.");
}

// The four league rankings come before the week's and month's records and so have first claim on
// the room. Each ranking can add a fact for every goalie of the club within its bound.
void thisSeason(FactList& facts)
{
    // Lowest average first. Goalies without a game are excluded, since an average of 0 would put
    // them at the top.
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens WHERE CurMatch <> 0 ORDER BY CurMBA, rowid"), 30,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" est présentement classé #") + QString::number(rank)
                                 + QStringLiteral(" pour la moyenne de buts accordés dans la DUV cette année avec une MBA de ")
                                 + mba(rs, "CurMBA") + QStringLiteral(" .");
                      });
    });
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens ORDER BY CurV DESC, rowid"), 30,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" est présentement classé #") + QString::number(rank)
                                 + QStringLiteral(" pour les victoires cette année dans la DUV avec un total de ")
                                 + num(rs, "CurV") + QStringLiteral(" victoires.");
                      });
    });
    // Only the first 8 places count for shutouts, against 30 in the other rankings.
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens ORDER BY CurBL DESC, rowid"), 8,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" est présentement classé #") + QString::number(rank)
                                 + QStringLiteral(" pour les blanchissages cette année dans la DUV avec un total de ")
                                 + num(rs, "CurBL") + QStringLiteral(" blanchissages.");
                      });
    });
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens WHERE CurMatch <> 0 ORDER BY CurPCT DESC, rowid"), 30,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" est présentement classé #") + QString::number(rank)
                                 + QStringLiteral(" pour le pourcentage d'arrêt cette année dans la DUV avec un pourcentage de ")
                                 + pct(rs, "CurPCT") + QStringLiteral(" .");
                      });
    });
    facts.step([](FactList& f) { periodRecord(f, QStringLiteral("Week")); });
    facts.step([](FactList& f) { periodRecord(f, QStringLiteral("Month")); });
}

// Rankings on last season's columns come first, then the club's own career leaders, then last
// year's record of each goalie while there is room.
void lastSeasonAndCareer(FactList& facts)
{
    // LastMatch <> 0 does here what CurMatch <> 0 does for this season: a goalie who did not play
    // must not lead an ascending average.
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens WHERE LastMatch <> 0 ORDER BY LastMBA, rowid"), 30,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" a terminé #") + QString::number(rank)
                                 + QStringLiteral(" pour la moyenne de buts accordés l'an dernier dans la DUV avec une MBA de ")
                                 + mba(rs, "LastMBA") + QStringLiteral(" .");
                      });
    });
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens ORDER BY LastV DESC, rowid"), 30,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" a terminé #") + QString::number(rank)
                                 + QStringLiteral(" pour les victoires l'an dernier dans la DUV avec un total de ")
                                 + num(rs, "LastV") + QStringLiteral(" victoires.");
                      });
    });
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens ORDER BY LastBL DESC, rowid"), 8,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" a terminé #") + QString::number(rank)
                                 + QStringLiteral(" pour les blanchissages l'an dernier dans la DUV avec un total de ")
                                 + num(rs, "LastBL") + QStringLiteral(" blanchissages.");
                      });
    });
    facts.step([](FactList& f) {
        leagueRanking(f, QStringLiteral("SELECT * FROM tblGardiens WHERE LastMatch <> 0 ORDER BY LastPCT DESC, rowid"), 30,
                      [](const Recordset& rs, int rank) {
                          return rs["Nom"].toString() + QStringLiteral(" a terminé #") + QString::number(rank)
                                 + QStringLiteral(" pour le pourcentage d'arrêt l'an dernier dans la DUV avec un pourcentage de ")
                                 + pct(rs, "LastPCT") + QStringLiteral(" .");
                      });
    });
    facts.step([](FactList& f) { clubRows(f, QStringLiteral(" ORDER BY CarV DESC, rowid"), 3, careerWins); });
    // There is no condition on CarBL here, so a goalie with 0 shutouts can be named; the top-up in
    // BuildGoalieFacts leaves such goalies out.
    facts.step([](FactList& f) { clubRows(f, QStringLiteral(" ORDER BY CarBL DESC, rowid"), 2, careerShutouts); });
    facts.step([](FactList& f) {
        clubRows(f, QStringLiteral(" ORDER BY CarMatch DESC, rowid"), 3, [](const Recordset& rs) {
            return rs["Nom"].toString() + QStringLiteral(" a joué ") + num(rs, "CarMatch")
                   + QStringLiteral(" parties depuis le début de sa carrière dans la DUV. Son salaire est présentement de ")
                   + FormatNumber(rs["Salaire"].toDouble(), QStringLiteral("##,000,000")) + QStringLiteral(" $");
        });
    });
    // Bound 0 takes every goalie of the club, those without a game last year included, in order of
    // games played.
    facts.step([](FactList& f) {
        clubRows(f, QStringLiteral(" ORDER BY LastMatch DESC, rowid"), 0, [](const Recordset& rs) {
            return rs["Nom"].toString() + QStringLiteral(" a disputé ") + num(rs, "LastMatch")
                   + QStringLiteral(" parties l'an passé. Il a maintenu une moyenne de buts accordés de ") + mba(rs, "LastMBA")
                   + QStringLiteral(" tout en remportant ") + num(rs, "LastV") + QStringLiteral(" matchs en ")
                   + num(rs, "LastMatch") + QStringLiteral(" apparitions l'an passé.");
        });
    });
}

}  // namespace

QStringList BuildGoalieFacts(int currentRound)
{
    FactList facts;
    // Only one of the two groups is read, so this season's and last season's rankings do not
    // appear together.
    if (currentRound > kLastWeekOfLastSeasonFacts)
        thisSeason(facts);
    else
        lastSeasonAndCareer(facts);

    // The count is taken once, before the top-up. With 8 facts the whole tail is offered and add()
    // cuts it at the limit; with 9 nothing is offered.
    if (facts.count() < kTailBelow) {
        facts.step([](FactList& f) { clubRows(f, QStringLiteral(" ORDER BY CarV DESC, rowid"), 3, careerWins); });
        facts.step([](FactList& f) {
            clubRows(f, QStringLiteral(" AND CarBL <> 0 ORDER BY CarBL DESC, rowid"), 3, careerShutouts);
        });
        // Offered up to four times, after the career facts, so real facts go first. A club without
        // goalies gets these lines and then empty entries.
        for (int i = 0; i < 4; ++i)
            facts.add(QString::fromUtf8(kSponsorLine));
    }
    return facts.entries();
}

// Returns an entry number counted from 1, not an index from 0.
int DrawGoalieFactEntry()
{
    const float scaled = 8.0f * Rnd();
    // Halves go to the even number: a draw of 0.3125 gives 2.5, then 2, so entry 3, while 0.4375
    // gives 3.5, then 4, so entry 5. For draws spread evenly from 0 to 1, entries 1 and 9 come up
    // about half as often as the others, as only half a unit rounds to each.
    return 1 + static_cast<int>(RoundHalfEven(scaled));
}

// Adds as many blanks as the fact has characters, so the sentence can scroll out completely: "abc"
// becomes 6 characters long. An empty fact stays empty.
QString GoalieStripText(const QString& fact) { return fact + QString(fact.size(), QLatin1Char(' ')); }

// Drops the leading character and reports whether it did. A strip of 6 characters moves 5 times;
// the sixth call returns false and leaves the last blank in place. An empty strip returns false at
// once.
bool GoalieStripTick(QString& text)
{
    if (text.size() <= 1)
        return false;
    text.remove(0, 1);
    return true;
}
