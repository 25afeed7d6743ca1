/*
 * Works out a qualifying offer, words its question and handles its acceptance.
 * PrepareQualifyingOffer leaves the amount in Run.AskedSalary; AcceptQualifyingOffer takes it from
 * there, with Run.PlayerName, so both must be set before it is called.
 */
#include "contracts/QualifyingOffer.h"

#include "contracts/ContractTalk.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DbError.h"
#include "platform/Formats.h"
#include "platform/Random.h"

float QualifyingAmount(double expiringSalary, double ceiling)
{
    // The step applies to the whole salary: 660,000 gives 726,000, while 660,001 takes 5 % and
    // gives 693,001.
    const double factor = expiringSalary < 660001 ? 1.1 : expiringSalary < 1000001 ? 1.05 : 1.0;
    float amount = static_cast<float>(RoundHalfEven(expiringSalary * factor));
    if (amount > ceiling)
        amount = static_cast<float>(ceiling);
    // Tested after the ceiling, so the minimum wins even over a lower ceiling. 450,000 gives
    // 495,000, raised to 525,000.
    if (amount < 525000.0f)
        amount = 525000.0f;
    return amount;
}

QString QualifyingQuestion(float amount, const QString& player)
{
    return QStringLiteral("Voulez-vous vous prévaloir de l'offre qualificative de ") + FormatCurrency(amount)
           + QStringLiteral(" sur ") + player + QStringLiteral("?");
}

void PrepareQualifyingOffer(double expiringSalary)
{
    OpenLeagueQuery2(QStringLiteral("tblSettings"));
    // Set first because the next line caps the offer with it: a MaxPlafond of 50,000,000 gives
    // 10,000,000.
    Run.SalaryCeiling = static_cast<float>(0.2 * Run.SecondRecordset[QStringLiteral("MaxPlafond")].toDouble());
    Run.AskedSalary = QualifyingAmount(expiringSalary, Run.SalaryCeiling);
}

void AcceptQualifyingOffer()
{
    const QString nom = Run.PlayerName;
    const std::optional<QString> table = PlayerTable(nom);
    if (!table)
        throw DbError(QStringLiteral("Joueur introuvable : ") + nom);
    LeagueTransaction transaction;
    // A table name cannot be a bound value, so it goes into the text; the player's name is bound.
    Recordset row =
        LeagueConnection()->Query(QStringLiteral("SELECT * FROM \"%1\" WHERE Nom = ?").arg(*table), {nom});
    row.Edit();
    row.Set(QStringLiteral("Salaire"), static_cast<double>(Run.AskedSalary));
    row.Set(QStringLiteral("AnneeCont"), 1);
    row.Update();
    AddSeasonEndRecord(QStringLiteral("YYY"), Run.AskedSalary, 1, true);
}
