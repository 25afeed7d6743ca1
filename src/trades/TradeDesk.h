#pragma once
#include "desk/StaffCommon.h"
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <array>

// What the trade proposal screen computes without a widget: its lists, its places and the offer
// message.

enum class TradeKind { Skaters = 0, Goalies = 1, Picks = 2 };

// The statistics period of Combo2: 0 "Cur" (Présente), 1 "Last" (Dernière), 2 "Car" (Carrière).
QString TradePeriodPrefix(int periodIndex);
// The six header captions for a kind (the goalies' for goalies and picks).
QStringList TradeHeaderCaptions(TradeKind kind);
// The order clause of header 1 to 6 for the kind and period, with the full field names
// ("LastPoints Desc, Nom"); picks sort as goalies.
QString TradeOrderClause(TradeKind kind, int header, const QString& periodPrefix);

// A side's player query: the club's healthy skaters (goalies) in that order, the club bound.
struct TradeListQuery {
    QString sql;
    Params params;
};
TradeListQuery TradePlayerQuery(TradeKind kind, const QString& club, const QString& orderClause);

// The rows of a list, tab-separated: a skater's Position, Nom, two empty fields and the period's six
// figures; a goalie's "G ", Nom, two empty fields, Match, V, D, MBA "0.00", PCT as SavePercentText writes it, BL;
// a pick's text, its From "NA" read as the listed club.
QStringList TradePlayerRows(TradeKind kind, const TradeListQuery& query, const QString& periodPrefix);
QStringList TradePickRows(const QString& club);
// Pixels of a list's height: 13 × (rows + 1) under 12 rows, else 160.
int TradeListHeight(int rows);
// A player's Nom in his row: between the first and the second tab.
QString TradeRowName(const QString& row);

// One side's four places, the filled ones first.
using OfferSide = std::array<QString, 4>;
enum class OfferAdd { Added, Duplicate, Full };
// Puts the item into the first empty place, unless it is there already or the side is full.
OfferAdd AddOfferItem(OfferSide& side, const QString& item);
// Empties a filled place and moves the later ones up; an empty place changes nothing.
void RemoveOfferItem(OfferSide& side, int index);

// The offer message's sixteen lines, as GeneratedEmail.txt holds them.
QStringList TradeOfferLines(const QString& email, const OfferSide& offered, const OfferSide& requested);

// What the offer button ends with: a refusal (its box), or the file written and to be opened.
struct TradeOfferOutcome {
    DeskMessage message;       // empty text when the file was written
    QString path;             // the file written (native path)
};
// The checks and the write of the offer to `club`: the computer-run club first, then the two first
// places, then the message file in the program's folder, replaced only once wholly written.
TradeOfferOutcome WriteTradeOffer(const QString& club, const OfferSide& offered, const OfferSide& requested);
