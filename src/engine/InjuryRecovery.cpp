/*
 * Counts down each injured skater and goalie by one step and brings back those on their last step,
 * with a French story and a place in the lines or on the bench. HealInjuries handles the skaters
 * first, then the goalies, then two club counters. It works through the shared recordset slots in
 * Run, so each helper query has to use a slot other than the one holding the rows being walked. A
 * replaceable hook shows the return screen for skaters of the user's club, and that path leaves
 * the line placement undone here.
 */
#include "engine/InjuryRecovery.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/EngineNews.h"
#include "platform/Formats.h"
#include "platform/Random.h"
#include "desk/ShellServices.h"

#include <optional>

namespace {

// The hook lives in a function-local static, built on first use, so the launch object below can
// call this during static initialisation. It returns a reference because SetReturnInjuryHook
// replaces the stored function through it.
std::function<void()>& injuryReturnHook()
{
    static std::function<void()> hook = [] { ModalWaitFor(QStringLiteral("frmReturnInjury"), true); };
    return hook;
}
const LaunchReset injuryReturnHookAtLaunch = KeptAtLaunch(injuryReturnHook());

// Both openings end on an open parenthesis. The injury type follows, and each continuation starts
// with the closing one, so the three pieces have to change together.
const QString kInjuryOpeningA = QStringLiteral(" est finalement prêt à regagner l'alignement, suite à son absence (");
const QString kInjuryOpeningB = QStringLiteral(" a annoncé qu'il était prêt à effectuer un retour au jeu après une absence provoquée (");

QString injuryHeadline(const QString& nom)
{
    // The draw is scaled by 3 and then rounded, so the headlines are not equally likely: 0.1 gives
    // 0.3 and the first, 0.4 gives 1.2 and the second, while 0.6 (1.8) and 0.9 (2.7) both reach
    // the last.
    const int r = CIntRound(double(3.0f * Rnd()));
    if (r == 0)
        return nom + QStringLiteral(" de retour dans l'alignement !");
    if (r == 1)
        return nom + QStringLiteral(" prêt à revenir au jeu !");
    return nom + QStringLiteral(" revient dans le feu de l'action !");
}

// Whether the club plays in the current playoff round (its games by number, played or not).
bool injuryClubInRound(const QString& club)
{
    // The defaults serve every round below 98, and the tests run from the latest stage down so
    // that the first match wins. Round 100 fails 112 and 105, passes 98 and searches games 1349 to
    // 1376.
    int low = 1293, high = 1348;
    if (Run.CurrentRound >= 112) {
        low = 1391;
        high = 100000;
    } else if (Run.CurrentRound >= 105) {
        low = 1377;
        high = 1390;
    } else if (Run.CurrentRound >= 98) {
        low = 1349;
        high = 1376;
    }
    // The fourth slot is used because the caller is still walking the skaters in the third.
    OpenLeagueQuery4(QStringLiteral("SELECT NoAuto FROM tblSchedule WHERE (Home = ? OR Away = ?) AND NoAuto >= ? AND NoAuto <= ?"),
                     {club, club, low, high});
    return Run.FourthRecordset.RecordCount() > 0;
}

// Names starting with "Pros" and the value "FA" do not count as a club; their healed players get
// position 0 instead of a place in the order.
bool injuryOnAClub(const QString& club)
{
    return !club.startsWith(QLatin1String("Pros")) && club != QLatin1String("FA");
}

}  // namespace

std::function<void()> SetReturnInjuryHook(std::function<void()> hook)
{
    // The old hook is moved out before the new one is stored, so a caller can put it back later.
    // An empty function is accepted, since the call site tests for it.
    std::function<void()> previous = std::move(injuryReturnHook());
    injuryReturnHook() = std::move(hook);
    return previous;
}

void HealInjuries()
{
    const bool playoffs = Run.CurrentRound >= 91;

    // Skaters, on the third slot: the return screen reads the healed skater's club from it.
    // Only the columns the recovery reads and writes: the rows are those of `SELECT *`.
    OpenLeagueQuery3(QStringLiteral("SELECT Nom, Equipe, Injury, InjuryTime, InjuryType, InjuryRush, Overall, CurMatch, CurButs, "
                                    "CurPasses, PlayOffsMatch, PlayOffsButs, PlayOffsPasses, LineNormal, LinePP, LineSH, LineF "
                                    "FROM tblJoueurs WHERE InjuryTime > 0"));
    Recordset& skaters = Run.ThirdRecordset;
    const int skaterCount = skaters.RecordCount();
    for (int i = 0; i < skaterCount; ++i, skaters.MoveNext()) {
        const int left = skaters[QStringLiteral("InjuryTime")].toInt();
        // The query only returns values above 0, so anything but 1 is at least 2 here: 3 becomes 2
        // and the row is done. A value of 1 goes on to the full recovery below, which writes the 0
        // itself.
        if (left != 1) {
            skaters.Edit();
            skaters.Set(QStringLiteral("InjuryTime"), left - 1);
            skaters.Update();
            continue;
        }
        const QString nom = skaters[QStringLiteral("Nom")].toString();
        const QString club = skaters[QStringLiteral("Equipe")].toString();
        Run.PlayerName = nom;
        const QString headline = injuryHeadline(nom);
        // Reads a column of the current row as text. The article must be finished before the edit
        // below, which overwrites InjuryType with "NA".
        auto n = [&skaters](const char* f) { return skaters[QString::fromLatin1(f)].toString(); };
        QString article = nom + QStringLiteral(", de ") + club;
        if (playoffs) {
            article += kInjuryOpeningA + n("InjuryType");
            if (skaters[QStringLiteral("PlayOffsMatch")].toInt() == 0)
                article += QStringLiteral("). Il n'a disputé aucun match au cours des présentes séries éliminatoires...");
            else
                article += QStringLiteral("). Depuis le début des séries, il a enregistré ") + n("PlayOffsButs") + QStringLiteral(" buts et ajouté ") +
                           n("PlayOffsPasses") + QStringLiteral(" assistances jusqu'à maintenant, en ") + n("PlayOffsMatch") +
                           QStringLiteral(" parties. Il est maintenant prêt à aider son équipe.");
        } else {
            // A rounded draw gives 0 or 1. The same value picks the opening and the closing
            // sentence, so the two stay matched.
            const int c = CIntRound(double(Rnd()));
            article += (c == 0 ? kInjuryOpeningA : kInjuryOpeningB) + n("InjuryType");
            const bool played = skaters[QStringLiteral("CurMatch")].toInt() != 0;
            const QString figures = QStringLiteral("). Depuis le début de la saison, il a enregistré ") + n("CurButs") + QStringLiteral(" buts et ajouté ") +
                                    n("CurPasses") + QStringLiteral(" assistances jusqu'à maintenant cette année, en ") + n("CurMatch") +
                                    QStringLiteral(" parties. ");
            if (c == 0)
                article += played ? figures + QStringLiteral("Son retour est grandement apprécié.")
                                  : QStringLiteral("). Il n'a toujours pas joué de matchs cette saison dans la DUV mais son retour au jeu donne définitivement plus de profondeur à sa formation. Son retour est bienvenue.");
            else
                article += played ? figures + QStringLiteral("Nous avons hâte de le revoir sur la patinoire.")
                                  : QStringLiteral("). Il n'a toujours pas disputé de match cette saison dans la DUV, mais son retour permettra beaucoup plus de lattitude à sa formation en fonction des matchs importants à venir.");
        }
        const int overall = skaters[QStringLiteral("Overall")].toInt();
        // The healed player, his story and his place in the lines go together; the return
        // screen, which waits on the manager, gets them committed.
        std::optional<LeagueTransaction> healed;
        // Held in an optional so that the transaction can be ended early, before the return screen
        // opens; the ordinary path commits at the end of the pass.
        healed.emplace();
        skaters.Edit();
        skaters.Set(QStringLiteral("Injury"), false);
        skaters.Set(QStringLiteral("InjuryTime"), 0);
        skaters.Set(QStringLiteral("InjuryType"), QStringLiteral("NA"));
        skaters.Set(QStringLiteral("InjuryRush"), false);
        skaters.Update();

        const bool user = club == Run.UserTeam;
        // In the playoffs only clubs with a game in the current round make news. Otherwise the
        // user's skaters do, and others need an Overall of at least 60. The next test then
        // silences the user's club after round 8.
        bool news = playoffs ? injuryClubInRound(club) : (user || overall > 59);
        if (Run.CurrentRound > 8 && user)
            news = false;
        if (news)
            QueueEngineNews(user ? 1 : 5, headline, article, 7, PlayerPicture(nom));
        // Filled even when no news was queued, and overwritten by the next healed player.
        Run.ArticleSlots[0] = ArticleSlot{headline, article, PlayerPicture(nom), 7};

        if (Run.CurrentRound > 8 && user) {
            // Rounds 9 to 91 always show the screen. Later ones show it only if the newest history
            // row still reads "Inconnu"; with no row at all, the skater is placed automatically
            // below.
            bool screen = Run.CurrentRound <= 91;
            if (!screen) {
                OpenLeagueQuery(QStringLiteral("SELECT PlayOffHistory FROM tblDGHistory ORDER BY NoAuto DESC"));
                screen = Run.MainRecordset.RecordCount() > 0 &&
                         Run.MainRecordset[QStringLiteral("PlayOffHistory")].toString() == QLatin1String("Inconnu");
            }
            if (screen) {
                Run.CallerTag = QStringLiteral("Joueurs");
                // Commit and reset come before the hook, so no transaction of this loop is open
                // while the screen waits.
                healed->Commit();
                healed.reset();
                if (injuryReturnHook())
                    injuryReturnHook()();
                // Skips the automatic placement, so the line columns keep whatever they held or
                // the hook wrote. The loop still moves to the next row.
                continue;
            }
        }

        // One past the deepest healthy teammate; alone on his club, the first place.
        OpenLeagueQuery2(QStringLiteral("SELECT LineNormal FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND Nom <> ? ORDER BY LineNormal DESC"),
                         {club, nom});
        // With the deepest healthy teammate at 14 the skater gets 15. A second one healed for the
        // same club then gets 16, because the first already counts as healthy.
        int line = 0;
        if (injuryOnAClub(club))
            line = Run.SecondRecordset.RecordCount() > 0 ? Run.SecondRecordset[QStringLiteral("LineNormal")].toInt() + 1 : 1;
        skaters.Edit();
        skaters.Set(QStringLiteral("LineNormal"), line);
        // The other three line columns are cleared, so he returns in LineNormal only.
        for (const char* f : {"LinePP", "LineSH", "LineF"})
            skaters.Set(QString::fromLatin1(f), 0);
        skaters.Update();
        healed->Commit();
    }

    // Goalies.
    OpenLeagueQuery(QStringLiteral("SELECT Nom, Equipe, Injury, InjuryTime, InjuryType, InjuryRush, CurMatch, CurV, CurMBA, CurPCT, "
                                   "BenchPos FROM tblGardiens WHERE InjuryTime > 0"));
    Recordset goalies = std::move(Run.MainRecordset);  // the news queue works on the main slot
    for (int i = 0; i < goalies.RecordCount(); ++i, goalies.MoveNext()) {
        const int left = goalies[QStringLiteral("InjuryTime")].toInt();
        if (left != 1) {
            goalies.Edit();
            goalies.Set(QStringLiteral("InjuryTime"), left - 1);
            goalies.Update();
            continue;
        }
        const QString nom = goalies[QStringLiteral("Nom")].toString();
        const QString club = goalies[QStringLiteral("Equipe")].toString();
        const QString headline = injuryHeadline(nom);
        // Drawn in the playoffs too, unlike for skaters, because the goalie story has a single
        // form built on the season figures.
        const int c = CIntRound(double(Rnd()));
        auto n = [&goalies](const char* f) { return goalies[QString::fromLatin1(f)].toString(); };
        QString article = nom + QStringLiteral(", de ") + club + (c == 0 ? kInjuryOpeningA : kInjuryOpeningB) + n("InjuryType");
        if (goalies[QStringLiteral("CurMatch")].toInt() != 0)
            article += QStringLiteral("). Depuis le début de la saison, il a enregistré ") + n("CurV") + QStringLiteral(" victoires en ") + n("CurMatch") +
                       QStringLiteral(" parties, présentant une moyenne de buts accordés de ") +
                       FormatNumber(goalies[QStringLiteral("CurMBA")].toDouble(), QStringLiteral("0.00")) +
                       QStringLiteral(" et un pourcentage d'arrêt de ") + SavePercentText(goalies[QStringLiteral("CurPCT")].toDouble()) +
                       (c == 0 ? QStringLiteral(". Son retour est bienvenue !") : QStringLiteral(". Bon retour dans le feu de l'action !"));
        else
            article += c == 0 ? QStringLiteral("). Cette saison, il n'a disputé aucun match dams la DUV mais anticipe de voir de l'action bientôt.")
                              : QStringLiteral("). Il n'a disputé aucun match dans la DUV cette saison.");
        // A plain scoped transaction is enough here, as no screen interrupts a goalie's recovery.
        LeagueTransaction healed;
        goalies.Edit();
        goalies.Set(QStringLiteral("Injury"), false);
        goalies.Set(QStringLiteral("InjuryTime"), 0);
        goalies.Set(QStringLiteral("InjuryType"), QStringLiteral("NA"));
        goalies.Set(QStringLiteral("InjuryRush"), false);
        goalies.Update();
        // Outside the playoffs every healed goalie is news, with no Overall threshold and no
        // exception for the user's club.
        if (!playoffs || injuryClubInRound(club))
            QueueEngineNews(club == Run.UserTeam ? 1 : 5, headline, article, 7, PlayerPicture(nom));
        Run.ArticleSlots[0] = ArticleSlot{headline, article, PlayerPicture(nom), 7};

        OpenLeagueQuery2(QStringLiteral("SELECT BenchPos FROM tblGardiens WHERE Equipe = ? AND Nom <> ? AND Injury = 0 ORDER BY BenchPos DESC"),
                         {club, nom});
        // Same rule as for the skaters' lines: one past the last healthy goalie of the club, 1 if
        // there is none, 0 when he is not on a club.
        int bench = 0;
        if (injuryOnAClub(club))
            bench = Run.SecondRecordset.RecordCount() > 0 ? Run.SecondRecordset[QStringLiteral("BenchPos")].toInt() + 1 : 1;
        goalies.Edit();
        goalies.Set(QStringLiteral("BenchPos"), bench);
        goalies.Update();
        healed.Commit();
    }

    // Clubs.
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET DontWantTrade = DontWantTrade - 1 WHERE DontWantTrade <> 0"));
    // Rows at 0 are left out, so a counter that has run down stays there instead of going
    // negative.
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET WeekLocker = WeekLocker - 1 WHERE WeekLocker <> 0"));
}
