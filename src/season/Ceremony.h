#pragma once
#include <QString>

// The award ceremony's script, widget-free: what each step does, the host's lines, the star
// teams, the ticks of a winner draw and the winner's texts.

enum class CeremonyAction { None, Intro, Caption, Nominees, Reveal2, Reveal3, Draw, Direct, Star, Close };

struct CeremonyStep {
    CeremonyAction action = CeremonyAction::None;
    QString key;  // the ceremony key the step works with
};

// The step numbered `step` (1 to 64); any other number does nothing.
CeremonyStep CeremonyStepAt(int step);
constexpr int kLastCeremonyStep = 64;

// The host's line for a caption key; `current` is the line kept for an unknown key. "Adams"
// congratulates Run.TopThreeNames[0]; the star keys and "Intro" read the league and the year.
QString CeremonyCaption(const QString& key, const QString& current);
// The opening line for the season that began in `year`.
QString IntroLine(int year);
// The all-star teams as the host reads them out, from the skaters' and goalies' LastStar.
QString FirstStarLine();
QString SecondStarLine();
QString RookieStarLine();

// A winner draw: the nominees are shown in turn, one per tick, until the tick count reaches the
// stop count (39, 40 or 41: 38 + the winner's slot).
bool IsDrawStep(int step);
struct DrawState {
    int ticks = 0;
    int slot = 1;  // the slot shown, 1 to 3
};
// One tick: true and the next slot shown while the turn goes on; false when the draw ends.
bool AdvanceDraw(DrawState& state, int spinStop, int drawStep);
inline int WinnerSlot(int spinStop) { return spinStop - 38; }

// What the winner's slot says when the draw ends.
struct WinnerText {
    QString nameLine;
    QString paragraph;
};
// Reads the predecessor (the second newest row of the trophy in tblTrophees) and the winner's
// row; `kind` is Run.TopThreeKinds[0] ("G": a goalie, for Calder, Pearson and Hart).
WinnerText ComposeWinnerText(int drawStep, const QString& winner, const QString& kind);
