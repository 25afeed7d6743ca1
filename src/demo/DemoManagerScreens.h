#pragma once
#include <QString>

#include <functional>

// The screens the league's procedures open for the manager of the picked club while the maker
// plays its weeks, and his farm screen, used as he would use them: nobody sits at the desk then.

// At the return screen of his healed skater (Run.PlayerName, of Run.UserTeam), the manager decides
// with the screen's own decisions. Back on a place nobody took, the skater plays there again and
// the screen is closed. Otherwise he takes the place of one of these, in this order: a man out of
// his position on a place of the returning man's position; while his position has fewer men who
// play than its places, the weakest man of a position with men to spare; the weakest man of his
// position who plays, when weaker (of any position, when none of his plays); the weakest man of a
// position with men to spare, when weaker. The first of them who goes down without waivers, else
// the first veteran the manager puts on waivers (DemoManagerPutsOnWaivers), else another weaker
// man of his position who goes down without waivers. When nobody is left to replace, he goes one
// place past the deepest himself. Either way the club dresses no more skaters than before, each
// on a place of his own.
void DecideDemoInjuryReturn();

// The manager at his farm screen (frmMineurs) and its call-up dialog (frmMonter), from the week
// the screen opens to him: a skater for a skater, with the dialog's own call-up. While a position
// has fewer men who play than its places (4 centres, left and right wings, 6 defencemen) and a
// man of it is on the farm, the best of them is called up for the weakest man of a position with
// men to spare (else for any man to spare who goes down without waivers). Then a farm skater
// stronger than the weakest man of his position who plays is called up, the best first, for that
// man or the weakest man of a position with men to spare, when weaker (else for another weaker man
// of his position who goes down without waivers). A man who goes down without waivers first; a
// veteran only as DemoManagerPutsOnWaivers says. Returns the call-ups made.
int ManageDemoFarm();

// Whether the manager puts `veteran` (of Run.UserTeam, more than three seasons) on waivers to make
// room for a man of `better` Overall: only a weak veteran, no regular (weaker than the club's
// average dressed skater), who blocks a stronger man, and without whom his position keeps its
// floor of healthy men should a club claim him; up to the season's last turn only, whose waivers
// pass is the league's last before the next season. A claim costs the club a weak man its farm would have kept; a stronger man
// left on the farm costs it a better line-up.
bool DemoManagerPutsOnWaivers(const QString& veteran, int better);

// For as long as it lives: the return screen decided as above; the waiver fax closed at once (it
// only lists the players on waivers, whose cards it opens without their actions). The hooks it
// replaced are put back when it ends.
class DemoManagerScreens {
public:
    DemoManagerScreens();
    ~DemoManagerScreens();
    DemoManagerScreens(const DemoManagerScreens&) = delete;
    DemoManagerScreens& operator=(const DemoManagerScreens&) = delete;

private:
    std::function<void()> m_returnInjury;
    std::function<void()> m_waiverFax;
};
