/*
 * Reads the weekly and monthly player honours and describes a chosen player from the current
 * tables. A period and a category number travel together: HonourCategories gives the choices for a
 * period, and Honours turns the same pair into a query, or into an empty list when the pair is not
 * offered. The name from a row then goes to DescribeHonouree, which tries the skaters before the
 * goalies.
 */
#include "cards/WeeklyHonours.h"

#include "cards/AnalysisCommon.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "platform/Formats.h"
#include "platform/Recordset.h"

namespace {

Recordset weeklyHonoursQuery(const QString& sql, const Params& params = {})
{
    return LeagueConnection()->Query(sql, params);
}

QString weeklyHonoursN(const Recordset& rs, const char* field) { return NumberText(rs[QString::fromLatin1(field)]); }

QString identity(const Recordset& rs, const QString& nom)
{
    return nom + QStringLiteral(", évolue présentement avec ") + rs["Equipe"].toString() + QStringLiteral(".");
}

// Serves skaters and goalies alike, so both tables must keep the Salaire and AnneeCont columns.
QString contract(const Recordset& rs)
{
    return QStringLiteral("Salaire : ") + FormatNumber(rs["Salaire"].toDouble(), QStringLiteral("##,000,000"))
           + QStringLiteral("$ pour ") + weeklyHonoursN(rs, "AnneeCont") + QStringLiteral(" ans.");
}

}  // namespace

const QStringList& HonourPeriods()
{
    // These captions are also the values Honours compares with the Type column, so rewording one
    // would empty its lists.
    static const QStringList periods{QStringLiteral("Mois"), QStringLiteral("Semaine")};
    return periods;
}

QStringList HonourCategories(int period)
{
    QStringList c{QStringLiteral("Offensif"), QStringLiteral("Défensif")};
    // Added last, so that 0 and 1 mean the same category in both periods.
    if (period == 0)
        c << QStringLiteral("Recrue");
    return c;
}

std::vector<Honour> Honours(int period, int category)
{
    std::vector<Honour> honours;
    // The limit depends on the period: category 2 passes for the month, which has three entries,
    // but not for the week, where 2 >= 2. The period is tested first, and it is fit to index
    // HonourPeriods afterwards.
    if (period < 0 || period > 1 || category < 0 || category >= HonourCategories(period).size())
        return honours;
    Recordset rs;
    // The monthly rookie has a Type of its own and is found without a Description. In both queries
    // the order rests on NoAuto, since Mois is text and would sort by spelling.
    if (period == 0 && category == 2) {
        rs = weeklyHonoursQuery(QStringLiteral("Select Annee, Mois, Nom From tblJoueurSemMois Where Type = 'MoisRecrue' "
                                  "Order By NoAuto Desc"));
    } else {
        // The stored descriptions carry no accent.
        rs = weeklyHonoursQuery(QStringLiteral("Select Annee, Mois, Nom From tblJoueurSemMois Where Type = ? And Description = ? "
                                  "Order By NoAuto Desc"),
                   {HonourPeriods()[period], category == 0 ? QStringLiteral("Offensif") : QStringLiteral("Defensif")});
    }
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        honours.push_back({rs["Annee"].toInt(), rs["Mois"].toString(), rs["Nom"].toString()});
    return honours;
}

QStringList HonourLines(const std::vector<Honour>& honours)
{
    QStringList lines;
    for (const Honour& h : honours)
        lines << QString::number(h.annee) + QLatin1Char('\t') + h.mois + QLatin1Char('\t') + h.nom;
    return lines;
}

HonoureeView DescribeHonouree(const QString& nom)
{
    HonoureeView v;
    const Recordset skater = weeklyHonoursQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    // A skater's row settles the matter and tblGardiens is not asked. The two branches differ only
    // in the third line: goals and assists here, wins and losses for a goalie.
    if (skater.RecordCount() > 0) {
        v.portrait = PortraitFallback(nom);
        v.label1 = identity(skater, nom);
        v.label2 = contract(skater);
        v.label3 = weeklyHonoursN(skater, "CurButs") + QStringLiteral(" buts, ") + weeklyHonoursN(skater, "CurPasses")
                   + QStringLiteral(" assistances pour un total de ") + weeklyHonoursN(skater, "CurPoints")
                   + QStringLiteral(" points en ") + weeklyHonoursN(skater, "CurMatch") + QStringLiteral(" parties.");
        return v;
    }
    const Recordset goalie = weeklyHonoursQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    if (goalie.RecordCount() > 0) {
        v.portrait = PortraitFallback(nom);
        v.label1 = identity(goalie, nom);
        v.label2 = contract(goalie);
        v.label3 = weeklyHonoursN(goalie, "CurV") + QStringLiteral(" victoires, ") + weeklyHonoursN(goalie, "CurD")
                   + QStringLiteral(" défaites cette saison avec une MBA de ")
                   + FormatNumber(goalie["CurMBA"].toDouble(), QStringLiteral("0.00"))
                   + QStringLiteral(" et un pourcentage d'arrêt de ") + SavePercentText(goalie["CurPCT"].toDouble())
                   + QStringLiteral(".");
        return v;
    }
    // Somebody no longer in the league: the generic picture of his initial, and no lines.
    v.portrait = LetterPortraitPath(nom);
    v.label1 = v.label2 = v.label3 = QStringLiteral(" ");
    return v;
}
