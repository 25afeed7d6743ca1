/*
 * Builds the French scouting paragraph of a skater's card and holds the parts that the goalie's
 * report shares. SkaterScoutingReport refreshes the trade value, reads the skater's row, looks for
 * a comparable player and gathers trophies and honours; ComposeSkaterScoutingReport then joins the
 * sentences from those values alone. The reads all go through the slot Run.MainRecordset and leave
 * their error in Run.LastQueryError. Each result therefore has to be checked and copied before the
 * next query, and the skater's row is read again at the end.
 */
#include "cards/ScoutingReport.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/TradeValue.h"

namespace {

const QString kSkaterQuery = QStringLiteral("Select * From tblJoueurs Where Nom = ?");

// A reading of the main slot that must have worked: an empty slot after a failed query would
// otherwise read as "no row" and give a report on nothing.
void RequireMainSlot()
{
    // The error is that of the latest query, so this check belongs directly after OpenLeagueQuery.
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
}

// Copies the values, because the slot behind rs is refilled by the queries that follow.
SkaterScoutingRow SkaterRowOf(const Recordset& rs)
{
    SkaterScoutingRow row;
    row.nom = rs["Nom"].toString();
    row.position = rs["Position"].toString();
    row.age = rs["Age"].toInt();
    row.experience = rs["Experience"].toInt();
    row.anneeCont = rs["AnneeCont"].toInt();
    row.overall = rs["Overall"].toInt();
    row.overallTrade = rs["OverallTrade"].toInt();
    row.vitesse = rs["Vitesse"].toInt();
    row.lancerFrap = rs["LancerFrap"].toInt();
    row.robust = rs["Robust"].toInt();
    return row;
}

}  // namespace

// Turns a rating into an index from 0, the best, to 3, for text tables that must have four entries
// in that order. The limits are exclusive: 17 gives 0, 16 and 13 give 1, 12 and 11 give 2, and 10
// or less gives 3.
int AttributeLevel(int value)
{
    if (value > 16)
        return 0;
    if (value > 12)
        return 1;
    if (value > 10)
        return 2;
    return 3;
}

// Age or experience is enough, but the contract must be in its last year. With one year left, a
// player of 27 qualifies, and so does one of 24 with 6 seasons; at 26 with 5 seasons he does not.
bool BecomesUnrestrictedFreeAgent(int age, int experience, int anneeCont)
{
    return (age > 26 || experience > 5) && anneeCont == 1;
}

QString FreeAgentSentence(int age, int experience, int anneeCont)
{
    if (!BecomesUnrestrictedFreeAgent(age, experience, anneeCont))
        return {};
    return QStringLiteral("Comme il sera autonome à la fin de l'année, sa valeur marchande est plus basse "
                          "qu'ordinaire. ");
}

QString ComparableClause(const QString& comparable)
{
    if (comparable.isEmpty())
        return {};
    return QStringLiteral(" Pour vous donner une idée, voici un joueur ayant une valeur marchande semblable : ")
           + comparable + QStringLiteral(". ");
}

// The order here is the order in which the trophies are named. Every text ends in a comma and a
// blank, which TrophySentence relies on when it trims the end.
const AwardTexts& SkaterAwardTexts()
{
    static const AwardTexts texts{
        {"FirstStar", "fois sur la 1ère équipe d'étoiles, "},
        {"SecondStar", "fois sur la 2ème équipe d'étoiles, "},
        {"Norris", "fois élu meilleur défenseur, "},
        {"King Clancy", "fois récompensé pour son implication dans la communauté, "},
        {"Rocket", "fois meilleur buteur, "},
        {"Art Ross", "fois meilleur pointeur, "},
        {"Lester B.Pearson", "fois élu par les joueurs le MVP, "},
        {"Selke", "fois élu meilleur attaquant défensif, "},
        {"BudLight PlusMinus", "fois meneur dans la colonne des plus et moins, "},
        {"Lady Bing", "fois élu joueur le plus gentilhomme, "},
        {"Hart", "fois élu joueur le plus utile, "},
        {"Connie Smythe", "fois élu joueur le plus utile en séries, "},
        {"Calder", "fois élu recrue de l'année, "},
        {"Bill Masterton", "fois récompensé pour son courage et sa détermination, "},
    };
    return texts;
}

// Goes through the texts and not the keys, so repeated trophies become one count and a key without
// a text is passed over. The keys Hart, Calder, Hart give "2 fois élu joueur le plus utile, 1 fois
// élu recrue de l'année."
QString TrophySentence(const QStringList& awardKeys, const AwardTexts& texts)
{
    if (awardKeys.isEmpty())
        return QStringLiteral("Il n'a remporté aucun trophée au cours de sa carrière. ");
    QString sentence = QStringLiteral("Depuis qu'il a commencé sa carrière dans la DUV, il a reçu les honneurs suivants : ");
    for (const auto& [key, text] : texts) {
        const qsizetype count = awardKeys.count(QString::fromUtf8(key));
        if (count != 0)
            sentence += QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(text);
    }
    // Takes off the comma and blank after the last trophy, so that the full stop can follow.
    sentence.chop(2);
    return sentence + QLatin1Char('.');
}

// Counts the types Mois and Semaine whatever order they come in. Two months and one week give "2
// fois nommé joueur du mois, 1 fois nommé joueur de la semaine."
QString HonoursSentence(const QStringList& honourTypes)
{
    if (honourTypes.isEmpty())
        return QStringLiteral("Aucune autre mention particulière à souligner. ");
    const qsizetype months = honourTypes.count(QStringLiteral("Mois"));
    const qsizetype weeks = honourTypes.count(QStringLiteral("Semaine"));
    QString list;
    if (months != 0)
        list += QString::number(months) + QStringLiteral(" fois nommé joueur du mois, ");
    if (weeks != 0)
        list += QString::number(weeks) + QStringLiteral(" fois nommé joueur de la semaine, ");
    if (list.size() >= 2)
        list.chop(2);
    return list + QLatin1Char('.');
}

// Age chooses the band and position the set of sentences, with every position other than D treated
// as a forward; Overall then serves to pick within the set.
QString SkaterCareerSentence(const SkaterScoutingRow& row)
{
    const bool defenceman = row.position == QLatin1String("D");
    return PickSentence(SkaterCareerSentences(ScoutingAgeBand(row.age), defenceman), row.overall, row.nom);
}

// Chooses like SkaterCareerSentence but by OverallTrade, which must be up to date when the row is
// read.
QString SkaterTradeValueSentence(const SkaterScoutingRow& row)
{
    const bool defenceman = row.position == QLatin1String("D");
    return PickSentence(SkaterTradeValueSentences(ScoutingAgeBand(row.age), defenceman), row.overallTrade, row.nom);
}

QString SkaterAttributeSentence(const SkaterScoutingRow& row)
{
    static const char* const speed[] = {
        "Il file à la vitesse de l'éclair sur la patinoire et ",
        "Il est un joueur que l'on pourrait qualifier de rapide et ",
        "Son coup de patin est quelque peu déficient et ",
        "Sa vitesse sur la patinoire est définitivement son point faible et ",
    };
    static const char* const shot[] = {
        "son lancer frappé est définitivement foudroyant. ",
        "la qualité de son lancer frappé est au dessus de la moyenne. ",
        "la vitesse de son lancer frappé n'a rien de bien impressionnant. ",
        "la vitesse de son lancer frappé ne ferait pas peur à une mouche. ",
    };
    static const char* const robustness[] = {
        "On peut qualifier <Nom> de joueur très robuste. ",
        "On peut dire que <Nom> peut sortir les épaules à l'occasion. ",
        "<Nom> n'est vraiment pas reconnu pour son jeu robuste. ",
        "<Nom> est assez frileux sur la patinoire. Il ne visite pas les coins. ",
    };
    // Speed and shot form one sentence, so each speed text ends in "et" and each shot text starts
    // in lower case. The replace applies to the robustness text only, where the name's placeholder
    // stands.
    return QString::fromUtf8(speed[AttributeLevel(row.vitesse)]) + QString::fromUtf8(shot[AttributeLevel(row.lancerFrap)])
           + QString::fromUtf8(robustness[AttributeLevel(row.robust)]).replace(QStringLiteral("<Nom>"), row.nom);
}

// The free-agent sentence and the comparable may be empty, so each part brings its own blanks and
// the others still join up without them.
QString ComposeSkaterScoutingReport(const SkaterScoutingRow& row, const ScoutingHistory& history)
{
    return QStringLiteral("    ") + SkaterCareerSentence(row)
           + FreeAgentSentence(row.age, row.experience, row.anneeCont) + SkaterTradeValueSentence(row)
           + ComparableClause(history.comparable) + SkaterAttributeSentence(row)
           + TrophySentence(history.awardKeys, SkaterAwardTexts()) + HonoursSentence(history.honourTypes);
}

QStringList ReadAwardKeys(const QString& nom)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblTrophees Where Name1 = ?"), {nom});
    RequireMainSlot();
    // One entry for each row, repeats included, because TrophySentence gets its counts from them.
    QStringList keys;
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            keys << rs["Award"].toString();
    return keys;
}

// Refills the main slot as ReadAwardKeys does, so any row that was current there is gone
// afterwards.
QStringList ReadHonourTypes(const QString& nom)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurSemMois Where Nom = ?"), {nom});
    RequireMainSlot();
    QStringList types;
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            types << rs["Type"].toString();
    return types;
}

bool ReadPlayerRow(const QString& table, const QString& nom)
{
    // Only the two players' tables: the name never reaches the SQL text.
    const QString sql = table == QLatin1String("tblGardiens") ? QStringLiteral("Select * From tblGardiens Where Nom = ?")
                                                              : kSkaterQuery;
    OpenLeagueQuery(sql, {nom});
    RequireMainSlot();
    // False means that the query worked but found nobody by that name; a failed query has already
    // thrown. On true the slot stands on the player's row.
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    Run.MainRecordset.MoveFirst();
    return true;
}

QString SkaterScoutingReport()
{
    const QString nom = Run.PlayerName;
    // Comes before the row is read, since both the trade-value sentence and the search for a
    // comparable use OverallTrade.
    UpdateSkaterTradeValue();
    if (!ReadPlayerRow(QStringLiteral("tblJoueurs"), nom))
        return {};
    SkaterScoutingRow row = SkaterRowOf(Run.MainRecordset);

    // Another skater of the same group, a year younger to a year older, of the same trade value;
    // among equals the name decides, so that the same card always names the same player.
    ScoutingHistory history;
    // One of two fixed texts, so it can go into the SQL by arg while the values from the row are
    // bound.
    const QString group = row.position == QLatin1String("D") ? QStringLiteral("Position = 'D'")
                                                             : QStringLiteral("Position <> 'D'");
    // Both ranges exclude their lower end. For a skater of 25 with trade value 14, ages 24 to 26
    // match, and values above 13 up to 14, which for whole numbers means 14 alone. The name test
    // keeps him from being compared with himself.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where (Age < ? And Age > ?) And (OverallTrade <= ? And "
                                   "OverallTrade > ?) And Nom <> ? And %1 Order By OverallTrade Desc, Nom")
                        .arg(group),
                    {row.age + 2, row.age - 2, row.overallTrade, row.overallTrade - 1, nom});
    RequireMainSlot();
    // Without a match comparable stays empty and the report simply has no such sentence.
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        history.comparable = Run.MainRecordset["Nom"].toString();
    }
    // Both reads replace the slot, so the comparable's name has to be stored before this point.
    history.awardKeys = ReadAwardKeys(nom);
    history.honourTypes = ReadHonourTypes(nom);

    // The card's actions work on the row the report leaves current.
    ReadPlayerRow(QStringLiteral("tblJoueurs"), nom);
    // Taken again from the row just read, so that the text and the row left current show the same
    // figures.
    row = SkaterRowOf(Run.MainRecordset);
    return ComposeSkaterScoutingReport(row, history);
}
