#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class Recordset;

// The week-1 hunt of free agents: the lists of the bidding screen, the objectives a free agent
// states, and the user's priority list of at most three offers.

// Filters of both position lists: 0 "Non-Gardiens", 1 "Gardiens", 2 "Centres", 3 "Ailiers
// droits", 4 "Ailiers gauches", 5 "Défenseurs".
QStringList HuntFilterItems();
// Headers of the free-agent list, left to right: Nom, Pos, Ma, B/V, A/D, PTS/MBA.
enum class HuntHeader { Nom, Pos, Match, Second, Third, Fourth };
// The SQL text a header click runs on the free agents; `career` picks the "Car" figures, else
// "Last".
QString HuntFreeAgentQuery(int filter, bool career, HuntHeader header);
QString HuntFreeAgentLine(const Recordset& row, bool goalies, bool career);
// Headers of the signings list: Nom, Pos, Contrat.
enum class SigningHeader { Nom, Pos, Contract };
// The signings query and its values (the club is bound, never written into the text); an empty
// club means every club.
QString HuntSigningQuery(const QString& club, int filter, SigningHeader header);
QString HuntSigningLine(const Recordset& row);

// "Chasse aux joueurs autonomes : Tour <n> de 5", or "… : Complétée" above 5.
QString HuntCaption(int turn);
// What a free agent asks for, by his Overall and position ("G" for a goalie).
QString FreeAgentObjectives(const QString& position, double overall, bool goalie);
// The clubs that bid for the player, by key, joined by ", "; "Aucune équipe" when none.
QString CourtingClubs(const QString& nom);

// One slot of the priority list.
struct OfferSlot {
    QString name = QStringLiteral("Aucun joueur");
    QString offer = QStringLiteral("Aucune offre");
    QString portrait = QStringLiteral("\\Images\\Joueurs\\Player.jpg");
    QString nom;  // empty for an empty slot
};
// The three slots from the club's offers in priority order.
std::vector<OfferSlot> OfferSlots(const QString& team);
// "##,000,000$ pendant <n> ans" ("1 an" for one year).
QString OfferText(double salaire, int annees);
// Deletes the offer of priority k and numbers the rest 1, 2, … in one transaction.
void WithdrawOffer(const QString& team, int k);
// Exchanges priorities k and k + 1 in one transaction: no row keeps the parking value.
void SwapOffers(const QString& team, int k);
