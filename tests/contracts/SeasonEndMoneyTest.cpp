/*
 * Checks the money side of a season's end: the verdict on the club's balance, the salary cap
 * change, and the two screens that show them. The first tests call the text and rule functions
 * directly with limit values. CapLeague then builds a league whose caps, champion and salaries are
 * known, and the cap tests read back what ApplySalaryCapChange stored and returned. The screen
 * tests open each form by name through a modal wait, act on it from a timer, and look at what
 * remains once the wait has ended. They share the global ::Run, whose team, folder and wait flag
 * must be set before a screen opens.
 */
#include "TestLeague.h"

#include "contracts/ContractScreens.h"
#include "contracts/FinancialVerdict.h"
#include "contracts/SalaryCap.h"
#include "contracts/frmBilanFin.h"
#include "contracts/frmCapChange.h"
#include "platform/AnimatedPicture.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kSeasonEndMoneyTestTeam = QStringLiteral("Montreal");

TEST(FinancialVerdict, SentenceAndMusicByBalanceBand)
{
    // A balance that sits on a limit belongs to the better band: -10000001 is catastrophic, while
    // -10000000 already gets the next sentence. The -1.5 row guards against cutting off the
    // fraction, since -1.5 cut to -1 would land in the balanced band.
    struct Case {
        double balance;
        const char* music;
        const char* start;
    } cases[] = {
        {-10000001, "BadEvent", "Notre bilan financier est catastrophique !"},
        {-10000000, "BadEvent", "Comment avez-vous réussi"},
        {-7000001, "BadEvent", "Comment avez-vous réussi"},
        {-7000000, "BadThing", "Notre bilan financier est vraiment mauvais."},
        {-4000000, "LowRider", "Vous avez eu beaucoup de difficulté"},
        {-2000000, "LowRider", "Nous finissons l'année dans le rouge."},
        {-1.5, "LowRider", "Nous finissons l'année dans le rouge."},
        {-1, "HappyEvent", "Vous avez réussi à faire balancer notre budget."},
        {0, "HappyEvent", "Vous avez réussi à faire balancer notre budget."},
        {1999999, "HappyEvent", "Vous avez réussi à faire balancer notre budget."},
        {2000000, "Suspension", "On peut dire que vous avez la gestion dans le sang !"},
        {5000000, "Finances", "Wow !"},
    };
    for (const Case& c : cases) {
        const FinancialVerdict v = VerdictForBalance(c.balance);
        // The table holds only the bare name, so "Finances" is compared as \Musique\Finances.mp3,
        // with single backslashes once the literal is read.
        EXPECT_EQ(v.music, QStringLiteral("\\Musique\\%1.mp3").arg(QLatin1String(c.music))) << c.balance;
        // Only the opening is compared here, which is enough to tell the bands apart; the source
        // text is UTF-8 because of the accents.
        EXPECT_TRUE(v.sentence.startsWith(QString::fromUtf8(c.start))) << c.balance << v.sentence.toStdString();
    }
    // Two bands are compared to the last character, so that the second half of the sentence is
    // covered as well.
    EXPECT_EQ(VerdictForBalance(-1).sentence,
              QString::fromUtf8("Vous avez réussi à faire balancer notre budget. C'est tout ce que j'attend de vous !"));
    EXPECT_EQ(VerdictForBalance(-20000000).sentence,
              QString::fromUtf8("Notre bilan financier est catastrophique ! Je ne peux accepter des résultats aussi "
                                "médiocres !"));
}

TEST(SalaryCapText, MillionsToOneDecimalWithTheRegionalSeparator)
{
    // A whole number of millions loses its decimal: 33000000 gives "33", not "33,0". The separator
    // is a comma.
    EXPECT_EQ(CapMillionsText(33000000), "33");
    EXPECT_EQ(CapMillionsText(52500000), "52,5");
    EXPECT_EQ(CapMillionsText(2500000), "2,5");
    EXPECT_EQ(CapMillionsText(-2500000), "-2,5");
    EXPECT_EQ(CapMillionsText(0), "0");
    EXPECT_EQ(CapMillionsText(50250000), "50,2");  // half to even
    // 50,35 is also a tie but goes up, because 3 is odd and 4 is even. Rounding halves upward
    // would pass this line and fail the one above.
    EXPECT_EQ(CapMillionsText(50350000), "50,4");
}

TEST(SalaryCapRule, ChampionsAreComparedExactly)
{
    // The shifts are in millions: 5 here turns a 65 million ceiling into 70 million in the table
    // of SalaryCapChange below.
    EXPECT_EQ(CapRuleForChampion("NY Igloos").dMax, 5);
    EXPECT_EQ(CapRuleForChampion("Winnipeg").dMin, -3);
    EXPECT_EQ(CapRuleForChampion("Winnipeg").dMax, -4);
    EXPECT_EQ(CapRuleForChampion("Edmonton").dMax, 0);
    // A champion with a zero shift shares its explanation with the season that has no champion
    // yet.
    EXPECT_EQ(CapRuleForChampion("Edmonton").explanation, SteadyCapExplanation());
    // Another spelling is "any other team": the second fall.
    const ChampionCapRule other = CapRuleForChampion("detroit");
    // In small letters the name misses the "Detroit" rule, which raises the caps by 3 and 4, and
    // falls to the default of -4 and -5.
    EXPECT_EQ(other.dMax, -5);
    EXPECT_EQ(other.dMin, -4);
    EXPECT_TRUE(other.explanation.contains("le plafond a été révisé à la baisse"));
}

// A league with its caps, a last champion, and salaries on both sides of one fifth of the ceiling.
struct CapLeague : TestLeague {
    // With gameDecides true the champion sets the change and the next values stay unused. With
    // false, nextMin and nextMax are the new caps themselves in dollars, not differences.
    CapLeague(double minCap, double maxCap, const QString& champion, bool gameDecides = true, double nextMin = 0,
              double nextMax = 0)
    {
        ::Run.UserTeam = kSeasonEndMoneyTestTeam;
        SetSettings({{"MinPlafond", minCap}, {"MaxPlafond", maxCap}});
        SetExtraInfos({{"GameDecideCap", gameDecides}, {"NextMinPlafond", nextMin}, {"NextMaxPlafond", nextMax}});
        // An empty champion leaves the trophy table without a Stanley row, which is how a first
        // season looks.
        if (!champion.isEmpty()) {
            Insert("tblTrophees", {{"Award", "Stanley"}, {"Year", 2}, {"Name1", champion}});
            // The older winner goes in last, so a reader that took the latest row instead of the
            // highest year would be caught: with Winnipeg as champion it would move the ceiling by
            // +5 instead of -4.
            Insert("tblTrophees", {{"Award", "Stanley"}, {"Year", 1}, {"Name1", "NY Igloos"}});
        }
        AddTeam(kSeasonEndMoneyTestTeam);
        // The salaries are chosen around 10200000, a fifth of a 51 million ceiling: Riche is far
        // above, Pile exactly on it, Espoir one dollar over. GRiche puts a salary above it in the
        // goalies' table too.
        AddSkater("Riche", kSeasonEndMoneyTestTeam, "C", {{"Salaire", 15000000.0}, {"AnneeCont", 4}});
        AddSkater("Pile", "FA", "C", {{"Salaire", 10200000.0}});
        AddSkater("Espoir", "Pros1", "C", {{"Salaire", 10200001.0}, {"ProspectTime", 2}});
        AddGoalie("GRiche", "Boston", {{"Salaire", 12000000.0}});
    }
    double salary(const char* table, const char* nom) { return Get(table, "Salaire", "Nom = ?", {nom}).toDouble(); }
    // The condition holds for any row, so the settings are read without a key.
    double setting(const char* field) { return Get("tblSettings", field, "1 = 1").toDouble(); }
};

// Both caps move together or not at all. NY Igloos adds 4 and 5: from 66 million the ceiling would
// reach 71 and nothing changes, while 65 gives 70 and is accepted. Quebec takes off 4 and 5: a
// floor of 28 would fall to 24 and is refused, while 29 gives 25 and passes. The limits themselves
// are therefore allowed.
TEST(SalaryCapChange, AutomaticFromTheLastChampionWithinTheBounds)
{
    struct Case {
        const char* champion;
        double minCap, maxCap, newMin, newMax;
        CapColour colour;
        const char* headline;
        const char* minLine;
        const char* maxLine;
        const char* explanation;
    } cases[] = {
        {"Detroit", 30e6, 47e6, 33e6, 51e6, CapColour::Green, "Le plafond salarial revu à la Hausse",
         "Plafond minimum : +3 mil (33 millions)", "Plafond maximum : +4 mil (51 millions)", "ajustement du plafond vers le haut"},
        {"NY Igloos", 30e6, 66e6, 30e6, 66e6, CapColour::White, "Le plafond salarial demeure le même",
         "Plafond minimum : inchangé (30 millions)", "Plafond maximum : inchangé (66 millions)", "ne sera pas ajusté"},
        {"NY Igloos", 30e6, 65e6, 34e6, 70e6, CapColour::Green, "Le plafond salarial revu à la Hausse",
         "Plafond minimum : +4 mil (34 millions)", "Plafond maximum : +5 mil (70 millions)", "vers le haut"},
        {"Quebec", 28e6, 50e6, 28e6, 50e6, CapColour::White, "Le plafond salarial demeure le même",
         "Plafond minimum : inchangé (28 millions)", "Plafond maximum : inchangé (50 millions)", "ne sera pas ajusté"},
        {"Quebec", 29e6, 50e6, 25e6, 45e6, CapColour::Red, "Le plafond salarial revu à la Baisse",
         "Plafond minimum : -4 mil (25 millions)", "Plafond maximum : -5 mil (45 millions)", "le plafond a été révisé"},
        {"Winnipeg", 30e6, 50e6, 27e6, 46e6, CapColour::Red, "Le plafond salarial revu à la Baisse",
         "Plafond minimum : -3 mil (27 millions)", "Plafond maximum : -4 mil (46 millions)", "le plafond salarial a été révisé"},
        {"Edmonton", 30.5e6, 50e6, 30.5e6, 50e6, CapColour::White, "Le plafond salarial demeure le même",
         "Plafond minimum : inchangé (30,5 millions)", "Plafond maximum : inchangé (50 millions)", "ne sera pas ajusté"},
    };
    for (const Case& c : cases) {
        // Each case needs its own league, because applying the change overwrites the caps that the
        // next case would start from.
        CapLeague league(c.minCap, c.maxCap, c.champion);
        const CapChange change = ApplySalaryCapChange();
        // The ceiling is part of the label because NY Igloos and Quebec each appear twice.
        const std::string label = std::string(c.champion) + " " + std::to_string(c.maxCap);
        EXPECT_EQ(league.setting("MinPlafond"), c.newMin) << label;
        EXPECT_EQ(league.setting("MaxPlafond"), c.newMax) << label;
        EXPECT_EQ(change.colour, c.colour) << label;
        EXPECT_EQ(change.headline, QString::fromUtf8(c.headline)) << label;
        EXPECT_EQ(change.minimumLine, QString::fromUtf8(c.minLine)) << label;
        EXPECT_EQ(change.maximumLine, QString::fromUtf8(c.maxLine)) << label;
        EXPECT_TRUE(change.explanation.contains(QString::fromUtf8(c.explanation))) << label;
        // The limit comes from the new ceiling, not the old one: Detroit's 47 million becomes 51,
        // so the limit is 10.2 million rather than 9.4.
        EXPECT_EQ(change.salaryLimit, c.newMax / 5) << label;
    }
}

TEST(SalaryCapChange, EverySalaryAboveAFifthOfTheNewCeilingComesDownToIt)
{
    // Detroit raises the ceiling to 51 million, so the limit is 10200000. Riche drops from 15
    // million, Espoir loses one dollar, and Pile, already on the limit, keeps his salary.
    CapLeague league(30e6, 47e6, "Detroit");
    ApplySalaryCapChange();
    EXPECT_EQ(league.salary("tblJoueurs", "Riche"), 10200000.0);
    EXPECT_EQ(league.salary("tblJoueurs", "Pile"), 10200000.0);
    EXPECT_EQ(league.salary("tblJoueurs", "Espoir"), 10200000.0);
    EXPECT_EQ(league.salary("tblGardiens", "GRiche"), 10200000.0);
    // The cut touches the salary alone; the four contract years stay as they were.
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = ?", {"Riche"}).toInt(), 4);
}

TEST(SalaryCapChange, ManualTakesTheCommissionersValues)
{
    {
        // Detroit is still the last champion here and would have given 33 and 54 million; the
        // stored 31 and 52.5 show that the champion is ignored in manual mode.
        CapLeague league(30e6, 50e6, "Detroit", false, 31e6, 52.5e6);
        const CapChange change = ApplySalaryCapChange();
        EXPECT_EQ(league.setting("MaxPlafond"), 52.5e6);
        EXPECT_EQ(league.setting("MinPlafond"), 31e6);
        EXPECT_EQ(change.headline, "Le plafond salarial revu manuellement");
        // A manual rise is written without a plus sign, unlike the "+3 mil" of an automatic one.
        EXPECT_EQ(change.minimumLine, "Plafond minimum : 1 mil (31 millions)");
        EXPECT_EQ(change.maximumLine, "Plafond maximum : 2,5 mil (52,5 millions)");
        EXPECT_EQ(change.explanation,
                  QString::fromUtf8("Le commissaire a décidé lui-même de procéder à l'ajustement du cap salarial."));
        // A manual change takes none of the green, white or red of the automatic result.
        EXPECT_EQ(change.colour, CapColour::AsDesigned);
        EXPECT_EQ(league.salary("tblJoueurs", "Riche"), 10500000.0);
    }
    {
        // No change at all still brings the salaries under a fifth of the ceiling; no bounds apply.
        CapLeague league(20e6, 50e6, "", false, 20e6, 50e6);
        const CapChange change = ApplySalaryCapChange();
        // An unmoved cap reads "0 mil" in manual mode, where the automatic text says "inchangé".
        EXPECT_EQ(change.minimumLine, "Plafond minimum : 0 mil (20 millions)");
        EXPECT_EQ(change.maximumLine, "Plafond maximum : 0 mil (50 millions)");
        // A fifth of 50 million is 10 million, so the goalie comes down from 12 although the
        // ceiling did not move.
        EXPECT_EQ(league.salary("tblGardiens", "GRiche"), 10000000.0);
    }
    {
        CapLeague league(30e6, 50e6, "", false, 28e6, 47.5e6);
        const CapChange change = ApplySalaryCapChange();
        EXPECT_EQ(change.minimumLine, "Plafond minimum : -2 mil (28 millions)");
        // The difference is new less old, 47.5 - 50 = -2.5, and it brings its own minus sign.
        EXPECT_EQ(change.maximumLine, "Plafond maximum : -2,5 mil (47,5 millions)");
    }
}

TEST(SalaryCapChange, FirstSeasonWithoutChampionKeepsTheCap)
{
    CapLeague league(30e6, 50e6, "");
    const CapChange change = ApplySalaryCapChange();
    EXPECT_EQ(league.setting("MaxPlafond"), 50e6);
    EXPECT_EQ(league.setting("MinPlafond"), 30e6);
    EXPECT_EQ(change.headline, "Le plafond salarial demeure le même");
    EXPECT_EQ(change.explanation, SteadyCapExplanation());
    // The salaries are still held to a fifth of the ceiling when the cap stays put: 15 million
    // becomes 10.
    EXPECT_EQ(league.salary("tblJoueurs", "Riche"), 10000000.0);
}

// The two screens shown the way the end-of-season sequence shows them.
class SeasonEndMoneyScreens : public ::testing::Test {
protected:
    // The wait looks the screens up by name, so they must be registered before a test opens one.
    void SetUp() override { RegisterContractScreens(); }
    // The flag is global; left set by a failed test, it would look like a running wait to the next
    // one.
    void TearDown() override
    {
        ::Run.WaitFlag = false;
    }

    // Waits on the screen as the sequence does; `press` runs once it shows.
    QPointer<QWidget> waitOn(const QString& name, const std::function<void(QWidget*)>& press)
    {
        // A QPointer turns null when its widget is destroyed, which lets the caller check that the
        // screen is gone after the wait.
        QPointer<QWidget> seen;
        // The zero timer fires only once the event loop inside ModalWaitFor runs, when the screen
        // should be loaded. Capturing locals by reference holds because this function stays
        // blocked in that wait.
        QTimer::singleShot(0, [&] {
            seen = FindLoadedScreen(name);
            // A failed ASSERT leaves only this lambda, so `press` is skipped and the guard below
            // has to end the wait.
            ASSERT_TRUE(seen);
            EXPECT_TRUE(::Run.WaitFlag);
            press(seen);
        });
        // Never more than a few seconds, even when the screen fails to end the wait.
        QTimer guard;
        guard.setSingleShot(true);
        // The guard is a local timer, so it dies on return and cannot end a later test's wait.
        QObject::connect(&guard, &QTimer::timeout, [] { EndWait(); });
        guard.start(5000);
        EXPECT_TRUE(ModalWaitFor(name));
        return seen;
    }

    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(SeasonEndMoneyScreens, VerdictShowsTheSentenceAndItsButtonEndsTheWait)
{
    CapLeague league(30e6, 50e6, "Detroit");
    // Five million is the start of the best band, hence "Wow !" and Finances.mp3 below.
    league.Update("tblTeam", {{"Balance", 5000000.0}}, "Equipe = ?", {kSeasonEndMoneyTestTeam});
    // The music file must exist, since PlayMusic sends nothing for a missing one and there would
    // be no event to check.
    league.WriteFile("Musique/Finances.mp3", "ID3");
    ::Run.AppFolder = league.folder();
    // The text is copied while the screen is alive, because the click may lead to its destruction.
    QString text;
    const QPointer<QWidget> screen = waitOn("frmBilanFin", [&](QWidget* w) {
        auto* verdict = qobject_cast<frmBilanFin*>(w);
        text = verdict->Label1->text();
        EXPECT_EQ(verdict->windowTitle(), "Bilan Financier");
        EXPECT_TRUE(verdict->WebBrowser1->isVisible());
        EXPECT_TRUE(verdict->WebBrowser1->file().endsWith("President.gif"));
        verdict->Command1->click();
    });
    EXPECT_TRUE(text.startsWith("Wow !"));
    EXPECT_FALSE(::Run.WaitFlag);
    // Lets work still queued by the closing run before the pointer is checked.
    QApplication::processEvents();
    EXPECT_TRUE(screen.isNull());
    // An ASSERT, because front() and back() need a filled list. Only the first and last events are
    // fixed; others may come between them.
    ASSERT_GE(audio.events().size(), 2u);
    EXPECT_EQ(audio.events().front().verb, RecordingAudio::Verb::Play);
    EXPECT_TRUE(audio.events().front().file.endsWith("Finances.mp3"));
    EXPECT_EQ(audio.events().back().verb, RecordingAudio::Verb::Stop);
}

TEST_F(SeasonEndMoneyScreens, CapChangeIsMadeAsTheScreenOpensAndItsButtonEndsTheWait)
{
    CapLeague league(30e6, 50e6, "Winnipeg");
    ::Run.AppFolder = league.folder();
    QStringList lines;
    // Starts on a colour other than the expected red, so a callback that did not run cannot pass.
    CapColour colour = CapColour::AsDesigned;
    waitOn("frmCapChange", [&](QWidget* w) {
        auto* cap = qobject_cast<frmCapChange*>(w);
        EXPECT_EQ(cap->windowTitle(), "Changement au cap salarial ?");
        lines = {cap->Label1->text(), cap->Label2->text(), cap->Label3->text()};
        colour = cap->colour();
        EXPECT_TRUE(cap->Label1->styleSheet().contains("rgb(255,0,0)"));
        // The headline wraps inside its box without losing a line at the top or the foot.
        const QRect headline = QFontMetrics(cap->Label1->font())
                                   .boundingRect(QRect(0, 0, cap->Label1->width(), 100000),
                                                 int(cap->Label1->alignment()) | Qt::TextWordWrap, cap->Label1->text());
        // The text is measured at the label's own width with almost unlimited height, so the
        // result is the height the wrapped headline really needs.
        EXPECT_LE(headline.height(), cap->Label1->height());
        cap->Command1->click();
    });
    EXPECT_EQ(lines, (QStringList{"Le plafond salarial revu à la Baisse", "Plafond minimum : -3 mil (27 millions)",
                                  "Plafond maximum : -4 mil (46 millions)"}));
    EXPECT_EQ(colour, CapColour::Red);
    EXPECT_FALSE(::Run.WaitFlag);
    // The test does not call ApplySalaryCapChange itself, so 46 million in the settings proves
    // that opening the screen made the change.
    EXPECT_EQ(league.setting("MaxPlafond"), 46e6);
    EXPECT_EQ(league.salary("tblJoueurs", "Riche"), 9200000.0);
}

TEST_F(SeasonEndMoneyScreens, ClosedAnyOtherWayTheyStillEndTheWait)
{
    CapLeague league(30e6, 50e6, "Detroit");
    for (const char* name : {"frmBilanFin", "frmCapChange"}) {
        // close() goes round the button, so the end of the wait has to come from the closing
        // itself.
        const QPointer<QWidget> screen = waitOn(name, [](QWidget* w) { w->close(); });
        EXPECT_FALSE(::Run.WaitFlag) << name;
        QApplication::processEvents();
        EXPECT_TRUE(screen.isNull()) << name;
    }
}

TEST_F(SeasonEndMoneyScreens, InTheMainWindowTheirFrameHasNoCloseBox)
{
    CapLeague league(30e6, 50e6, "Detroit");
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // With a host set, the screen opens inside a sub-window of the area instead of on its own.
    SetScreenHost(&area);
    // Both start at the opposite of what is expected, so a callback that stops early makes the
    // checks fail.
    bool closeBox = true, visible = false;
    waitOn("frmBilanFin", [&](QWidget* w) {
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_TRUE(frame);
        closeBox = frame->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        visible = frame->isVisible() && w->isVisible();
        qobject_cast<frmBilanFin*>(w)->Command1->click();
    });
    // The host is cleared before `area` goes out of scope, or later screens would be given a
    // destroyed area.
    SetScreenHost(nullptr);
    EXPECT_FALSE(closeBox);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(::Run.WaitFlag);
}

}  // namespace
