/*
 * Carries a contract talk from the player's demand to its result in the database. The talk lives
 * in Run: PlayerName, AskedSalary, ContractYears and SalaryCeiling are shared by most steps.
 * PrepareNegotiationView adjusts the demand for display, TestOwnOffer judges the user's offer and,
 * on acceptance, leaves the agreed terms in Run, and SignNegotiatedPlayer writes them to the
 * player's row. Other endings record a deferred offer, break off the talks or release the player,
 * and several leave a coded row in tblMultiGMActions.
 */
#include "contracts/ContractTalk.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "platform/DbError.h"
#include "platform/Formats.h"
#include "platform/Random.h"

#include <cmath>

namespace {

const QString kJoueurs = QStringLiteral("tblJoueurs");
const QString kGardiens = QStringLiteral("tblGardiens");
// The most a player without experience may ask when TestOwnOffer judges an offer.
constexpr double kRookieCap = 925000.0;
// Limits the down arrow only; TestOwnOffer does not check an offer against it.
constexpr double kSalaryFloor = 525000.0;
constexpr double kSalaryStep = 50000.0;

QString requirePlayerTable(const QString& nom)
{
    const std::optional<QString> table = PlayerTable(nom);
    if (!table)
        throw DbError(QStringLiteral("Joueur introuvable : ") + nom);
    return *table;
}

// Throws on an empty result, so callers can read or edit the row without testing it.
Recordset contractTalkPlayerRow(const QString& table, const QString& nom)
{
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM \"%1\" WHERE Nom = ?").arg(table), {nom});
    if (rs.IsEOF())
        throw DbError(QStringLiteral("Joueur introuvable : ") + nom);
    return rs;
}

void addActionRecord(const QString& code, const QStringList& values)
{
    // The condition matches no row: the table is opened only to append to it. Values go to Value1,
    // Value2 and so on; any beyond the tenth are dropped, and unused columns are not set. The
    // meaning of each position depends on the code, so a reader must know the order its writer
    // used.
    Recordset actions = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblMultiGMActions WHERE 0 = 1"));
    actions.AddNew();
    actions.Set(QStringLiteral("UniqueIdent"), code);
    for (int i = 0; i < values.size() && i < 10; ++i)
        actions.Set(QStringLiteral("Value%1").arg(i + 1), values[i]);
    actions.Update();
}

// The first refusal costs nothing, then each adds a tenth, up to 40 percent from the fifth on.
// NegotiationMood changes its wording at the same counts, so the two should be changed together.
double irritationRate(int tiredNego)
{
    switch (tiredNego) {
    case 0:
    case 1: return 0.0;
    case 2: return 0.1;
    case 3: return 0.2;
    case 4: return 0.3;
    default: return 0.4;
    }
}

// Matches on the beginning of the key, so whatever follows "Pros" makes no difference.
bool isProspectKey(const QString& equipe) { return equipe.startsWith(QStringLiteral("Pros")); }

void queueProspectNews(bool skater)
{
    const QString nom = Run.PlayerName;
    const QString article =
        Run.UserTeam
        + (skater ? QStringLiteral(" sont finalement parvenus à une entente avec leur joueur ")
                  : QStringLiteral(" sont finalement parvenus à une entente avec leur gardien "))
        + nom
        + QStringLiteral(". Cet ajout apportera un peu plus de profondeur à notre club ferme et nous aurons "
                         "un prospect de plus à évaluer. En espérant qu'il parviendra à faire son chemin "
                         "jusqu'aux grandes ligues et aider notre club à remporter les grands honneurs !");
    QueueActionArticle(1, {Run.MainUserLastName + QStringLiteral(" signe le prospect ") + nom + QStringLiteral(" !"),
                           article, NewsPlayerPicture(nom), 8});
}

}  // namespace


// Skaters are searched first, so a name present in both tables counts as a skater. An unknown name
// gives no value; the callers here turn that into an error.
std::optional<QString> PlayerTable(const QString& nom)
{
    auto db = LeagueConnection();
    for (const QString& table : {kJoueurs, kGardiens}) {
        Recordset rs = db->Query(QStringLiteral("SELECT Nom FROM \"%1\" WHERE Nom = ? LIMIT 1").arg(table), {nom});
        if (!rs.IsEOF())
            return table;
    }
    return std::nullopt;
}

QString NegotiationMood(int tiredNego)
{
    switch (tiredNego) {
    case 0:
    case 1: return QStringLiteral(" est ouvert à négocier.");
    case 2: return QStringLiteral(" commence à être un peu irrité.");
    case 3: return QStringLiteral(" ne comprend pas votre obstination.");
    case 4: return QStringLiteral(" est fâché par votre attitude.");
    default: return QStringLiteral(" vous trouve très irrespectueux !");
    }
}

// A demand of 1 000 000 after three refusals becomes 1 200 000. The rate applies to the amount
// passed in, so the caller must pass a demand that has not been raised already.
float WithIrritation(float asked, int tiredNego)
{
    const double rate = irritationRate(tiredNego);
    if (rate == 0.0)
        return asked;
    return static_cast<float>(asked + RoundHalfEven(asked * rate));
}

QString DemandText(float asked, int years)
{
    const QString amount = FormatCurrency(asked);
    if (years == 1)
        return amount + QStringLiteral(" pour un an");
    return amount + QStringLiteral(" pour %1 ans").arg(years);
}

// Adjusts Run.AskedSalary in place as well as describing it. It needs a freshly computed demand
// each time: a second call on the same one would add the irritation again.
NegotiationView PrepareNegotiationView()
{
    const QString nom = Run.PlayerName;
    // The player stays current on the main slot, where his card reads him.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        throw DbError(QStringLiteral("Joueur introuvable : ") + nom);

    NegotiationView view;
    view.tiredNego = static_cast<qint16>(rs[QStringLiteral("TiredNego")].toInt());
    view.mood = nom + NegotiationMood(view.tiredNego);
    // The order counts: irritation first, then the ceiling, so that annoyance can't lift the
    // demand above it, and last the floor for an extension.
    Run.AskedSalary = WithIrritation(Run.AskedSalary, view.tiredNego);
    if (Run.AskedSalary > Run.SalaryCeiling)
        Run.AskedSalary = Run.SalaryCeiling;
    // An extension never asks less than what the player earns now; this floor may pass the ceiling.
    if (Run.ContractMode == ContractModes::ReNegociate) {
        // A player earning 2 000 000 whose demand came to 1 800 000 asks for 2 100 000, his salary
        // plus 5 percent.
        const double salaire = rs[QStringLiteral("Salaire")].toDouble();
        if (Run.AskedSalary < salaire)
            Run.AskedSalary = static_cast<float>(salaire + RoundHalfEven(0.05 * salaire));
    }
    view.nom = rs[QStringLiteral("Nom")].toString();
    view.equipe = rs[QStringLiteral("Equipe")].toString();
    view.demand = DemandText(Run.AskedSalary, Run.ContractYears);
    return view;
}

// The last step is shortened to land on the ceiling: 980 000 under a ceiling of 1 000 000 gives 1
// 000 000. An amount already at or over it stays as it is.
double SalaryArrowUp(double box, double ceiling)
{
    if (!(ceiling > box))
        return box;
    return std::min(box + kSalaryStep, ceiling);
}

// From 560 000 a step stops at 525 000. An amount typed below the floor is left alone, not raised
// to it.
double SalaryArrowDown(double box)
{
    if (!(box > kSalaryFloor))
        return box;
    return std::max(box - kSalaryStep, kSalaryFloor);
}

int MaxContractYears(int negociation)
{
    if (negociation > 8)
        return 6;
    if (negociation > 5)
        return 5;
    return 4;
}

// Both year arrows stop only on the exact limit, so the box must start between 1 and the manager's
// maximum.
int YearsArrowUp(int box, int negociation) { return box != MaxContractYears(negociation) ? box + 1 : box; }

int YearsArrowDown(int box) { return box != 1 ? box - 1 : box; }

// Reads an amount typed or formatted as currency; no value means the text is not a number. "(1
// 250,50 $)" loses its parentheses, spaces and sign, its comma becomes a point, and the result is
// -1250.5.
std::optional<double> ReadAmount(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    QString digits;
    for (const QChar c : t) {
        if (c.isSpace() || c == QLatin1Char('$'))
            continue;  // the currency sign and the group separators of the regional format
        // A comma always counts as the decimal mark, so "1,250,000" ends up with two points and is
        // refused by the conversion.
        digits += c == QLatin1Char(',') ? QLatin1Char('.') : c;
    }
    if (digits.isEmpty())
        return std::nullopt;
    // Letters are refused before the conversion, which would otherwise accept forms such as "1e5"
    // or "inf".
    for (const QChar c : digits)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return std::nullopt;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

// Goes through an integer because QString::number on a double keeps six significant digits and
// would write 1250000 as "1.25e+06".
QString WholeDollars(double amount) { return QString::number(static_cast<qlonglong>(RoundHalfEven(amount))); }

// Moves the player to the user's club on the terms held in Run, so an accepted offer must already
// be stored there. The mode only decides what follows: a news article for a prospect, a 'ZZZ'
// record for a season-end talk.
void SignNegotiatedPlayer(const QString& mode)
{
    const QString nom = Run.PlayerName;
    auto db = LeagueConnection();
    LeagueTransaction transaction;
    const bool skater = requirePlayerTable(nom) == kJoueurs;
    // Behind every healthy player of the club in the depth order.
    Recordset depth = db->Query(
        skater ? QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 ORDER BY LineNormal DESC")
               : QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND Injury = 0 ORDER BY BenchPos DESC"),
        {Run.UserTeam});
    const QString depthField = skater ? QStringLiteral("LineNormal") : QStringLiteral("BenchPos");
    // The query sorts the depth field downwards, so its first row holds the last place taken: 12
    // gives 13. A club with no healthy player of that kind gives 1.
    const int place = 1 + (depth.IsEOF() ? 0 : depth[depthField].toInt());

    Recordset row = contractTalkPlayerRow(skater ? kJoueurs : kGardiens, nom);
    row.Edit();
    row.Set(QStringLiteral("Equipe"), Run.UserTeam);
    row.Set(depthField, place);
    if (skater)
        for (const char* line : {"LinePP", "LineSH", "LineF"})
            row.Set(QString::fromLatin1(line), 0);
    // At 0 the player stops counting as a prospect; FindComparables, for one, accepts only such
    // rows.
    row.Set(QStringLiteral("ProspectTime"), 0);
    row.Set(QStringLiteral("Salaire"), static_cast<double>(Run.AskedSalary));
    row.Set(QStringLiteral("AnneeCont"), Run.ContractYears);
    row.Update();

    if (mode == ContractModes::Prospects)
        queueProspectNews(skater);
    if (mode == ContractModes::After)
        AddSeasonEndRecord(QStringLiteral("ZZZ"), Run.AskedSalary, Run.ContractYears, true);
}

QString SigningMessage(int refusals)
{
    switch (refusals) {
    case 0:
    case 1: return QStringLiteral("Super ! Voilà le genre de négociations que j'aime : Courte et fructueuse !");
    case 2: return QStringLiteral("Ce fut un peu ardu, mais finalement, nous en sommes parvenus à une entente");
    case 3:
        return QStringLiteral("Je ne suis pas convaincu de votre désir de m'avoir dans votre équipe, mais bon, "
                              "l'argent a parlé");
    case 4:
        return QStringLiteral("Ouf ! Probablement les négociations les plus ardus de ma carrière. Mais enfin, voilà "
                              "avons obtenu un accord.");
    default: return QStringLiteral("Vous pouvez vous compter chanceux que j'aille accepté !");
    }
}

QString RefusedOfferAnswer(int k)
{
    if (k == 1)
        return QStringLiteral("Désolé, cette offre de contrat ne convient pas du tout à mon client");
    if (k == 2)
        return QStringLiteral("C'est bien en deça de ce que mon client mérite...");
    return QStringLiteral("Je crois que nous pourrions obtenir beaucoup plus dans une autre équipe...");
}

// Judges one offer of salary and years. The demand is priced anew for the years offered, raised by
// `refusals`, held to the ceiling and then to the rookie cap, and only then compared. Of the three
// verdicts, only a refusal writes to the database.
OfferAnswer TestOwnOffer(double salary, qint16 years, int refusals)
{
    const QString nom = Run.PlayerName;
    Run.ContractYears = years;
    ComputeSalaryDemand(nom);
    Run.AskedSalary = WithIrritation(Run.AskedSalary, refusals);
    if (Run.AskedSalary > Run.SalaryCeiling)
        Run.AskedSalary = Run.SalaryCeiling;

    const QString table = requirePlayerTable(nom);
    Recordset row = contractTalkPlayerRow(table, nom);
    const int experience = row[QStringLiteral("Experience")].toInt();
    const int age = row[QStringLiteral("Age")].toInt();
    const bool prospect = isProspectKey(row[QStringLiteral("Equipe")].toString());
    // Comes after the irritation, so a beginner's demand of 1 100 000 drops to 925 000 however
    // annoyed he is.
    if (Run.AskedSalary > kRookieCap && experience == 0)
        Run.AskedSalary = static_cast<float>(kRookieCap);

    // Length is judged before money, so no salary buys a third year from a prospect or a beginner.
    // This answer doesn't count as a refusal: TiredNego stays the same, and Run is left with a
    // two-year demand.
    if (years > 2 && (prospect || experience == 0)) {
        Run.ContractYears = 2;
        ComputeSalaryDemand(nom);
        return {OfferVerdict::TooLongForAYoungPlayer,
                QStringLiteral("À un si jeune âge, il serait surprenant que mon client accepte un contrat de plus de "
                               "2 ans...")};
    }

    const double offered = RoundHalfEven(salary);
    if (offered >= Run.AskedSalary) {
        // Run takes the offer, not the demand: 1 100 000 offered against 1 000 000 asked is signed
        // at 1 100 000.
        Run.AskedSalary = static_cast<float>(offered);
        Run.ContractYears = years;
        return {OfferVerdict::Accepted, QString()};
    }

    row.Edit();
    // Kept in the player's row, so his irritation outlasts this talk and PrepareNegotiationView
    // finds it next time.
    row.Set(QStringLiteral("TiredNego"), row[QStringLiteral("TiredNego")].toInt() + 1);
    row.Update();
    // Gives 1 to 4. RefusedOfferAnswer has one text for 3 and 4, which makes it the most frequent,
    // about half the time.
    const int k = 1 + static_cast<int>(RoundHalfEven(3.0f * Rnd()));
    // The years just refused are replaced by the player's own preference, and the demand is priced
    // again to match.
    Run.ContractYears = prospect ? qint16(2) : ContractYearsByAge(age, experience);
    ComputeSalaryDemand(nom);
    return {OfferVerdict::Refused, RefusedOfferAnswer(k)};
}

void RecordDeferredOffer(const QString& code, double salary, int years)
{
    const QString nom = Run.PlayerName;
    auto db = LeagueConnection();
    LeagueTransaction transaction;
    if (code == QLatin1String("BBB")) {
        // The settings are taken from the first row; an empty table gets one, so the flag is
        // stored either way.
        Recordset infos = db->Query(QStringLiteral("SELECT * FROM tblMultiLeagueInfos ORDER BY rowid"));
        if (infos.IsEOF())
            infos.AddNew();
        else
            infos.Edit();
        infos.Set(QStringLiteral("OpenFreeAgents"), true);
        infos.Update();
    }
    // Here the player comes before the club, the reverse of AddSeasonEndRecord; the two layouts
    // must not be mixed when reading the table.
    addActionRecord(code, {nom, Run.UserTeam, WholeDollars(salary), QString::number(years)});
    Recordset row = contractTalkPlayerRow(requirePlayerTable(nom), nom);
    row.Edit();
    row.Set(QStringLiteral("AlreadyOffered"), true);
    row.Update();
}

// Ends a season-end talk without agreement: the player becomes a free agent with no salary or
// years, and the 'ZZZ' record that a signing also uses says "Non" here.
void BreakOffSeasonEndTalks()
{
    const QString nom = Run.PlayerName;
    LeagueTransaction transaction;
    Recordset row = contractTalkPlayerRow(requirePlayerTable(nom), nom);
    row.Edit();
    row.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
    row.Set(QStringLiteral("Salaire"), 0);
    row.Set(QStringLiteral("AnneeCont"), 0);
    row.Update();
    AddSeasonEndRecord(QStringLiteral("ZZZ"), 0, 0, false);
}

// Lets a player go without a talk. The caller chooses the record's code, and the row and record
// are written within one transaction.
void ReleaseExpiringPlayer(const QString& code)
{
    const QString nom = Run.PlayerName;
    LeagueTransaction transaction;
    const bool skater = requirePlayerTable(nom) == kJoueurs;
    Recordset row = contractTalkPlayerRow(skater ? kJoueurs : kGardiens, nom);
    row.Edit();
    row.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
    row.Set(QStringLiteral("FAWant"), true);
    // His places in the depth order are cleared too, in the fields that belong to his table.
    if (skater) {
        for (const char* line : {"LineNormal", "LinePP", "LineSH", "LineF"})
            row.Set(QString::fromLatin1(line), 0);
    } else {
        row.Set(QStringLiteral("BenchPos"), 0);
    }
    row.Set(QStringLiteral("Salaire"), 0);
    row.Update();
    AddSeasonEndRecord(code, 0, 0, false);
}

// Stores club, player, whole-dollar salary, years and "Oui" or "Non" as Value1 to Value5. Callers
// open the transaction, so the record goes with their change to the player's row.
void AddSeasonEndRecord(const QString& code, double salary, int years, bool agreed)
{
    addActionRecord(code, {Run.UserTeam, Run.PlayerName, WholeDollars(salary), QString::number(years),
                           agreed ? QStringLiteral("Oui") : QStringLiteral("Non")});
}
