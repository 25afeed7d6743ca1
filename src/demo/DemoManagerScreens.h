#pragma once
#include <functional>

// The screens the league's procedures open for the manager of the picked club while the maker
// plays its weeks, answered as he would answer them: nobody sits at the desk then.

// At the return screen of his healed skater (Run.PlayerName, of Run.UserTeam), the manager decides
// with the screen's own decisions. Back on a place nobody took, the skater plays there again and
// the screen is closed. Otherwise he takes the place of the weakest healthy skater who plays at his
// position (at any, when none does) and is weaker by Overall, that skater going one place past the
// deepest; a veteran the screen would put on waivers is kept (the manager answers no). When nobody
// is left to replace, he goes one place past the deepest himself. Either way the club dresses no
// more skaters than before, each on a place of his own, and gives nobody away on waivers.
void DecideDemoInjuryReturn();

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
