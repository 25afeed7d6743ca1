/*
 * Brings clubs that are short of healthy players at a position back over a floor, and signs free
 * agents for a club. The moves read their club from Run.TargetTeam instead of taking it as an
 * argument, so a caller sets it first; the fill passes do so for each club they visit. A fill
 * compares counts taken once with the minimum, tries a prospect where allowed, and generates a
 * player when none moved up. Contract years, the asked salary and the candidates also travel
 * through Run, whose main recordset is replaced by each new query on it.
 */
#include "upkeep/RosterMinimums.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"
#include "upkeep/EngineNews.h"
#include "upkeep/PlayerGenerator.h"
#include "platform/Formats.h"
#include "platform/Random.h"

#include <QHash>
#include <array>
#include <optional>

bool ProspectPromoted = false;

namespace {
// Registers the flag's starting value with the launch state; it must match the definition above.
const LaunchReset prospectPromotedAtLaunch([] { ProspectPromoted = false; });
}  // namespace

namespace {

const std::array<const char*, 5> kRosterPositions{"C", "LW", "RW", "D", "G"};

// The healthy players of every club by position, as `Equipe = ? AND Position = ? AND Injury = 0`
// counts them, read once for a pass over the clubs. A club's fill adds players of one position to
// that club alone, and each count is taken before its position is filled, so counts read at the
// pass's start are those read at the moment.
class RosterCounts {
public:
    // Goalies have their own table, so they are counted by club alone. The keys are folded by
    // EngineNoCaseKey here and again in healthy(): if the two sides differed, a lookup would miss
    // and read as 0. Rows that yield no key are left out.
    RosterCounts()
    {
        auto db = LeagueConnection();
        for (const std::vector<Value>& row : QueryRows(*db, QStringLiteral("SELECT Equipe, Position FROM tblJoueurs WHERE Injury = 0"))) {
            const std::optional<QString> club = EngineNoCaseKey(row[0]);
            const std::optional<QString> position = EngineNoCaseKey(row[1]);
            if (club && position)
                ++m_count[{*club, *position}];
        }
        for (const std::vector<Value>& row : QueryRows(*db, QStringLiteral("SELECT Equipe FROM tblGardiens WHERE Injury = 0")))
            if (const std::optional<QString> club = EngineNoCaseKey(row[0]))
                ++m_goalies[*club];
    }

    // A club with no healthy player at a position has no entry, and the hash's default of 0 then
    // makes the fill ask for the full number. The test for "G" is exact, while the other positions
    // match through the folded key.
    int healthy(const QString& club, const QString& position) const
    {
        if (position == QLatin1String("G"))
            return m_goalies.value(EngineNoCaseKey(club));
        return m_count.value({EngineNoCaseKey(club), EngineNoCaseKey(position)});
    }

private:
    QHash<std::pair<QString, QString>, int> m_count;
    QHash<QString, int> m_goalies;
};

// Fills Run.TargetTeam: a short position gets (minimum − count + 1) additions, counted before the first.
void rosterFillClub(const RosterCounts& counts, bool prospectsFirst)
{
    for (const char* p : kRosterPositions) {
        const QString position = QString::fromLatin1(p);
        const int count = counts.healthy(Run.TargetTeam, position);
        const int minimum = RosterMinimum(position);
        if (count >= minimum)
            continue;
        // The loop includes the minimum itself, so a fill aims one above it. With 4 centres
        // counted against a minimum of 6, k runs 4, 5, 6 and makes three additions; with 6 counted
        // the position was skipped.
        for (int k = count; k <= minimum; ++k) {
            if (prospectsFirst) {
                // PromoteBestProspect sets the flag but leaves it alone when it finds nobody, so
                // it is cleared before each try. A stale true would skip GeneratePlayer and lose
                // an addition.
                ProspectPromoted = false;
                PromoteBestProspect(position);
                if (ProspectPromoted)
                    continue;
            }
            GeneratePlayer(position);
        }
    }
}

// With withUser the user's club gets the same prospects-first fill as the others, unlike in
// FillUserRosterGaps. Run.TargetTeam is left on the last club visited.
void rosterFillClubs(bool withUser)
{
    const QString sql = withUser ? QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe")
                                 : QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe");
    // Must follow the choice of the query: only the second text has a placeholder to bind.
    const Params params = withUser ? Params{} : Params{Run.UserTeam};
    LeagueTransaction tx;
    // The clubs are held in a local list because the fills reuse Run.MainRecordset while the loop
    // is still walking.
    const std::vector<std::vector<Value>> clubs = QueryRows(*LeagueConnection(), sql, params);
    const RosterCounts counts;
    for (const std::vector<Value>& club : clubs) {
        Run.TargetTeam = club[0].toString();
        rosterFillClub(counts, true);
    }
}

// Leaves the best candidate as the current row of Run.MainRecordset. The club may be one that
// stands for a pool: "FA" for free agents, or "Prospect " followed by a club's name for its
// prospects.
void rosterOpenCandidates(const QString& position, const QString& equipe)
{
    if (position == QLatin1String("G"))
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY QualMit DESC"), {equipe});
    else
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Position = ? AND Equipe = ? ORDER BY Vitesse DESC"),
                        {position, equipe});
}

}  // namespace

// The comparison is exact and any text other than "D" or "G" gets 6, so a misspelt position passes
// as a forward's.
int RosterMinimum(const QString& position)
{
    if (position == QLatin1String("D"))
        return 8;
    if (position == QLatin1String("G"))
        return 4;
    return 6;
}

// Another name for the same pass, which leaves out the user's club.
void FillComputerRosters() { FillCpuRosterMinimums(); }
void FillCpuRosterMinimums() { rosterFillClubs(false); }
void FillAllRosterMinimums() { rosterFillClubs(true); }

void FillUserRosterGaps()
{
    LeagueTransaction tx;
    Run.TargetTeam = Run.UserTeam;
    rosterFillClub(RosterCounts(), false);
}

// Returns with nothing changed, the flag included, when the club has no prospect at the position.
// Otherwise he changes club by having his Equipe rewritten in place.
void PromoteBestProspect(const QString& position)
{
    const QString equipe = QStringLiteral("Prospect ") + Run.TargetTeam;
    rosterOpenCandidates(position, equipe);
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    ProspectPromoted = true;
    const QString nom = Run.MainRecordset[QStringLiteral("Nom")].toString();
    Run.ContractYears = ContractYearsByAge(Run.MainRecordset[QStringLiteral("Age")].toInt(),
                                           Run.MainRecordset[QStringLiteral("Experience")].toInt());
    ComputeSalaryDemand(nom);
    // The same query is opened again so that the edit falls on a freshly opened row. It relies on
    // the prospect whose name and age were used above still coming first.
    rosterOpenCandidates(position, equipe);
    Recordset& first = Run.MainRecordset;
    first.Edit();
    first.Set(QStringLiteral("Equipe"), Run.TargetTeam);
    first.Set(QStringLiteral("Salaire"), Run.AskedSalary);
    first.Set(QStringLiteral("AnneeCont"), Run.ContractYears);
    first.Set(QStringLiteral("ProspectTime"), 0);
    first.Update();
}

void SignBestFreeAgent(const QString& position)
{
    const bool goalie = position == QLatin1String("G");
    rosterOpenCandidates(position, QStringLiteral("FA"));
    // With nobody to sign, the generated player comes without a story, and no transaction is
    // opened here.
    if (Run.MainRecordset.RecordCount() == 0) {
        GeneratePlayer(position);
        return;
    }
    const QString nom = Run.MainRecordset[QStringLiteral("Nom")].toString();
    Run.ContractYears = ContractYearsByAge(Run.MainRecordset[QStringLiteral("Age")].toInt(),
                                           Run.MainRecordset[QStringLiteral("Experience")].toInt());
    // The signing and its story go together.
    LeagueTransaction tx;
    ComputeSalaryDemand(nom);

    // Goalies are ranked by BenchPos and skaters by LineNormal. A column name cannot be bound as a
    // parameter, so it is put into the text, where %1 stands twice.
    const QString depthField = goalie ? QStringLiteral("BenchPos") : QStringLiteral("LineNormal");
    OpenLeagueQuery(QStringLiteral("SELECT %1 FROM %2 WHERE Equipe = ? AND Injury = 0 ORDER BY %1 DESC")
                        .arg(depthField, goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs")),
                    {Run.TargetTeam});
    // He goes behind the club's last healthy player, whatever that player's position: with 24 as
    // the highest LineNormal he gets 25. A club with no healthy player gives 0.
    const int place = Run.MainRecordset.RecordCount() > 0 ? Run.MainRecordset[depthField].toInt() + 1 : 0;

    rosterOpenCandidates(position, QStringLiteral("FA"));
    // A reference to the main recordset, not a copy: the article below still reads his career
    // figures through it, so no other main query may be opened before the text is built.
    Recordset& signed_ = Run.MainRecordset;
    signed_.Edit();
    signed_.Set(QStringLiteral("Equipe"), Run.TargetTeam);
    signed_.Set(depthField, place);
    signed_.Set(QStringLiteral("Salaire"), Run.AskedSalary);
    signed_.Set(QStringLiteral("AnneeCont"), Run.ContractYears);
    signed_.Update();

    const QString club = Run.TargetTeam;
    const QString salary = FormatCurrency(double(Run.AskedSalary));
    // One roll picks among three headlines, so it is kept in a variable: 20 gives the contract's
    // length, 50 the salary, 80 the plain announcement.
    const int r = PercentRoll();
    QString headline;
    if (r < 33)
        headline = club + QStringLiteral(" signe ") + nom + QStringLiteral(" pour ") + QString::number(Run.ContractYears) + QStringLiteral(" ans.");
    else if (r < 67)
        headline = salary + QStringLiteral(" par année pour ") + nom + QStringLiteral(".");
    else
        headline = club + QStringLiteral(" signe un agent libre...");
    QString article = club + QStringLiteral(" a fait signer un contrat à l'agent libre ") + nom + QStringLiteral(". Il recevra ") + salary;
    if (goalie)
        article += QStringLiteral(". En carrière, ce gardien a enregistré ") + signed_[QStringLiteral("CarV")].toString() +
                   QStringLiteral(" victoires en ") + signed_[QStringLiteral("CarMatch")].toString() +
                   QStringLiteral(" parties, présentant une moyenne de buts accordés de ") +
                   FormatNumber(signed_[QStringLiteral("CarMBA")].toDouble(), QStringLiteral("0.00")) +
                   QStringLiteral(" et un pourcentage d'arrêt de ") +
                   SavePercentText(signed_[QStringLiteral("CarPCT")].toDouble()) +
                   QStringLiteral(". En espérant qu'il obtiendra beaucoup de succès avec sa nouvelle équipe !");
    else
        article += QStringLiteral(". En carrière, il a réussi ") + signed_[QStringLiteral("CarButs")].toString() +
                   QStringLiteral(" buts et ajouté ") + signed_[QStringLiteral("CarPasses")].toString() +
                   QStringLiteral(" assistances en ") + signed_[QStringLiteral("CarMatch")].toString() +
                   QStringLiteral(" parties. Espérons que cet ajout aidera ") + club + QStringLiteral(".");
    QueueEngineNews(5, headline, article, 7, PlayerPicture(nom));
    tx.Commit();
}
