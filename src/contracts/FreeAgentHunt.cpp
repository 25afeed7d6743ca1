/*
 * Supplies the free-agent hunt with its list queries, its display lines and its changes to a
 * club's offers. A filter number is a position in HuntFilterItems and also an index into
 * kHuntPositions, so the query builders depend on both lists keeping the same order. The line
 * builders read the rows those queries return, and must be told the same goalie and career
 * choices. Offers live in tblFreeAgentsOffers, ranked by Priority within a club; withdrawing and
 * swapping rewrite those ranks inside a transaction.
 */
#include "contracts/FreeAgentHunt.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "data/StatsQuery.h"

#include <algorithm>
#include <utility>

namespace {

// Entries 0 and 1 are null because "Non-Gardiens" and "Gardiens" are not a single skater position.
// Code that indexes this list has to keep to 2 through 5.
const char* const kHuntPositions[] = {nullptr, nullptr, "C", "RW", "LW", "D"};

// The result has no current row when the club holds no offer at that rank, so callers test
// HasCurrent() before they edit or delete.
Recordset huntOfferAt(const QString& team, int priority)
{
    return LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = ? AND Priority = ?"), {team, priority});
}

}  // namespace

// The order is a contract: the index of an item is the filter number the query builders expect,
// for example 3 for "Ailiers droits" and "RW".
QStringList HuntFilterItems()
{
    return {QStringLiteral("Non-Gardiens"),   QStringLiteral("Gardiens"),        QStringLiteral("Centres"),
            QStringLiteral("Ailiers droits"), QStringLiteral("Ailiers gauches"), QStringLiteral("Défenseurs")};
}

// Assembles the statement from fixed pieces only, so it has no parameters to bind. Filter 3, last
// season and the Third header give: Select * From tblJoueurs Where Equipe ='FA' And Position ='RW'
// Order By LastPasses Desc.
QString HuntFreeAgentQuery(int filter, bool career, HuntHeader header)
{
    const bool goalies = filter == 1;
    QString sql = goalies ? QStringLiteral("Select * From tblGardiens Where Equipe ='FA'")
                          : QStringLiteral("Select * From tblJoueurs Where Equipe ='FA'");
    // The range check keeps the null entries out of the lookup. Filter 0 adds no condition and
    // lists every skater.
    if (filter >= 2 && filter <= 5)
        sql += QStringLiteral(" And Position ='%1'").arg(QLatin1String(kHuntPositions[filter]));
    // The figures exist in two sets of columns that differ by prefix, such as CarMatch and
    // LastMatch. HuntFreeAgentLine uses the same prefixes.
    const QString p = career ? QStringLiteral("Car") : QStringLiteral("Last");
    QString order;
    switch (header) {
    case HuntHeader::Nom: order = QStringLiteral("Nom"); break;
    // Under any filter but 0 the list holds a single position, so sorting by it would order
    // nothing and the name is used.
    case HuntHeader::Pos: order = filter == 0 ? QStringLiteral("Position") : QStringLiteral("Nom"); break;
    case HuntHeader::Match: order = p + QStringLiteral("Match Desc"); break;
    case HuntHeader::Second: order = p + (goalies ? QStringLiteral("V Desc") : QStringLiteral("Buts Desc")); break;
    case HuntHeader::Third: order = p + (goalies ? QStringLiteral("D Desc") : QStringLiteral("Passes Desc")); break;
    // MBA is the one figure sorted ascending; the others put the highest value first.
    case HuntHeader::Fourth: order = p + (goalies ? QStringLiteral("MBA") : QStringLiteral("Points Desc")); break;
    }
    return sql + QStringLiteral(" Order By ") + order;
}

// Produces six tab-separated columns for skaters and goalies alike. The goalies flag has to match
// the table the row came from, since it decides which columns are read.
QString HuntFreeAgentLine(const Recordset& row, bool goalies, bool career)
{
    const QString p = career ? QStringLiteral("Car") : QStringLiteral("Last");
    auto f = [&](const char* field) { return PlainFigure(row[p + QLatin1String(field)]); };
    QStringList cols{row[QStringLiteral("Nom")].toString()};
    if (goalies)
        cols << QStringLiteral("G") << f("Match") << f("V") << f("D")
             << QString::number(row[p + QStringLiteral("MBA")].toDouble(), 'f', 2);
    else
        cols << row[QStringLiteral("Position")].toString() << f("Match") << f("Buts") << f("Passes") << f("Points");
    return cols.join(QLatin1Char('\t'));
}

// The number of placeholders depends on club: none when it is empty, which lists all clubs, and
// one otherwise, which the caller must bind to the club.
QString HuntSigningQuery(const QString& club, int filter, SigningHeader header)
{
    QString condition;
    switch (filter) {
    case 0: condition = QStringLiteral("Position <>'G'"); break;
    case 1: condition = QStringLiteral("Position ='G'"); break;
    // An index outside 2 to 5 is pulled to the nearest end, so 9 reads "D" and never runs past the
    // list.
    default: condition = QStringLiteral("Position ='%1'").arg(QLatin1String(kHuntPositions[std::clamp(filter, 2, 5)]));
    }
    const QString order = header == SigningHeader::Nom   ? QStringLiteral(" Order By Nom")
                          : header == SigningHeader::Pos ? QStringLiteral(" Order By Position, Nom")
                                                         : QStringLiteral(" Order By Salaire Desc");
    if (club.isEmpty())
        return QStringLiteral("Select * From tblFASignings Where ") + condition + order;
    return QStringLiteral("Select * From tblFASignings Where Equipe = ? And ") + condition + order;
}

// The singular covers 1 and anything lower, as only values above 1 take "ans".
QString HuntSigningLine(const Recordset& row)
{
    const int years = row[QStringLiteral("AnneeCont")].toInt();
    return row[QStringLiteral("Nom")].toString() + QLatin1Char('\t') + row[QStringLiteral("Position")].toString()
           + QLatin1Char('\t') + FormatNumber(row[QStringLiteral("Salaire")].toDouble(), QStringLiteral("##,000,000"))
           + QStringLiteral("$ pour ") + QString::number(years)
           + (years > 1 ? QStringLiteral(" ans") : QStringLiteral(" an"));
}

// Turns up to 5 are shown as they are, so 3 gives "Tour 3 de 5"; from 6 on the hunt is reported as
// complete.
QString HuntCaption(int turn)
{
    if (turn > 5)
        return QStringLiteral("Chasse aux joueurs autonomes : Complétée");
    return QStringLiteral("Chasse aux joueurs autonomes : Tour ") + QString::number(turn) + QStringLiteral(" de 5");
}

// Walks a table of minimum ratings from the top and returns the text of the first one reached.
// Limits are inclusive: a goalie of 80 gets the 80 text, one of 79 drops to 70. The position
// matters only for skaters.
QString FreeAgentObjectives(const QString& position, double overall, bool goalie)
{
    if (goalie) {
        static const std::pair<int, const char*> bands[] = {
            {85, "Être le 1er gardien de votre organisation et garder au moins 70 parties. Être le mieux payé de votre "
                 "organisation"},
            {80, "Être le 1er gardien de votre organisation et garder au moins 65 parties.Être parmi les trois mieux "
                 "payés de votre organisation"},
            {70, "Être le 1er gardien de votre organisation et garder au moins 60 parties.Être parmi les cinq mieux "
                 "payés de votre organisation"},
            {65, "Être le 1er gardien de votre organisation et garder au moins 60 parties."},
            {60, "Garder entre 40 et 45 parties avec votre organisation."},
            {55, "Garder entre 30 et 35 parties avec votre organisation."},
            {50, "Être officiellement désigné comme le 2e gardien de votre organisation."},
            {45, "Aimerait obtenir la chance de prouver sa valeur au moins une dizaine de matchs avec le grand club."},
            {40, "Est prêt à être le gardien numéro 1 de votre club ferme."},
            {35, "Aimerait voir passablement d'action avec votre club ferme."},
        };
        for (const auto& [threshold, text] : bands)
            if (overall >= threshold)
                return QString::fromUtf8(text);
        return QStringLiteral("Aucun objectif à part signer un contrat.");
    }
    const bool defence = position == QLatin1String("D");
    // One limit with its two wordings. A null forward text means the wording depends on the exact
    // position and is chosen in the loop.
    struct Band {
        int threshold;
        const char* forward;
        const char* defenceman;
    };
    // Must stay in descending order, because the first limit reached wins. A skater of 58 skips 80
    // through 60 and stops at 57.
    static const Band bands[] = {
        {80, "1er trio, 1ère unité avantage et désavantage numérique. Être le plus haut salarié de votre équipe.",
         "1ère unité défensive, 1ère unité avantage et désavantage numérique. Être le plus haut salarié de votre "
         "équipe."},
        {75, "1er trio, 1ère unité avantage et désavantage numérique. Être parmi les trois plus hauts salariés de votre "
             "équipe.",
         "1ère unité défensive, 1ère unité avantage et désavantage numérique. Être parmi les trois plus hauts salariés "
         "de votre équipe."},
        {70, "1er trio, 1ère unité avantage et désavantage numérique. Être parmi les cinq plus hauts salariés de votre "
             "équipe.",
         "1ère unité défensive, 1ère unité avantage et désavantage numérique. Être parmi les cinq plus hauts salariés "
         "de votre équipe."},
        {65, nullptr, "Être défenseur sur la première paire et sur la première unité en avantage numérique."},
        {60, "Évoluer sur le premier trio. Les unités spéciales ont peu d'importance.",
         "Évoluer sur la 1ère paire de défenseur. Les unités spéciales ont peu d'importance."},
        {57, "Évoluer sur le 2e trio avec beaucoup de temps de glace sur les avantages numériques.",
         "Évoluer sur la 2e paire de défenseur avec beaucoup de temps de glace sur les avantages numériques."},
        {55, "Évoluer sur le 2e trio. Les unités spéciales ont peu d'importance.",
         "Évoluer sur la 2e paire de défenseur. Les unités spéciales ont peu d'importance."},
        {53, "Évoluer sur le 3e trio. Aimerait tuer des punitions et jouer un peu sur l'avantage numérique.",
         "Évoluer sur la 2e ou 3e paire. Aimerait tuer des punitions et jouer un peu sur l'avantage numérique."},
        {50, "Évoluer sur le 3e trio. Aimerait tuer des punitions.",
         "Évoluer sur la 2e ou 3e paire. Aimerait tuer des punitions."},
        {47, "Évoluer sur le 3e trio. Aimerait avoir un poste garanti.",
         "Évoluer sur la 2e ou 3e paire. Aimerait avoir un poste garanti."},
        {44, "Évoluer sur le 4e trio. Aimerait disputé au moins 70 parties.",
         "Évoluer sur la 3e paire. Aimerait disputé au moins 70 parties."},
        {40, "Aimerait obtenir une place dans le grand club, peu importe l'utilisation que vous comptez en faire.",
         "Aimerait obtenir une place dans le grand club, peu importe l'utilisation que vous comptez en faire."},
        {35, "Est prêt à se rapporter à votre filiale des ligues mineures mais aimerait obtenir une vraie chance en "
             "haut.",
         "Est prêt à se rapporter à votre filiale des ligues mineures mais aimerait obtenir une vraie chance en "
         "haut."},
    };
    for (const Band& b : bands) {
        if (overall < b.threshold)
            continue;
        // Defencemen return before the null check, so every band needs a defenceman text.
        if (defence)
            return QString::fromUtf8(b.defenceman);
        if (b.forward)
            return QString::fromUtf8(b.forward);
        // The 65 band names the forward's own position.
        if (position == QLatin1String("LW"))
            return QStringLiteral(
                "Être ailier gauche sur le premier trio et sur la première unité en avantage numérique.");
        if (position == QLatin1String("RW"))
            return QStringLiteral(
                "Être ailier droit sur le premier trio et sur la première unité en avantage numérique.");
        // Any position other than "D", "LW" or "RW" ends here and is treated as a centre.
        return QStringLiteral("Être centre du premier trio et de la première unité en avantage numérique.");
    }
    return QStringLiteral("Aucun objectif à part signer un contrat.");
}

// Adds one entry per offer row, in club order, without removing repeats. A player with no offers
// gets "Aucune équipe" instead of an empty text.
QString CourtingClubs(const QString& nom)
{
    QStringList clubs;
    for (Recordset rs = LeagueConnection()->Query(
             QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Nom = ? ORDER BY Equipe"), {nom});
         rs.HasCurrent(); rs.MoveNext())
        clubs << rs[QStringLiteral("Equipe")].toString();
    return clubs.isEmpty() ? QStringLiteral("Aucune équipe") : clubs.join(QStringLiteral(", "));
}

QString OfferText(double salaire, int annees)
{
    return FormatNumber(salaire, QStringLiteral("##,000,000"))
           + (annees == 1 ? QStringLiteral("$ pendant 1 an") : QStringLiteral("$ pendant %1 ans").arg(annees));
}

// The result has three places whatever the club holds; those without an offer stay as
// default-constructed slots.
std::vector<OfferSlot> OfferSlots(const QString& team)
{
    std::vector<OfferSlot> places(3);
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = ? ORDER BY Priority"), {team});
    // Places are filled by order and not by the Priority value, so a lone offer ranked 2 appears
    // in the first place. Rows beyond the third are ignored.
    for (size_t i = 0; i < places.size() && rs.HasCurrent(); ++i, rs.MoveNext()) {
        OfferSlot& s = places[i];
        s.nom = rs[QStringLiteral("Nom")].toString();
        s.name = s.nom + QStringLiteral(", ") + rs[QStringLiteral("Position")].toString();
        s.offer = OfferText(rs[QStringLiteral("Salaire")].toDouble(), rs[QStringLiteral("AnneeCont")].toInt());
        s.portrait = PortraitFallback(s.nom);
    }
    return places;
}

// Deletes the offer at rank k, then renumbers the rest from 1 to close the gap. With ranks 1, 2, 3
// and k = 2, the remaining 1 and 3 become 1 and 2.
void WithdrawOffer(const QString& team, int k)
{
    LeagueTransaction tx;
    Recordset gone = huntOfferAt(team, k);
    if (gone.HasCurrent())
        gone.Delete();
    // Read after the deletion, so the withdrawn offer takes no number in the new count.
    Recordset rest = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = ? ORDER BY Priority"), {team});
    for (int p = 1; rest.HasCurrent(); rest.MoveNext(), ++p) {
        rest.Edit();
        rest.Set(QStringLiteral("Priority"), p);
        rest.Update();
    }
    tx.Commit();
}

// Exchanges the offers at ranks k and k + 1. If only one of them exists, it simply moves to the
// other rank.
void SwapOffers(const QString& team, int k)
{
    LeagueTransaction tx;
    // Offers are found by rank, so two must not share one halfway through. Rank 1000 parks the
    // first offer: for k = 1 the moves are 1 to 1000, 2 to 1, then 1000 to 2. The order of the
    // steps matters, and 1000 must stay outside the ranks in use.
    const std::pair<int, int> steps[] = {{k, 1000}, {k + 1, k}, {1000, k + 1}};
    for (const auto& [from, to] : steps) {
        Recordset rs = huntOfferAt(team, from);
        if (!rs.HasCurrent())
            continue;
        rs.Edit();
        rs.Set(QStringLiteral("Priority"), to);
        rs.Update();
    }
    tx.Commit();
}
