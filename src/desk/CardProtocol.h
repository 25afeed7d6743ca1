#pragma once
#include "desk/CardKind.h"

#include <QString>

class QWidget;

// How every screen of the desk shows a player's card, and what the card gives back to its opener
// when it closes. The opener's word (CallerTags) travels in Run.CallerTag.

// Where a card shows: at the main window's top-left corner (screens of the menus) or 200 twips in
// from it (dialogs and scripted screens, so that the opener stays visible beneath).
enum class CardPlacement { TopLeft, Offset };

// The place the desk's openers use for a word; a word the table does not know shows at the corner.
CardPlacement CardPlacementFor(const QString& callerTag);

// Opens the card of the player named `nom`:
// - closes a card still shown (it gives back to its own opener first: one card at a time);
// - "Monter" keeps CallerTag and PlayerName in SavedCallerTag and SavedPlayerName, and
//   "ReturnInjury2" keeps PlayerName in SavedPlayerName, for the card's closing to put back;
// - sets PlayerName and leaves the main slot on his row: the skaters first, then the goalies,
//   unless `kind` names the one table to look in;
// - sets CallerTag and shows the skater or goalie card at its place (by default the place of the
//   word's table).
// Nothing opens for an empty name or a name found nowhere (PlayerName is then left as it was); the
// slot and CallerTag are set but nothing shows when the card screen is not registered. Returns the
// card shown, or nullptr.
QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag);
QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag, CardKind kind);
QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag, CardPlacement placement);
QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag, CardPlacement placement, CardKind kind);

// The card currently shown (player or goalie), or nullptr.
QWidget* LoadedCard();

// What a card gives back to its opener as it closes, by the word it was opened with: the leader
// list's query on the main slot ("Leader"), the saved player ("ReturnInjury2"), the saved player,
// word and focus ("Monter"), the line editor enabled again ("Trios", player card only).
void RestoreCardOpener(const QString& callerTag, CardKind kind);

// Which of the card's buttons show. A card is created with all six shown; its loading rules only
// hide them, but for the renegotiation button, which they may show again.
struct CardButtons {
    bool Command1 = true;  // trade market
    bool Command2 = true;  // buy-out
    bool Command3 = true;  // renegotiation
    bool Command6 = true;  // raise
    bool Command4 = true;  // previous player of the club
    bool Command5 = true;  // next player of the club
    bool operator==(const CardButtons&) const = default;
};
// What the rules read of the shown row and the run.
struct CardButtonFacts {
    QString equipe;
    int anneeCont = 0;
    bool ballot = false;
    QString callerTag;
    QString userTeam;
    int currentRound = 0;
    CardKind kind = CardKind::Skater;
};
void ApplyCardButtonRules(CardButtons& buttons, const CardButtonFacts& facts);

// The SQL of a player's own row on the main slot, and running it (PlayerName bound); QueryText
// names the text run.
QString CardRowSql(CardKind kind);
void OpenCardRow(CardKind kind, const QString& nom);
