#include "playoffs/PlayoffGameDay.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "playoffs/CupChampion.h"
#include "playoffs/PlayoffStories.h"
#include "season/Bracket.h"
#include "desk/ShellServices.h"

#include <QStringList>

namespace {

struct PlayoffGameDayStars {
    QStringList lines;  // "<Joueur> (<GameLog>)"
};

// The first two log rows of a side, in the order the log holds them.
PlayoffGameDayStars playoffGameDayStars(int game, const QString& team)
{
    PlayoffGameDayStars stars;
    OpenLeagueQuery(QStringLiteral("Select * from tblGameLog Where NoGame = ? and Equipe = ?"), {game, team});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return stars;
    rs.MoveFirst();
    for (int i = 0; i < 2 && !rs.IsEOF(); ++i, rs.MoveNext())
        stars.lines << rs["Joueur"].toString() + QStringLiteral(" (") + rs["GameLog"].toString() + QLatin1Char(')');
    return stars;
}

}  // namespace

PlayoffStoryWriter& PlayoffStoryHook()
{
    static PlayoffStoryWriter hook = [](int round) { WritePlayoffGameStory(round); };
    return hook;
}

PlayoffHook& ChampionScreenHook()
{
    static PlayoffHook hook = [] { ModalWaitFor(QStringLiteral("frmGagnantCoupe"), true); };
    return hook;
}

namespace {
const LaunchReset playoffStoryHookAtLaunch = KeptAtLaunch(PlayoffStoryHook());
const LaunchReset championScreenHookAtLaunch = KeptAtLaunch(ChampionScreenHook());
}  // namespace

void ReportPlayoffGameDay()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where Done = 0 Order By NoAuto"));
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    Run.MainRecordset.MoveFirst();
    const int game = Run.MainRecordset["NoAuto"].toInt();
    const PlayoffGamePlace place = PlayoffGamePlaceOf(game);
    // Outside the bracket nothing is counted, and no earlier story is published again.
    if (place.series == 0)
        return;

    OpenLeagueQuery(QStringLiteral("Select * From tblPlayOffStruct Where Serie = ?"), {place.serie});
    Recordset& series = Run.MainRecordset;
    if (series.RecordCount() == 0)
        return;
    series.MoveFirst();
    // A series already decided takes no more wins: its counts never pass four.
    if (series["Winner"].toString() != QLatin1String("NA"))
        return;

    const bool homeWon = Run.AwayGoals < Run.HomeGoals;
    const QString field =
        Team1AtHome(place.game) == homeWon ? QStringLiteral("Count1") : QStringLiteral("Count2");
    // The game's win, its story and, after the final, the crowning go together; the champion's
    // screen, which waits on the manager, gets them committed.
    LeagueTransaction transaction;
    series.Edit();
    series.Set(field, series[field].toInt() + 1);
    series.Update();

    // The story starts from an empty slot, so nothing of an earlier item is queued again.
    ArticleSlot& slot = Run.ArticleSlots[0];
    slot.Headline.clear();
    slot.Article.clear();
    slot.Picture.clear();
    if (PlayoffStoryWriter& story = PlayoffStoryHook())
        story(place.round);

    const PlayoffGameDayStars away = playoffGameDayStars(game, Run.AwayTeam);
    const PlayoffGameDayStars home = playoffGameDayStars(game, Run.HomeTeam);
    // Two standouts a side make the sentence; a log short of rows leaves it out.
    if (away.lines.size() == 2 && home.lines.size() == 2) {
        slot.Article += QStringLiteral(" ") + away.lines[0] + QStringLiteral(" et ") + away.lines[1]
                        + QStringLiteral(" se sont démarqués du côté de ") + Run.AwayTeam
                        + QStringLiteral(". Du côté de ") + Run.HomeTeam + QStringLiteral(", ");
        slot.Article += home.lines[0] + QStringLiteral(" et ") + home.lines[1] + QStringLiteral(" ont connu un fort match.");
    }

    const ArticleSlot written = slot;
    ArticleSlot item = written;
    if (item.Headline.isEmpty())
        item.Headline = QStringLiteral(" ");
    // The story names its picture in full; the queue puts the program folder before it.
    if (item.Picture.startsWith(Run.AppFolder) && !Run.AppFolder.isEmpty())
        item.Picture = item.Picture.mid(Run.AppFolder.size());
    else if (item.Picture.isEmpty())
        item.Picture = QStringLiteral(" ");
    const bool userPlayed = Run.UserTeam == Run.HomeTeam || Run.UserTeam == Run.AwayTeam;
    QueueActionArticle(userPlayed ? 1 : 2, item);
    // The slot stays as the story and the standouts left it.
    Run.ArticleSlots[0] = written;

    if (!Run.CupFinalOver)
        return;
    Run.CupFinalOver = false;
    CrownCupChampion();
    transaction.Commit();
    OpenLeagueQuery(QStringLiteral("Select * From tblTrophees Where Award = 'Stanley' Order By Year Desc, rowid Desc"));
    Recordset& cup = Run.MainRecordset;
    if (cup.RecordCount() == 0)
        return;
    cup.MoveFirst();
    if (cup["Name1"].toString() == Run.UserTeam) {
        if (PlayoffHook& screen = ChampionScreenHook())
            screen();
    }
}
