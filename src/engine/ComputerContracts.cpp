/*
 * Makes the contract moves of the clubs other than Run.UserTeam by editing the skaters in
 * tblJoueurs and the goalies in tblGardiens; a player is released by setting his Equipe to 'FA'.
 * The passes work on Run's shared recordsets, so values needed after another query are copied
 * first. Salaries come from ComputeSalaryDemand, with Run.PlayerName and Run.ContractYears set
 * before the call and Run.AskedSalary read after it. Extensions and the leading skater signings
 * also queue a story, while prospects and roster cuts change rows without one.
 */
#include "engine/ComputerContracts.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "data/TeamRatings.h"
#include "upkeep/EngineNews.h"
#include "platform/Formats.h"
#include "platform/Random.h"

#include <array>

namespace {

// Round(u × span) lowered to `highest`.
int cpuContractRowDraw(float span, int highest)
{
    // With a span of 30 and a highest of 28, a draw of 0.5 gives row 15, and one of 0.97 gives
    // 29.1, rounded to 29 and lowered to 28. The last row collects the lowered draws too, so it
    // comes up more often than the others.
    const int j = CIntRound(double(Rnd() * span));
    return j > highest ? highest : j;
}

QString cpuContractClub(int move)
{
    // `move` counts from the first club by name, so 28 is the twenty-ninth; the list must be long
    // enough for the row asked for.
    OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe"), {Run.UserTeam});
    Run.MainRecordset.Move(move);
    return Run.MainRecordset[QStringLiteral("Equipe")].toString();
}

QStringList cpuContractClubs()
{
    OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe"), {Run.UserTeam});
    QStringList clubs;
    for (int i = 0; i < Run.MainRecordset.RecordCount(); ++i, Run.MainRecordset.MoveNext())
        clubs << Run.MainRecordset[QStringLiteral("Equipe")].toString();
    return clubs;
}

QString cpuContractMoney(double amount) { return FormatNumber(amount, QStringLiteral("##,000,000")); }

// Fills the row only: the caller has called Edit and calls Update afterwards. A signed prospect
// gets 600000 a year for 3 years and has no rights left to count down.
void cpuContractSignProspect(Recordset& row, const QString& club)
{
    row.Set(QStringLiteral("Equipe"), club);
    row.Set(QStringLiteral("Salaire"), 600000);
    row.Set(QStringLiteral("AnneeCont"), 3);
    row.Set(QStringLiteral("ProspectTime"), 0);
}

// The roll must be above this for a prospect in his last season to sign, so a later round means a
// smaller chance: round 2 signs on 31 or more, round 4 on 91 or more. Values outside 1 to 4 share
// 95.
int cpuContractRoundThreshold(int round)
{
    switch (round) {
    case 1: return 0;
    case 2: return 30;
    case 3: return 70;
    case 4: return 90;
    default: return 95;
    }
}

}  // namespace

void ExtendCpuContract()
{
    Randomize();
    if (PercentRoll() > 35)
        return;
    const QString club = cpuContractClub(cpuContractRowDraw(30.0f, 28));
    // Drawn once and used twice: it narrows the search here and picks the story below.
    const bool unrestricted = PercentRoll() > 85;
    // `%1` adds the age condition or nothing, giving "Experience > 3 AND Age > 30" or just
    // "Experience > 3".
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND AnneeCont = 1 AND Experience > 3%1 ORDER BY Overall DESC")
                        .arg(unrestricted ? QStringLiteral(" AND Age > 30") : QString()),
                    {club});
    Recordset& candidates = Run.MainRecordset;
    const int n = candidates.RecordCount();
    if (n == 0)
        return;
    // The list is best first, so the pick is among the top four: a draw of 0.6 gives 1.8, rounded
    // to row 2, the third best. With three candidates or fewer the cursor stays on the best, since
    // row 3 would not exist.
    if (n > 3)
        candidates.Move(CIntRound(double(Rnd() * 3.0f)));
    const QString nom = candidates[QStringLiteral("Nom")].toString();
    const int age = candidates[QStringLiteral("Age")].toInt();
    Run.PlayerName = nom;
    // Under 33 gets 4 years, 33 to 35 gets 3, and 36 or more gets 2.
    Run.ContractYears = age < 33 ? 4 : age < 36 ? 3 : 2;
    // The new contract and its story go together.
    LeagueTransaction tx;
    ComputeSalaryDemand(nom);
    // This replaces the candidate list in the shared recordset; from here `candidates` and `row`
    // are the same object, on this player's row.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
    Recordset& row = Run.MainRecordset;
    row.Edit();
    row.Set(QStringLiteral("Salaire"), Run.AskedSalary);
    row.Set(QStringLiteral("AnneeCont"), Run.ContractYears);
    row.Set(QStringLiteral("Emotion"), 1);
    row.Update();
    const QString salary = cpuContractMoney(row[QStringLiteral("Salaire")].toDouble());
    const QString years = row[QStringLiteral("AnneeCont")].toString();
    if (unrestricted) {
        Run.QueuePriority = QStringLiteral("15");
        QueueEngineNews(5, nom + QStringLiteral(" s'entend avec ") + club + QStringLiteral(" à long terme !"),
                        QStringLiteral("Le DG de ") + club +
                            QStringLiteral(" a réalisé un bon coup et s'est entendu à long terme avec le futur agent libre ") + nom +
                            QStringLiteral(". Ils se sont entendu à long terme sur un contrat qui rapportera au joueur ") + salary +
                            QStringLiteral(" $ par année pendant ") + years + QStringLiteral(" ans. Les deux parties semblaient ravis par l'entente."),
                        15, PlayerPicture(nom));
    } else {
        Run.QueuePriority = QStringLiteral("10");
        QueueEngineNews(5, nom + QStringLiteral(" n'ira pas en arbitrage !"),
                        nom + QStringLiteral(" se dirigeait vers le processus d'arbitrage à la fin de la saison, un exercice peu agréable pour n'importe quel joueur. Et bien, il n'aura pas à vivre ce supplice puisqu'il vient de signer une entente qui lui rapportera ") +
                            salary + QStringLiteral(" $ par année pendant ") + years + QStringLiteral(" ans. On voit que ") + club +
                            QStringLiteral(" ont pris une décision pour le futur de l'équipe."),
                        10, PlayerPicture(nom));
    }
    tx.Commit();
}

void DecideCpuProspects()
{
    Randomize();
    // A pass that fails leaves every prospect's rights as they were.
    LeagueTransaction tx;
    const QStringList clubs = cpuContractClubs();
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        for (const QString& club : clubs) {
            // A club's prospects are kept under the club name with "Prospect " in front, so
            // signing one means writing the bare name.
            OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Equipe = ?").arg(QLatin1String(table)),
                            {QStringLiteral("Prospect ") + club});
            Recordset& rows = Run.MainRecordset;
            // Signed and released rows no longer match the query, yet the loop counts on the
            // opened set keeping its rows until it ends.
            for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext()) {
                rows.Edit();
                const int rights = rows[QStringLiteral("ProspectTime")].toInt();
                // Overall is tested first, so a prospect of 60 or more signs whatever rights he
                // has left, without a roll.
                if (rows[QStringLiteral("Overall")].toInt() >= 60) {
                    cpuContractSignProspect(rows, club);
                } else if (rights == 1) {
                    if (PercentRoll() > cpuContractRoundThreshold(rows[QStringLiteral("RondeRep")].toInt())) {
                        cpuContractSignProspect(rows, club);
                    } else {
                        rows.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
                        rows.Set(QStringLiteral("ProspectTime"), 0);
                    }
                } else {
                    rows.Set(QStringLiteral("ProspectTime"), rights - 1);
                }
                rows.Update();
            }
        }
    }
}

void SignFreeAgentsCpu()
{
    Randomize();
    OpenLeagueQuery(QStringLiteral("SELECT MaxPlafond FROM tblSettings"));
    // A fifth of the settings' ceiling: 50000000 gives 10000000, and no settings row gives 0.
    Run.SalaryCeiling = float(0.2 * (Run.MainRecordset.RecordCount() > 0 ? Run.MainRecordset[QStringLiteral("MaxPlafond")].toDouble() : 0.0));

    // Each signing writes the player, the signings list and a story: the pass is whole.
    LeagueTransaction tx;
    for (const bool goalies : {false, true}) {
        const QString table = goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
        const QString pool = QStringLiteral("SELECT * FROM %1 WHERE Equipe = 'FA' AND Overall > 55 ORDER BY Overall DESC").arg(table);
        OpenLeagueQuery(pool);
        const int n = Run.MainRecordset.RecordCount();
        for (int s = 0; s < n; ++s) {
            // Opened again on each pass because the queries below replace the recordset, and
            // because the last player signed is no longer 'FA': the first row is then the best one
            // left.
            OpenLeagueQuery(pool);
            if (Run.MainRecordset.RecordCount() == 0)
                break;
            const QString nom = Run.MainRecordset[QStringLiteral("Nom")].toString();
            const int age = Run.MainRecordset[QStringLiteral("Age")].toInt();
            const int experience = Run.MainRecordset[QStringLiteral("Experience")].toInt();
            Run.PlayerName = nom;
            QString club;
            if (goalies) {
                // Run again before each goalie's choice, since the previous signing changed a
                // club's goalies and the order by GoaliesRank must follow.
                RateTeamGoalies();
                OpenLeagueQuery(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY GoaliesRank DESC"), {Run.UserTeam});
                club = Run.MainRecordset[QStringLiteral("Equipe")].toString();
            } else {
                // A span of 28 cannot round above 28, so this draw needs no lowering, unlike the
                // one for extensions.
                club = cpuContractClub(CIntRound(double(Rnd() * 28.0f)));
            }
            Run.ContractYears = ContractYearsByAge(age, experience);
            ComputeSalaryDemand(nom);
            OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(table), {nom});
            Recordset& row = Run.MainRecordset;
            row.Edit();
            row.Set(QStringLiteral("Equipe"), club);
            row.Set(QStringLiteral("Salaire"), Run.AskedSalary);
            row.Set(QStringLiteral("AnneeCont"), Run.ContractYears);
            row.Update();
            LeagueConnection()->Exec(
                QStringLiteral("INSERT INTO tblFASignings (Nom, Equipe, Position, Age, Salaire, AnneeCont, Overall) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {nom, club, goalies ? Value(QStringLiteral("G")) : row[QStringLiteral("Position")], row[QStringLiteral("Age")],
                 row[QStringLiteral("Salaire")], row[QStringLiteral("AnneeCont")], row[QStringLiteral("Overall")]});
            // `s` counts from 0, so the first three skaters, the best by Overall, go on to a story
            // each; the goalies and the other skaters are signed without one.
            if (goalies || s >= 3)
                continue;
            const QString salary = FormatCurrency(double(Run.AskedSalary));
            const QString career = row[QStringLiteral("CarButs")].toString() + QStringLiteral(" buts et ajouté ") +
                                   row[QStringLiteral("CarPasses")].toString() + QStringLiteral(" assistances pour un total de ") +
                                   row[QStringLiteral("CarPoints")].toString() + QStringLiteral(" points, ainsi que ") +
                                   row[QStringLiteral("CarPIM")].toString();
            if (s == 0)
                QueueEngineNews(5, nom + QStringLiteral(" signe avec ") + club + QStringLiteral("."),
                                QStringLiteral("Voilà, c'est officiel ! ") + nom +
                                    QStringLiteral(" a pris sa décision et a signé un contrat qui lui rapportera ") + salary +
                                    QStringLiteral(" par année. En carrière, ce joueur a enregistré ") + career +
                                    QStringLiteral(" minutes de pénalité. Nous lui souhaitons bonne chance avec sa nouvelle équipe !"),
                                15, PlayerPicture(nom));
            else if (s == 1)
                QueueEngineNews(5, nom + QStringLiteral(" choisit ") + club + QStringLiteral("."),
                                nom + QStringLiteral(" a arrêté son choix. Il est maintenant prêt à relever ce nouveau défi avec sa nouvelle formation. Il a signé une entente qui lui rapportera ") +
                                    salary + QStringLiteral(" annuellement. En carrière, ce joueur a enregistré ") + career +
                                    QStringLiteral(" minutes de pénalité. En espérant que ce changement de formation lui sera salutaire."),
                                12, PlayerPicture(nom));
            else
                QueueEngineNews(5, nom + QStringLiteral(" s'alignera avec ") + club + QStringLiteral("."),
                                QStringLiteral("Un autre agent libre de choix a signé. ") + nom +
                                    QStringLiteral(" n'a pas lésiné longtemps et a signé un contrat qui lui vaudra ") + salary +
                                    QStringLiteral(" par année. En carrière, ce joueur a enregistré ") + career +
                                    QStringLiteral(" minutes de pénalité. Un ajout interessant pour ") + club + QStringLiteral("."),
                                11, PlayerPicture(nom));
        }
    }
}

void TrimCpuRosters()
{
    struct Keep {
        const char* position;
        int keep;
    };
    static const std::array<Keep, 5> keeps{{{"C", 7}, {"RW", 7}, {"LW", 7}, {"D", 13}, {"G", 6}}};
    LeagueTransaction tx;
    // The clubs stay in the second recordset, because the players' query reuses the main one for
    // each position.
    OpenLeagueQuery2(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ? ORDER BY Equipe"), {Run.UserTeam});
    Recordset& clubs = Run.SecondRecordset;
    for (int c = 0; c < clubs.RecordCount(); ++c, clubs.MoveNext()) {
        const QString club = clubs[QStringLiteral("Equipe")].toString();
        for (const Keep& k : keeps) {
            const bool goalie = QLatin1String(k.position) == QLatin1String("G");
            if (goalie)
                OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY OverallTrade DESC"), {club});
            else
                OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND Position = ? ORDER BY OverallTrade DESC"),
                                {club, QString::fromLatin1(k.position)});
            Recordset& rows = Run.MainRecordset;
            for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext()) {
                // Rows run from the best trade value down and `i` starts at 0: with 9 centres and
                // a keep of 7, rows 7 and 8 are released.
                if (i < k.keep)
                    continue;
                rows.Edit();
                rows.Set(QStringLiteral("Salaire"), 0);
                rows.Set(QStringLiteral("AnneeCont"), 0);
                rows.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
                rows.Set(QStringLiteral("TradeAvail"), false);
                rows.Set(QStringLiteral("Ballot"), false);
                // A skater has four line places and a goalie one BenchPos; they are cleared so
                // that a released player keeps no place in his old club's lineup.
                if (goalie) {
                    rows.Set(QStringLiteral("BenchPos"), 0);
                } else {
                    for (const char* f : {"LineNormal", "LinePP", "LineSH", "LineF"})
                        rows.Set(QString::fromLatin1(f), 0);
                }
                rows.Update();
            }
        }
    }
    // Runs after the releases to take in the players just cut, and covers the free agents who were
    // already in the pool as well. Both conditions must hold, so a drafted player stays even
    // without a point.
    LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblJoueurs WHERE Equipe = 'FA' AND RondeRep = 0 AND CarPoints = 0"));
    LeagueConnection()->Exec(QStringLiteral("DELETE FROM tblGardiens WHERE Equipe = 'FA' AND RondeRep = 0 AND CarV = 0"));
}
