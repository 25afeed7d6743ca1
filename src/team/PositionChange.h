#pragma once
#include <QString>
#include <optional>
#include <vector>

// Converting a skater of the user's club to another position: the entries offered, the risk of
// each conversion and the sentence that describes it.

struct PositionEntry {
    QString label;   // as the list shows it
    QString code;    // the stored Position
    QString phrase;  // the position in the sentences
};
// "Joueur de centre", "Ailier Droit", "Ailier Gauche", "Défenseur", in that order.
const std::vector<PositionEntry>& PositionEntries();

// "Minime", "Modéré", "Important" between forward positions; "Important", "Majeur", "Incroyable"
// to or from defence; by QualiteVie above 15, above 10, else.
QString PositionRiskWord(const QString& from, const QString& to, int qualiteVie);

// The dialog's text for the entry chosen, whether the conversion may be confirmed, and its risk
// word (empty when the entry is the present position).
struct PositionChoice {
    QString text;
    bool allowed = false;
    QString risk;
};
PositionChoice DescribePositionChoice(const QString& player, const QString& position, int qualiteVie, int entry);

// Writes the new position and the once-per-player mark on the skater's row and queues "MMM"
// (player, Run.UserTeam, new position, risk word), all or nothing. Refused, with the card's
// message and nothing written, when the skater is no longer of the user's club, is on waivers
// or was converted already.
std::optional<QString> ApplyPositionChange(const QString& player, const QString& newPosition, const QString& risk);

// The screen that opened the card, reloaded after the dialog: the screen's name for a CallerTag,
// empty when that opener has nothing to reload.
QString PositionChangeReloadScreen(const QString& callerTag);
