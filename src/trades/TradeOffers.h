#pragma once
#include "trades/TradeDesk.h"

#include <QString>
#include <functional>
#include <optional>

// The computer-run clubs' trade offers to the user: a need-based offer, one of six general shapes,
// and the one-for-one offer, each falling back on the next. Nothing is written to the league file;
// every draw goes through the run's random source.

struct IncomingOffer {
    QString team;        // the offering club
    QString pitch;       // the manager's words (drawn when the offer is presented)
    OfferSide received;  // the club's players, what the user would receive
    OfferSide given;     // the user's players asked for
};

// The club of the other conference that makes an offer: k = 1 + Round(Rnd × n), at most n − 1,
// rows moved forward from the first. Empty when no club there accepts to trade.
QString ChooseOfferingClub();
// The pitch for k = 1 + Round(Rnd × 4).
QString DrawOfferPitch();

// The offer each maker composes, falling back as the makers do; nothing when none is found.
std::optional<IncomingOffer> FindOneForOneOffer();
std::optional<IncomingOffer> FindComputerTradeOffer();
std::optional<IncomingOffer> FindNeedBasedOffer();

// Shows an offer and waits for the answer (and for the trade screen after a counter-offer). The
// default fills frmTradeOffer and waits on it the shared way; tests replace it. Returns the
// presenter it replaces.
using OfferPresenter = std::function<void(const IncomingOffer&)>;
OfferPresenter SetOfferPresenter(OfferPresenter presenter);
void PresentTradeOffer(IncomingOffer offer);

// The three makers: find, then present.
void ProposeOneForOneOffer();
void ProposeComputerTradeOffer();
void ProposeNeedBasedOffer();
