/*
 * Builds the French scouting paragraph of a goalie's card. GoalieScoutingReport does the reading:
 * it refreshes trade values, finds the comparable goalie, collects trophies and honours, and ends
 * on the goalie's own row. ComposeGoalieScoutingReport then joins the sentences from plain values,
 * without a query of its own. The reads share the slot Run.MainRecordset, so what one query found
 * must be copied out before the next one runs.
 */
#include "cards/GoalieScoutingReport.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/TradeValue.h"

namespace {

GoalieScoutingRow GoalieRowOf(const Recordset& rs)
{
    GoalieScoutingRow row;
    row.nom = rs["Nom"].toString();
    row.age = rs["Age"].toInt();
    row.experience = rs["Experience"].toInt();
    row.anneeCont = rs["AnneeCont"].toInt();
    row.overall = rs["Overall"].toInt();
    row.overallTrade = rs["OverallTrade"].toInt();
    row.reflexes = rs["Reflexes"].toInt();
    row.concent = rs["Concent"].toInt();
    row.qualMit = rs["QualMit"].toInt();
    return row;
}

}  // namespace

// TrophySentence names the trophies in this order and compares the keys exactly with the Award
// values. Each text has to end in a comma and a blank, because the sentence's last two characters
// are cut off.
const AwardTexts& GoalieAwardTexts()
{
    static const AwardTexts texts{
        {"Vezina", "fois élu meilleur gardien, "},
        {"Jennings", "fois a alloué le moins de buts (équipe), "},
        {"Lester B.Pearson", "fois voté meilleur joueur par ses pairs, "},
        {"Hart", "fois élu joueur le plus utile à son équipe, "},
        {"Connie Smythe", "fois élu joueur le plus utile en séries, "},
        {"Calder", "fois élu recrue de l'année, "},
        {"Roger Crozier", "fois meneur pour le pourcentage d'arrêt, "},
        {"FirstStar", "fois élu sur la 1ère équipe d'étoiles, "},
        {"SecondStar", "fois élu sur la 2ème équipe d'étoiles, "},
    };
    return texts;
}

QString GoalieCareerSentence(const GoalieScoutingRow& row)
{
    return PickSentence(GoalieCareerSentences(ScoutingAgeBand(row.age)), row.overall, row.nom);
}

// Judges by OverallTrade where GoalieCareerSentence judges by Overall, so the two sentences can
// differ in tone.
QString GoalieTradeValueSentence(const GoalieScoutingRow& row)
{
    return PickSentence(GoalieTradeValueSentences(ScoutingAgeBand(row.age)), row.overallTrade, row.nom);
}

QString GoalieAttributeSentence(const GoalieScoutingRow& row)
{
    static const char* const reflexes[] = {
        "Il a les réflexes de l'homme araignée et ",
        "Il voit très bien la rondelle, réussi parfois des arrêts miraculeux et ",
        "Ses réflexes sont légèrement inférieurs à la moyenne et ",
        "Il réagit très lentement et ",
    };
    static const char* const concentration[] = {
        "lorsqu'il accorde un mauvais but, il l'oublie immédiatement. ",
        "il est capable de demeurer concentrer même s'il accorde un mauvais but. ",
        "il a tendance a être affecté par un mauvais but. ",
        "il est incapable de rebondir après une mauvaise performance. ",
    };
    static const char* const style[] = {
        "On peut qualifier <Nom> de joueur très spectaculaire. ",
        "On peut dire que <Nom> est spectaculaire à l'occasion. ",
        "<Nom> n'est pas vraiment reconnu pour son style spectaculaire. ",
        "<Nom> est un gardien sans éclat avec aucun style en particulier. ",
    };
    // AttributeLevel runs from 0 for the best to 3 for the weakest, the order of each table:
    // reflexes of 17 pick the first text, 10 the last. The replace applies to the third part only,
    // the one that holds the name's placeholder.
    return QString::fromUtf8(reflexes[AttributeLevel(row.reflexes)])
           + QString::fromUtf8(concentration[AttributeLevel(row.concent)])
           + QString::fromUtf8(style[AttributeLevel(row.qualMit)]).replace(QStringLiteral("<Nom>"), row.nom);
}

QString ComposeGoalieScoutingReport(const GoalieScoutingRow& row, const ScoutingHistory& history)
{
    return QStringLiteral("    ") + GoalieCareerSentence(row)
           + FreeAgentSentence(row.age, row.experience, row.anneeCont) + GoalieTradeValueSentence(row)
           + ComparableClause(history.comparable) + GoalieAttributeSentence(row)
           + TrophySentence(history.awardKeys, GoalieAwardTexts()) + HonoursSentence(history.honourTypes);
}

QString GoalieScoutingReport()
{
    const QString nom = Run.PlayerName;
    // Has to run before the query below, which sorts on OverallTrade.
    UpdateGoalieTradeValue();

    // The goalie just below him in trade value, of any age and club; among equals the name
    // decides the order, so that the same card always names the same goalie.
    ScoutingHistory history;
    OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Order By OverallTrade Desc, Nom"));
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset& all = Run.MainRecordset;
    if (all.RecordCount() > 0) {
        all.MoveFirst();
        // A goalie who is not in the table gets an empty report.
        all.FindFirst(QStringLiteral("Nom = ?"), {nom});
        if (all.NoMatch())
            return {};
        all.MoveNext();
        // The last goalie in the order has nobody after him; comparable then stays empty and
        // ComparableClause adds nothing.
        if (all.HasCurrent())
            history.comparable = all["Nom"].toString();
    }
    // These two reads refill the slot that all refers to, so the comparable's name must be taken
    // before them.
    history.awardKeys = ReadAwardKeys(nom);
    history.honourTypes = ReadHonourTypes(nom);

    // The card's actions work on the row the report leaves current.
    if (!ReadPlayerRow(QStringLiteral("tblGardiens"), nom))
        return {};
    return ComposeGoalieScoutingReport(GoalieRowOf(Run.MainRecordset), history);
}
