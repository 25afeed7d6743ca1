/*
 * Turns a player's stored fields into what his card shows: lines of text, pictures with their
 * tooltips, bar widths and rows of statistics. The helpers work from their arguments alone, except
 * that CardStatsRow may look up the club's games through Run.SecondRecordset. A period travels as
 * an index: CardDefaultPeriod picks one, CardPeriodCaptions names it and CardPeriodPrefix gives
 * the start of the field names that CardStatsRow reads. The captions and prefixes must therefore
 * keep the same order.
 */
#include "cards/CardContent.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

#include <cmath>
#include <utility>

QString CardContractLine(double salaire, int anneeCont)
{
    // The salary alone decides; at 0 the contract years are not looked at.
    if (salaire == 0.0)
        return QStringLiteral("Sans contrat");
    return FormatNumber(salaire, QStringLiteral("##,000,000")) + QStringLiteral(" $ pendant ")
           + QString::number(anneeCont) + QStringLiteral(" ans");
}

QString CardDraftLine(const QString& equipeRep, int anneeRep, int rangOvRep)
{
    if (equipeRep == QLatin1String("NA"))
        return QStringLiteral("Non repêché");
    return QStringLiteral("Repêché par ") + equipeRep + QStringLiteral(" en ") + QString::number(anneeRep)
           + QStringLiteral(" (") + QString::number(rangOvRep) + QStringLiteral("e)");
}

QString CardPositionLine(const QString& position, bool userTeamPlayer)
{
    return userTeamPlayer ? position + QStringLiteral(" (Double-cliquez pour changer sa position)") : position;
}

CardAnimation CardStatusAnimation(bool injury, const QString& injuryType, int injuryTime, const QString& equipe,
                                  int emotion)
{
    // The order of the tests decides when several states hold: an injury or suspension hides free
    // agency, and either hides the mood. A suspension is stored as an injury of type "Suspension",
    // so without the injury flag the type has no effect.
    const bool suspension = injuryType == QLatin1String("Suspension");
    if (injury && !suspension)
        return {QStringLiteral("\\Images\\Mood\\Blesse.gif"),
                injuryType + QStringLiteral(", absent pour ") + QString::number(injuryTime) + QStringLiteral(" matchs")};
    if (injury)
        return {QStringLiteral("\\Images\\Mood\\Suspension.gif"),
                QStringLiteral("Suspendu pour ") + QString::number(injuryTime) + QStringLiteral(" matchs")};
    if (equipe == QLatin1String("FA"))
        return {QStringLiteral("\\Images\\Mood\\Contract.gif"),
                QStringLiteral("Vous en saurez plus une fois que vous m'aurez signé.")};
    switch (emotion) {
    case -2: return {QStringLiteral("\\Images\\Mood\\Frustre.gif"), QStringLiteral("Frustré")};
    case -1: return {QStringLiteral("\\Images\\Mood\\Triste.gif"), QStringLiteral("Triste")};
    case 0: return {QStringLiteral("\\Images\\Mood\\Content.gif"), QStringLiteral("Heureux")};
    case 1: return {QStringLiteral("\\Images\\Mood\\Inspiré.gif"), QStringLiteral("Inspiré")};
    case 2: return {QStringLiteral("\\Images\\Mood\\Tresinspire.gif"), QStringLiteral("Très inspiré")};
    // An emotion outside -2 to 2 gives an empty picture and tooltip.
    default: return {};
    }
}

CardAnimation CardFlagAnimation(const QString& nationalite)
{
    // The stored English name names the file; the tooltip is the desk's French name.
    static const std::pair<const char*, const char*> flags[] = {
        {"Austria", "Australie"},       {"Belarus", "BelaRussie"},
        {"Canada", "Canada"},           {"Czech Republic", "République Tchèque"},
        {"Finland", "Finlande"},        {"Germany", "Allemagne"},
        {"Hungary", "Hongrie"},         {"Kazakstan", "Kazakstan"},
        {"Latvia", "Latvia"},           {"Norway", "Norvège"},
        {"Poland", "Pologne"},          {"Russia", "Russie"},
        {"Slovakia", "Slovakie"},       {"Sweden", "Suède"},
        {"Switzerland", "Suisse"},      {"Ukraine", "Ukraine"},
        {"USA", "États-Unis"},          {"Denmark", "Danemark"},
        {"France", "France"},           {"Korea", "Corée"},
    };
    // The match is exact, so the spellings in the table, Kazakstan included, must be those stored.
    // A country not listed gets an empty animation, and no file name is built from it.
    for (const auto& [stored, french] : flags)
        if (nationalite == QLatin1String(stored))
            return {QStringLiteral("\\Images\\Animations\\") + nationalite + QStringLiteral(".gif"),
                    QString::fromUtf8(french)};
    return {};
}

QString CardBarPicture(int value)
{
    // 10 is still red, 11 to 14 are yellow, and 15 upwards is green.
    if (value < 11)
        return QStringLiteral("\\Images\\Barres\\Rouge.jpg");
    if (value < 15)
        return QStringLiteral("\\Images\\Barres\\Jaune.jpg");
    return QStringLiteral("\\Images\\Barres\\Verte.jpg");
}

int CardBarWidth(int value, int boxWidth)
{
    // Single precision, as the width was computed; 20 fills the box.
    const float width = static_cast<float>(value) * static_cast<float>(boxWidth) / 20.0f;
    // A value of 13 in a box of 50 gives 32.5, which becomes 32 because halves go to the even
    // number. A negative value gives 0.
    return std::max(0, static_cast<int>(std::nearbyint(width)));
}

QString CardTradePicture(bool tradeAvail)
{
    return tradeAvail ? QStringLiteral("\\Images\\Autres\\TradeYes.jpg") : QStringLiteral("\\Images\\Autres\\TradeNo.jpg");
}

QStringList CardPeriodCaptions(int currentRound)
{
    QStringList captions{QStringLiteral("Cette saison"), QStringLiteral("Saison précédente"), QStringLiteral("Carrière"),
                         QStringLiteral("Séries"),       QStringLiteral("Mineurs"),           QStringLiteral("Mois courant"),
                         QStringLiteral("Semaine courante")};
    // Offered for rounds 10 to 90, and added last so that the other captions keep the indexes
    // CardPeriodPrefix expects.
    if (currentRound > 9 && currentRound < 91)
        captions << QStringLiteral("Projection");
    return captions;
}

QString CardPeriodPrefix(int index)
{
    static const QStringList prefixes{"Cur", "Last", "Car", "Playoffs", "Min", "Month", "Week"};
    // The projection has no stored fields of its own, so its index, like any other outside the
    // list, gives an empty string.
    return index >= 0 && index < prefixes.size() ? prefixes[index] : QString();
}

int CardDefaultPeriod(bool seasonOver, int currentRound, int curMatch, int playoffsMatch)
{
    if (seasonOver || currentRound <= 2)
        return 1;
    if (currentRound <= 8)
        return 5;
    // Rounds 9 to 91 open on this season, but from round 11 a player without a match opens on the
    // minors: with curMatch at 0, round 10 gives 0 and round 11 gives 4.
    if (currentRound <= 91)
        return currentRound > 10 && curMatch == 0 ? 4 : 0;
    return curMatch == 0 && playoffsMatch == 0 ? 4 : 3;
}

const QStringList& SkaterStatColumns()
{
    // These are the ends of field names: "Buts" after the prefix "Cur" reads CurButs. Their order
    // is also the order of the values CardStatsRow returns.
    static const QStringList columns{"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM",
                                     "BAN",   "BDN",  "BANA",   "BDNA",   "BF",        "BG"};
    return columns;
}

const QStringList& GoalieStatColumns()
{
    static const QStringList columns{"Match", "Minutes", "BC", "MBA", "V", "D", "DP", "DF", "BCF", "BL", "Tirs", "PCT"};
    return columns;
}

qint64 CardProjection(double value, double games)
{
    // A club that has played no game yet projects nothing rather than dividing by zero.
    if (games <= 0.0)
        return 0;
    // 10 goals in 20 games give 10 / 20 * 82 = 41.
    return static_cast<qint64>(std::nearbyint(value / games * 82.0));
}

bool CardProjectsOnClubGames(const QString& equipe)
{
    return equipe != QLatin1String("FA") && !equipe.startsWith(QLatin1String("Pros"));
}

QString GoalieAverageText(double mba) { return FormatNumber(mba, QStringLiteral("0.00")); }

namespace {

QString shownGoalieValue(const QString& column, const Value& v)
{
    if (column == QLatin1String("MBA"))
        return GoalieAverageText(v.toDouble());
    if (column == QLatin1String("PCT"))
        return SavePercentText(v.toDouble());
    return v.toString();
}

}  // namespace

QStringList CardStatsRow(const Recordset& row, CardKind kind, int period, int currentRound)
{
    const bool goalie = kind == CardKind::Goalie;
    const QStringList& columns = goalie ? GoalieStatColumns() : SkaterStatColumns();
    QStringList shown;
    if (period >= 0 && period < ProjectionPeriod) {
        const QString prefix = CardPeriodPrefix(period);
        for (const QString& column : columns) {
            const Value v = row[prefix + column];
            shown << (goalie ? shownGoalieValue(column, v) : v.toString());
        }
        return shown;
    }
    // An index that is neither a stored period nor the projection gives an empty list.
    if (period != ProjectionPeriod)
        return shown;
    const QString equipe = row[QStringLiteral("Equipe")].toString();
    // Without a club to look up, round 28 counts as 20 games. Round 8 or earlier gives 0 or less,
    // which CardProjection turns into 0.
    double games = currentRound - 8;
    if (CardProjectsOnClubGames(equipe)) {
        // The lookup uses the second slot so that a row on the main slot stays current; the loop
        // below still reads from it.
        OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {equipe});
        Run.SecondRecordset.MoveFirst();
        // A club missing from tblTeam counts as 0 games, so its projected columns show 0.
        games = Run.SecondRecordset.HasCurrent() ? Run.SecondRecordset[QStringLiteral("Match")].toDouble() : 0.0;
    }
    for (const QString& column : columns) {
        const Value v = row[QStringLiteral("Cur") + column];
        // The averages stay as they are: a projected average means nothing.
        if (goalie && (column == QLatin1String("MBA") || column == QLatin1String("PCT")))
            shown << shownGoalieValue(column, v);
        else
            shown << QString::number(CardProjection(v.toDouble(), games));
    }
    return shown;
}
