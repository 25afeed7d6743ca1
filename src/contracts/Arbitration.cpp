/*
 * Settles a player's one-year salary by a judge's ruling. PrepareArbitrationDemand must come
 * first, as it leaves the demand in Run.AskedSalary, which DescribeArbitration then shows.
 * JudgeArbitration weighs the offer against that demand with the score from ArbitrationScore,
 * GrantedSalary turns the outcome into an amount, and ApplyArbitrationRuling stores it for the
 * player named by Run.PlayerName.
 */
#include "contracts/Arbitration.h"

#include "contracts/ContractTalk.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/DbError.h"
#include "platform/Formats.h"
#include "platform/Random.h"

namespace {

// Looks up the table that holds the player and throws if neither does. `tableFound` is for callers
// that must tell goalies from skaters.
Recordset playerRow(const QString& nom, QString* tableFound = nullptr)
{
    const std::optional<QString> table = PlayerTable(nom);
    if (!table)
        throw DbError(QStringLiteral("Joueur introuvable : ") + nom);
    if (tableFound)
        *tableFound = *table;
    return LeagueConnection()->Query(QStringLiteral("SELECT * FROM \"%1\" WHERE Nom = ?").arg(*table), {nom});
}

// The table is tested first, so a goalie's Position is never consulted. Any skater's position
// other than C, LW or RW reads as a defenceman.
QString positionWord(const QString& table, const QString& position)
{
    if (table == QLatin1String("tblGardiens"))
        return QStringLiteral(", gardien");
    if (position == QLatin1String("C"))
        return QStringLiteral(", centre");
    if (position == QLatin1String("LW"))
        return QStringLiteral(", ailier gauche");
    if (position == QLatin1String("RW"))
        return QStringLiteral(", ailier droit");
    return QStringLiteral(", défenseur");
}

}  // namespace

void PrepareArbitrationDemand(const QString& nom)
{
    // Set before the demand is computed, because the price asked is for this number of years.
    Run.ContractYears = 1;
    ComputeSalaryDemand(nom);
    // This season's cap, not the next one the season-end sequence priced the talks with.
    OpenLeagueQuery2(QStringLiteral("tblSettings"));
    // With a MaxPlafond of 50 000 000 the ceiling is 10 000 000, and a demand of 11 000 000 is cut
    // to that.
    Run.SalaryCeiling = static_cast<float>(0.2 * Run.SecondRecordset[QStringLiteral("MaxPlafond")].toDouble());
    if (Run.AskedSalary > Run.SalaryCeiling)
        Run.AskedSalary = Run.SalaryCeiling;
}

ArbitrationView DescribeArbitration(const QString& nom)
{
    QString table;
    Recordset row = playerRow(nom, &table);
    ArbitrationView view;
    view.identity = row[QStringLiteral("Nom")].toString()
                    + positionWord(table, row[QStringLiteral("Position")].toString());
    view.age = QString::number(row[QStringLiteral("Age")].toInt()) + QStringLiteral(" ans");
    view.demand = QStringLiteral("Désire obtenir ") + FormatCurrency(Run.AskedSalary);
    view.judge = QStringLiteral("Veuillez soumettre votre offre à Monsieur ") + nom + QStringLiteral("...");
    return view;
}

int ArbitrationScore()
{
    Recordset team =
        LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
    if (team.IsEOF())
        throw DbError(QStringLiteral("Équipe introuvable : ") + Run.UserTeam);
    return team[QStringLiteral("Respect")].toInt() + team[QStringLiteral("Influence")].toInt()
           + team[QStringLiteral("Popularite")].toInt();
}

// The bounds are strict: an offer of 850 000 against 1 000 000 gives 0.85 and costs 3 points,
// while a ratio of 0.6 or less costs 15.
int ArbitrationPenalty(double ratio)
{
    if (ratio > 0.9)
        return 1;
    if (ratio > 0.8)
        return 3;
    if (ratio > 0.7)
        return 5;
    if (ratio > 0.6)
        return 10;
    return 15;
}

ArbitrationOutcome JudgeArbitration(double offer, double asked, int score)
{
    if (offer >= asked)
        return ArbitrationOutcome::TimeWasted;
    // Together with the test above, this keeps a zero demand away from the division below and
    // leaves a ratio between one half and 1.
    if (offer <= 0.5 * asked)
        return ArbitrationOutcome::Player;
    const int penalty = ArbitrationPenalty(offer / asked);
    // The draw runs from 1 to 30. With a score of 20 and a penalty of 3, draws of 1 to 17 favour
    // the club and 18 to 30 the player. If the penalty is at least the score, the player wins on
    // every draw.
    const int draw = 1 + static_cast<int>(RoundHalfEven(29.0f * Rnd()));
    return draw > score - penalty ? ArbitrationOutcome::Player : ArbitrationOutcome::Club;
}

RulingTexts DescribeRuling(ArbitrationOutcome outcome, const QString& managerLastName, const QString& player)
{
    switch (outcome) {
    case ArbitrationOutcome::TimeWasted:
        return {QStringLiteral("\\Musique\\Boing.mp3"),
                QStringLiteral("M.") + managerLastName + QStringLiteral(", vous êtes un très mauvais négociateur..."),
                QStringLiteral("Pourquoi m'avoir fait perdre mon temps ? J'accorde le salaire mentionné par M.")
                    + managerLastName + QStringLiteral(" !")};
    case ArbitrationOutcome::Club:
        return {QStringLiteral("\\Musique\\WinArbit.mp3"),
                QStringLiteral("Je considére que M.") + managerLastName
                    + QStringLiteral(" a eu les meilleurs arguments..."),
                QStringLiteral("Je me dois de donner raison aux dirigeants !")};
    case ArbitrationOutcome::Player:
        break;
    }
    return {QStringLiteral("\\Musique\\LoseArbit.mp3"),
            QStringLiteral("Je considére que M.") + player + QStringLiteral(" a eu les meilleurs arguments..."),
            QStringLiteral("Je me dois de donner raison à ") + player + QStringLiteral(" !")};
}

// A wasted hearing also grants the offer, so a club that offers 1 200 000 against a demand of 1
// 000 000 pays the 1 200 000.
double GrantedSalary(ArbitrationOutcome outcome, double offer, double asked)
{
    return outcome == ArbitrationOutcome::Player ? asked : offer;
}

void ApplyArbitrationRuling(double granted)
{
    LeagueTransaction transaction;
    Recordset row = playerRow(Run.PlayerName);
    row.Edit();
    row.Set(QStringLiteral("Salaire"), granted);
    row.Set(QStringLiteral("AnneeCont"), 1);
    row.Set(QStringLiteral("Emotion"), -1);
    row.Update();
    // The club and the player of this record come from Run, so Run.PlayerName must still name the
    // player just updated.
    AddSeasonEndRecord(QStringLiteral("WWW"), granted, 1, true);
}
