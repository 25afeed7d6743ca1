#pragma once
#include "data/SalaryDemand.h"  // ContractYearsByAge: the default length offered
#include <QString>
#include <optional>

// Contract talks with one player in the negotiation window: what the window shows, what its
// arrows allow, and what its decisions write. The window holds no logic of its own beyond
// calling these; they act on the run state (PlayerName, AskedSalary, ContractYears,
// SalaryCeiling, ContractMode, UserTeam) as the window's openers leave it.

// The window's contexts, as the openers set them in Run.ContractMode.
namespace ContractModes {
inline const QString FreeAgents = QStringLiteral("FreeAgents");
inline const QString NewFreeAgents = QStringLiteral("NewFreeAgents");
inline const QString Prospects = QStringLiteral("Prospects");
inline const QString ReNegociate = QStringLiteral("ReNegociate");
inline const QString FindPlayer = QStringLiteral("FindPlayer");
inline const QString After = QStringLiteral("After");
}  // namespace ContractModes


// Where a player is kept: tblJoueurs when a skater has the name, else tblGardiens when a goalie
// has it; nothing when neither does.
std::optional<QString> PlayerTable(const QString& nom);

// The player's sentence after his name, by the number of offers he has refused.
QString NegotiationMood(int tiredNego);
// The demand raised by the irritation of `tiredNego` refusals (0.1 a refusal from the second, up
// to 0.4), the raise rounded half to even to a whole dollar.
float WithIrritation(float asked, int tiredNego);
// "<amount> pour un an" or "<amount> pour <n> ans", the amount in the regional currency format.
QString DemandText(float asked, int years);

// What the window shows of the player, after the demand in Run.AskedSalary has been raised by
// his irritation, held to Run.SalaryCeiling and, in "ReNegociate", kept 5 % above his present
// salary when it was below it.
struct NegotiationView {
    QString nom;
    QString equipe;
    qint16 tiredNego = 0;
    QString mood;    // his name and sentence
    QString demand;  // DemandText of the demand
};
// Throws DbError when PlayerName names nobody.
NegotiationView PrepareNegotiationView();

// The salary arrows (50,000 a step, never past the ceiling or below 525,000, the bound reached
// exactly) and the years arrows (1 to the club's maximum). An arrow that cannot move gives the
// value unchanged.
double SalaryArrowUp(double box, double ceiling);
double SalaryArrowDown(double box);
int YearsArrowUp(int box, int negociation);
int YearsArrowDown(int box);
// The longest contract the club may offer: 6 with Negociation above 8, 5 above 5, else 4.
int MaxContractYears(int negociation);

// An amount typed or shown in a box ("1 250 000,00 $", "1250000", "(525 000,00 $)"): nothing
// when the text is not a number.
std::optional<double> ReadAmount(const QString& text);
// An amount as the action records carry it: the whole number of dollars, digits only.
QString WholeDollars(double amount);

// The player joins the user's club at Run.AskedSalary for Run.ContractYears years, behind all
// its healthy players; in "Prospects" his signing news is queued, in "After" the 'ZZZ' "Oui"
// record is added. All in one transaction.
void SignNegotiatedPlayer(const QString& mode);
// The player's word after a signing, by the number of offers he refused in this talk.
QString SigningMessage(int refusals);

// The answer to an own offer in "Prospects" and "After".
enum class OfferVerdict {
    TooLongForAYoungPlayer,  // nothing written; the demand becomes the plain two-year one
    Accepted,                // AskedSalary and ContractYears are the offer's: sign it
    Refused,                 // TiredNego raised; a new demand for the default length
};
struct OfferAnswer {
    OfferVerdict verdict;
    QString message;  // the player's answer, titled "Refus de l'offre" (empty when accepted)
};
// Tests the offer against a fresh demand for the years offered, irritated by `refusals` and held
// to the ceiling (925,000 for a player without experience). A refusal draws the answer (Rnd).
OfferAnswer TestOwnOffer(double salary, qint16 years, int refusals);
// The agent's answer to a refused offer, by the draw 1 + round(3 × r): 1, 2, or 3 and 4.
QString RefusedOfferAnswer(int k);

// A deferred offer for the commissioner: 'BBB' to a free agent (which also spends the club's
// free-agent offer of the turn) or 'CCC' to an own player, and the player marked as offered to.
// All in one transaction.
void RecordDeferredOffer(const QString& code, double salary, int years);

// The season-end break-off: the player leaves as a free agent (club 'FA', salary and years 0)
// and the 'ZZZ' "Non" record is added, in one transaction.
void BreakOffSeasonEndTalks();

// An expiring player let go after arbitration or a qualifying offer: a free agent who will not
// talk to the club again ('FA', FAWant, no line or depth place, salary 0), and the record `code`
// with the club, the player, 0, 0 and "Non". One transaction.
void ReleaseExpiringPlayer(const QString& code);
// The record of a season-end decision on PlayerName: the club, the player, the amount in whole
// dollars, the years and "Oui" or "Non".
void AddSeasonEndRecord(const QString& code, double salary, int years, bool agreed);
