/*
 * Closes a season for the user's club: the closing screens by name, then the skaters and goalies
 * whose contract years are at zero. Age, experience and the wish to negotiate give a player's
 * class, the class gives the screen that settles him, and the class without a screen is made a
 * free agent directly in the league file. The contract screens take their input from Run and the
 * main record slot, so both are prepared before a screen opens. RunEnded is tested between
 * screens, so quitting stops the sequence.
 */
#include "shell/EndOfSeason.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Dialogs.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"

#include <QSet>

namespace {

const QString kJoueurs = QStringLiteral("tblJoueurs");
const QString kGardiens = QStringLiteral("tblGardiens");

// The user's players of one table whose contract has run out, in the order of the file.
Recordset expiringPlayers(const QString& table)
{
    return LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM \"%1\" WHERE AnneeCont = 0 AND Equipe = ? ORDER BY rowid").arg(table),
        {Run.UserTeam});
}

// Leaves the main slot on the player's row, where the contract screens read him.
void findPlayerOnMainSlot(const QString& table, const QString& nom)
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM \"%1\" WHERE Nom = ?").arg(table), {nom});
}

// Queries the table again on each pass, because the screen of the previous pass may have changed
// it. The number of passes is fixed at the start: three expiring players give at most three
// passes, even if the list grows meanwhile.
void settleExpiringContracts(const QString& table)
{
    const int passes = expiringPlayers(table).RecordCount();
    // A screen that closes without signing or releasing its player would otherwise bring him
    // back first on every later pass, and the players behind him would never be seen.
    QSet<QString> handled;
    for (int pass = 0; pass < passes; ++pass) {
        if (RunEnded())
            return;
        Recordset rows = expiringPlayers(table);
        while (!rows.IsEOF() && handled.contains(rows[QStringLiteral("Nom")].toString()))
            rows.MoveNext();
        // The list shrank on the way and holds nobody who has not had his turn.
        if (rows.IsEOF())
            return;

        Run.PlayerName = rows[QStringLiteral("Nom")].toString();
        handled.insert(Run.PlayerName);
        const int age = rows[QStringLiteral("Age")].toInt();
        const int experience = rows[QStringLiteral("Experience")].toInt();
        const ExpiringContractClass kind =
            ClassifyExpiringContract(age, experience, rows[QStringLiteral("EndSeasonWantNego")].toBool());

        // Raised before a screen opens, and lowered below on the two paths that open none: the
        // unwilling veteran and a screen that ModalWaitFor could not show.
        Run.WaitFlag = true;
        if (kind == ExpiringContractClass::UnrestrictedUnwilling) {
            MsgBox(Run.PlayerName
                       + QStringLiteral(" ne veut pas négocier avec vous et préfère tenter sa chance sur le marché "
                                        "des agents libres..."),
                   MsgButtons::OK, QStringLiteral("Échec Négociations"));
            ReleaseUnwillingPlayer(table, Run.PlayerName);
            Run.WaitFlag = false;
            continue;
        }

        // This class gets its contract terms put into Run ahead of the screen; the arbitration and
        // qualifying-offer screens open without them.
        if (kind == ExpiringContractClass::UnrestrictedWilling) {
            Run.ContractMode = CallerTags::After;
            Run.ContractYears = ContractYearsByAge(age, experience);
            ComputeSalaryDemand(Run.PlayerName);
            Run.CallerTag = CallerTags::FA;
        }
        // Done last before the screen opens, so that no earlier query leaves the main slot on
        // another row.
        findPlayerOnMainSlot(table, Run.PlayerName);
        // A screen not there yet leaves the player as he is, for the commissioner to settle.
        if (!ModalWaitFor(ExpiringContractScreen(kind)))
            Run.WaitFlag = false;
    }
}

}  // namespace

const QStringList& SeasonEndScreenNames()
{
    static const QStringList names{QStringLiteral("frmBilanFin"), QStringLiteral("frmCapChange"),
                                   QStringLiteral("frmCeremonie"), QStringLiteral("frmRetirement")};
    return names;
}

const QStringList& RenegotiationScreenNames()
{
    static const QStringList names{QStringLiteral("frmOffrirContrat"), QStringLiteral("frmArbitrage"),
                                   QStringLiteral("frmQualify")};
    return names;
}

QStringList MissingSeasonEndScreens()
{
    QStringList missing;
    for (const QStringList* list : {&SeasonEndScreenNames(), &RenegotiationScreenNames()})
        for (const QString& name : *list)
            if (!IsScreenRegistered(name))
                missing << name;
    return missing;
}

ExpiringContractClass ClassifyExpiringContract(int age, int experience, bool wantsToNegotiate)
{
    // Either limit is enough: age 28 with 2 seasons is unrestricted, while age 27 with 6 seasons
    // falls through to arbitration and age 24 with 3 seasons to a qualifying offer.
    if (age > 27 || experience > 6)
        return wantsToNegotiate ? ExpiringContractClass::UnrestrictedWilling
                                : ExpiringContractClass::UnrestrictedUnwilling;
    if (experience > 3)
        return ExpiringContractClass::Arbitration;
    return ExpiringContractClass::QualifyingOffer;
}

QString ExpiringContractScreen(ExpiringContractClass kind)
{
    switch (kind) {
    case ExpiringContractClass::UnrestrictedWilling: return QStringLiteral("frmOffrirContrat");
    case ExpiringContractClass::UnrestrictedUnwilling: return QString();
    case ExpiringContractClass::Arbitration: return QStringLiteral("frmArbitrage");
    case ExpiringContractClass::QualifyingOffer: return QStringLiteral("frmQualify");
    }
    return QString();
}

void ReleaseUnwillingPlayer(const QString& table, const QString& nom)
{
    const bool skater = table.compare(kJoueurs, Qt::CaseInsensitive) == 0;
    // A table name cannot be bound as a query parameter, so the query below is built from one of
    // the two constants; another name throws before anything is written.
    if (!skater && table.compare(kGardiens, Qt::CaseInsensitive) != 0)
        throw DbError(QStringLiteral("Table de joueurs inconnue : ") + table);

    auto db = LeagueConnection();
    LeagueTransaction transaction;

    // The condition 0 = 1 matches no row: the query serves to get an empty recordset with the
    // table's columns, on which AddNew starts the record.
    Recordset actions = db->Query(QStringLiteral("SELECT * FROM tblMultiGMActions WHERE 0 = 1"));
    actions.AddNew();
    actions.Set(QStringLiteral("UniqueIdent"), QStringLiteral("VVV"));
    actions.Set(QStringLiteral("Value1"), Run.UserTeam);
    actions.Set(QStringLiteral("Value2"), nom);
    actions.Update();

    Recordset row = db->Query(QStringLiteral("SELECT * FROM \"%1\" WHERE Nom = ?").arg(skater ? kJoueurs : kGardiens),
                              {nom});
    if (row.IsEOF())
        return;
    row.Edit();
    row.Set(QStringLiteral("FAWant"), true);
    row.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
    row.Set(QStringLiteral("TradeAvail"), false);
    row.Set(QStringLiteral("Salaire"), 0);
    row.Set(QStringLiteral("AnneeCont"), 0);
    // The depth columns differ by table: a skater has four line fields, a goalie has BenchPos.
    if (skater) {
        for (const char* line : {"LineNormal", "LinePP", "LineSH", "LineF"})
            row.Set(QString::fromLatin1(line), 0);
    } else {
        row.Set(QStringLiteral("BenchPos"), 0);
    }
    row.Update();
}

void RenegotiateExpiringContracts()
{
    OpenLeagueQuery2(QStringLiteral("SELECT * FROM tblMultiExtraInfos"));
    // The ceiling comes from NextMaxPlafond here, not from MaxPlafond as at start-up, and is a
    // fifth of it: 60 gives 12. It is set before the first contract screen opens.
    Run.SalaryCeiling = static_cast<float>(0.2 * Run.SecondRecordset[QStringLiteral("NextMaxPlafond")].toDouble());

    settleExpiringContracts(kJoueurs);
    settleExpiringContracts(kGardiens);
}

void RunSeasonEndScreens()
{
    // The cards now open on the season's totals.
    Run.SeasonOver = true;

    for (const QString& name : SeasonEndScreenNames()) {
        if (RunEnded())
            return;
        ModalWaitFor(name);
    }
    if (RunEnded())
        return;

    MsgBox(QStringLiteral("C'est maintenant le temps de renégocier les contrats de vos joueurs. Faites les bons choix !"),
           MsgButtons::OK, QStringLiteral("Négociations"));
    RenegotiateExpiringContracts();
}
