/*
 * Runs a season-end contract pass for one club, while a timer-driven script presses buttons in the
 * windows it opens. The script and the expected message boxes are queued before
 * RenegotiateExpiringContracts is called, because the windows have to be answered while that call
 * is still running. Afterwards the test compares the order of windows, the recorded actions and
 * the stored rows with the choices made.
 */
#include "ContractsFixture.h"

#include "contracts/NegotiationScreens.h"
#include "shell/EndOfSeason.h"
#include "desk/ScreenRegistry.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Plays the user's part at the season's end: for each expected window, in order, waits for it
// to show and presses one of its buttons.
class WindowScript {
public:
    WindowScript()
    {
        m_timer.setInterval(5);
        // No receiver object guards the captured pointer; it stays valid because m_timer is a
        // member and stops signalling when the script is destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }
    void press(const QString& screen, const QString& button) { m_steps.push_back({screen, button}); }
    bool done() const { return m_steps.empty(); }
    const QStringList& seen() const { return m_seen; }

private:
    struct Step {
        QString screen, button;
    };
    // Handles at most one window per tick. While the front window is missing or hidden, its step
    // stays queued for the next tick, so a window that never shows keeps done() false.
    void step()
    {
        if (m_steps.empty())
            return;
        QWidget* w = FindLoadedScreen(m_steps.front().screen);
        if (!w || !w->isVisible())
            return;
        const Step s = m_steps.front();
        // Popped before the click, since a click may run a nested event loop where the timer ticks
        // again and must find the next step. The copy in s outlives the popped element.
        m_steps.pop_front();
        m_seen << s.screen + ":" + ::Run.PlayerName;
        if (auto* b = w->findChild<QAbstractButton*>(s.button))
            b->click();
    }
    QTimer m_timer;
    std::deque<Step> m_steps;
    QStringList m_seen;
};

TEST(SeasonEndRenegotiation, EachExpiringPlayerIsSettledThroughHisWindow)
{
    ContractLeague league;
    RegisterNegotiationScreens();
    auto expiring = [&](const QString& nom, int age, int experience, bool willing) {
        league.AddSkater(nom, "Boston", "C",
                         {{"Age", age}, {"Experience", experience}, {"EndSeasonWantNego", willing},
                          {"AnneeCont", 0}, {"Salaire", 900000.0}, {"Overall", 71}, {"LineNormal", 4}});
    };
    expiring("Alain Veteran", 30, 9, true);
    // Unwilling to negotiate, he gets no window, only the failure box and the VVV record: three
    // scripted steps serve four expiring players.
    expiring("Bruno Refus", 31, 10, false);
    expiring("Carl Arbitre", 26, 5, true);
    league.AddGoalie("Denis Qualif", "Boston",
                     {{"Age", 22}, {"Experience", 2}, {"AnneeCont", 0}, {"Salaire", 600000.0}, {"BenchPos", 1}});
    league.AddSkater("Sous Contrat", "Boston", "D", {{"AnneeCont", 2}, {"LineNormal", 8}});
    // Read before the run, as signing rewrites his row; the 3 matches the years in the ZZZ record.
    const float alainAsk = league.Demand("Alain Veteran", 3);

    WindowScript user;
    user.press("frmOffrirContrat", "Command1");
    user.press("frmArbitrage", "Command3");
    user.press("frmQualify", "Command1");
    league.dialogs
        .expectBox(MsgAnswer::OK, QStringLiteral("Succès signature"),
                   QStringLiteral("Super ! Voilà le genre de négociations que j'aime : Courte et fructueuse !"))
        .expectBox(MsgAnswer::OK, QStringLiteral("Échec Négociations"));

    RenegotiateExpiringContracts();

    EXPECT_TRUE(user.done());
    EXPECT_EQ(user.seen(), (QStringList{"frmOffrirContrat:Alain Veteran", "frmArbitrage:Carl Arbitre",
                                        "frmQualify:Denis Qualif"}));
    EXPECT_TRUE(league.dialogs.allAnswered());
    EXPECT_FALSE(::Run.WaitFlag);
    EXPECT_EQ(league.Actions(),
              (std::vector<QStringList>{
                  Record("ZZZ", {"Boston", "Alain Veteran", WholeDollars(alainAsk), "3", "Oui"}),
                  Record("VVV", {"Boston", "Bruno Refus"}),
                  Record("WWW", {"Boston", "Carl Arbitre", "0", "0", "Non"}),
                  Record("YYY", {"Boston", "Denis Qualif", "660000", "1", "Oui"}),
              }));
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'Alain Veteran'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'Alain Veteran'").toInt(), 9);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'Carl Arbitre'").toString(), "FA");
    EXPECT_EQ(league.Get("tblGardiens", "Salaire", "Nom = 'Denis Qualif'").toDouble(), 660000.0);
    // Nobody of the club is left with an expired contract.
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston' AND AnneeCont = 0"), 0);
    EXPECT_EQ(league.Count("tblGardiens", "Equipe = 'Boston' AND AnneeCont = 0"), 0);
}

}  // namespace
