#pragma once
#include <QString>
#include <QStringList>

// The end-of-season turn (week 119 with the commissioner's end-of-season processing): the
// season's closing screens, each under the shared wait, then the settlement of every contract
// of the user's club that has run out. Start-up writes the actions file right after.
void RunSeasonEndScreens();

// Settles, one after the other, the skaters then the goalies of the user's club whose contract
// has run out (AnneeCont 0): a negotiation, arbitration or qualifying-offer screen under the
// shared wait, or, for a veteran who will not negotiate, his departure as a free agent.
// Each player is dealt with once, even when a screen leaves him unsettled.
void RenegotiateExpiringContracts();

// The closing screens in the order they show, then the three screens of the renegotiation; the
// sequence passes over a screen that is not registered.
const QStringList& SeasonEndScreenNames();
const QStringList& RenegotiationScreenNames();
// Those of both lists that no subsystem has registered yet.
QStringList MissingSeasonEndScreens();

// How an expiring contract is settled, tested in this order: a veteran (over 27, or more than
// six seasons) is unrestricted, willing or not; then four to six seasons go to arbitration and
// three or fewer get a qualifying offer.
enum class ExpiringContractClass { UnrestrictedWilling, UnrestrictedUnwilling, Arbitration, QualifyingOffer };
ExpiringContractClass ClassifyExpiringContract(int age, int experience, bool wantsToNegotiate);
// The screen that settles a class; empty for the unwilling veteran, who gets no screen.
QString ExpiringContractScreen(ExpiringContractClass kind);

// A veteran's refusal to negotiate: the 'VVV' action record and his row made a free agent's
// (no club, salary, contract, line or depth), in one transaction. `table` is tblJoueurs or
// tblGardiens, the table in which he was found expiring.
void ReleaseUnwillingPlayer(const QString& table, const QString& nom);
