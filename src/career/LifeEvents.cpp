/*
 * Stages the random turns of a club's life: an event that shifts a player's mood or a manager's
 * attribute, and the death of another club's skater. An event passes a chance roll, is drawn from
 * the catalogue, changes the database, queues and logs a story, and then plays its sound and opens
 * a modal window. A choice event instead hands the healthy players' names to another window and
 * stops there. Both paths draw through Rnd and read Run.UserTeam; the death also leaves its
 * headline and article in Run for its caller's side.
 */
#include "career/LifeEvents.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"
#include "desk/NewsPictures.h"
#include "desk/ShellServices.h"
#include "career/TurnPopUps.h"
#include "career/frmEvent1.h"
#include "career/frmEvent2.h"

#include <QCoreApplication>

namespace {
// Gives the query for the players an event may touch, each with the club as its one parameter. All
// four leave out injured players. An unknown position gives an empty text, which the caller takes
// as no event.
QString lifeEventPool(const QString& position)
{
    if (position == QLatin1String("All"))
        return QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23 AND Injury = 0");
    if (position == QLatin1String("D"))
        return QStringLiteral(
            "SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23 AND Position = 'D' AND Injury = 0");
    if (position == QLatin1String("G"))
        return QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND Injury = 0");
    // Lines above 22 are exactly those the other skater pools leave out, so a player is never in
    // both groups.
    if (position == QLatin1String("Farm"))
        return QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 AND Age < 27 AND Injury = 0");
    return {};
}

// A picture path as the queue stores it: relative to the program's folder.
QString lifeEventRelative(const QString& full)
{
    // A path outside the program's folder is kept whole.
    return full.startsWith(Run.AppFolder) ? full.mid(Run.AppFolder.size()) : full;
}

void lifeEventPlay(const QString& sound)
{
    StopMusic();
    QCoreApplication::processEvents();
    // PlayMusic takes no argument, so the track has to be in Run.MusicPath before the call.
    Run.MusicPath = EventMusicPath(Run.AppFolder, sound);
    PlayMusic();
}
}  // namespace

QString CareerPlayerPicture(const QString& nom)
{
    const QString file = nom + QStringLiteral(".jpg");
    if (IsSafePictureName(file))
        return QStringLiteral("\\Images\\Joueurs\\") + file;
    return lifeEventRelative(LeagueLogoPath());
}

int LifeEventRowDraw(float u, int n)
{
    // The shares are uneven. For n = 4, draws up to 0.375 give row 0, the next two quarters give
    // rows 1 and 2, and draws above 0.875 give row 3. A draw below 1 can't pass row n − 1.
    const int r = CIntRound(static_cast<double>(u) * n - 1.0);
    return r < 0 ? 0 : r;
}

QString LifeEventAttribute(const QString& effect)
{
    // The first three letters name the attribute and the last two characters the change, so
    // "Pop+2" is read here as Popularite and by LifeEventApply as +2.
    const QString code = effect.left(3);
    if (code == QLatin1String("Pop"))
        return QStringLiteral("Popularite");
    if (code == QLatin1String("Inf"))
        return QStringLiteral("Influence");
    if (code == QLatin1String("Res"))
        return QStringLiteral("Respect");
    if (code == QLatin1String("Neg"))
        return QStringLiteral("Negociation");
    return {};
}

int LifeEventApply(const QString& effect, int value)
{
    // The bound sits on the side the change moves towards: "+2" on 9 gives 10, "-2" on 2 gives 1.
    // An unknown ending leaves the value as it is.
    const QString change = effect.right(2);
    if (change == QLatin1String("+2"))
        return std::min(value + 2, 10);
    if (change == QLatin1String("+1"))
        return std::min(value + 1, 10);
    if (change == QLatin1String("-1"))
        return std::max(value - 1, 1);
    if (change == QLatin1String("-2"))
        return std::max(value - 2, 1);
    return value;
}

void DrawGMLifeEvent()
{
    auto db = LeagueConnection();
    const int chance = db->Scalar(QStringLiteral("SELECT PCTEvent FROM tblSettings")).toInt();
    if (!(PercentRoll() < chance))
        return;
    Recordset events = db->Query(QStringLiteral("SELECT * FROM tblEvents ORDER BY NoAuto"));
    if (events.RecordCount() == 0)
        return;
    // The recordset starts on its first row, so the drawn number is used directly as an offset.
    // The sort on NoAuto gives that offset a fixed meaning.
    events.Move(LifeEventRowDraw(Rnd(), events.RecordCount()));
    Run.CurrentEventNo = events["NoAuto"].toShort();
    // Event pictures are named after the event's number.
    const QString picture = AppPath(QStringLiteral("\\Images\\Events\\%1.jpg").arg(Run.CurrentEventNo));
    const QString sound = events["Sound"].toString();
    const QString eventText = events["Event"].toString();

    ArticleSlot item;
    item.Priority = 3;
    QString playerText;
    // Any type other than "Emotion" is handled as an attribute event in the else branch.
    if (events["Type"].toString() == QLatin1String("Emotion")) {
        const QString pool = lifeEventPool(events["Position"].toString());
        if (pool.isEmpty())
            return;
        Recordset players = db->Query(pool, {Run.UserTeam});
        if (players.RecordCount() == 0)
            return;
        // A catalogue without a Choice column counts as having no choice events.
        const bool choice = events.HasField("Choice") && events["Choice"].toBool();
        // This branch changes no mood and queues or logs no story here; it passes the sorted names
        // to the window and returns once the window closes.
        if (choice) {
            lifeEventPlay(sound);
            QStringList names;
            for (; !players.IsEOF(); players.MoveNext())
                names << players["Nom"].toString();
            names.sort(Qt::CaseInsensitive);
            auto* window = new frmEvent2;
            window->Setup(picture, EventText(eventText, QString(), Run.UserTeam), names);
            ModalWait(window);
            return;
        }
        players.Move(LifeEventRowDraw(Rnd(), players.RecordCount()));
        const QString nom = players["Nom"].toString();
        players.Edit();
        // The event's shift is added to the present mood and then clamped.
        players.Set("Emotion", ClampEmotion(players["Emotion"].toInt() + events["MoodAffect"].toInt()));
        players.Update();
        playerText = nom;
        item.Picture = CareerPlayerPicture(nom);
    } else {
        const QString effect = events["Effect"].toString();
        const QString field = LifeEventAttribute(effect);
        // An effect that names no known attribute changes nothing, yet the story and the window
        // still follow.
        if (!field.isEmpty()) {
            const int before = db->Scalar(QStringLiteral("SELECT %1 FROM tblTeam WHERE Equipe = ?").arg(field),
                                          {Run.UserTeam})
                                   .toInt();
            // A column name can't be a bound parameter, so it is put into the text; it is one of
            // the four names LifeEventAttribute returns.
            db->Exec(QStringLiteral("UPDATE tblTeam SET %1 = ? WHERE Equipe = ?").arg(field),
                     {LifeEventApply(effect, before), Run.UserTeam});
        }
        item.Picture = lifeEventRelative(Run.GMPicturePath);
    }
    // For an attribute event playerText is still empty here; for a mood event it holds the drawn
    // player's name.
    item.Headline = EventText(events["Headline"].toString(), playerText, Run.UserTeam);
    item.Article = EventText(events["Content"].toString(), playerText, Run.UserTeam);
    {
        // The story, the trimming of the log and the new log line belong together in one
        // transaction.
        LeagueTransaction transaction;
        QueueActionArticle(1, item);
        Recordset log = db->Query(QStringLiteral("SELECT * FROM tblLoggedEvents WHERE Team = ? AND EventType = 'Action' "
                                                 "ORDER BY NoAuto DESC"),
                                  {Run.UserTeam});
        // The rows run from newest to oldest, so the last one is the oldest. With ten logged, one
        // goes and the new one brings the count back to ten. A single row is removed per event, so
        // a longer log would keep its length.
        if (log.RecordCount() >= 10) {
            log.MoveLast();
            log.Delete();
        }
        db->Exec(QStringLiteral("INSERT INTO tblLoggedEvents (Team, EventType, Event) VALUES (?, 'Action', ?)"),
                 {Run.UserTeam, item.Headline});
    }
    lifeEventPlay(sound);
    auto* window = new frmEvent1;
    window->Setup(picture, EventText(eventText, playerText, Run.UserTeam));
    ModalWait(window);
}

// This text, the headline and the article use the same scenario numbers and must change together.
// Scenario 5 is the default branch in each.
QString DeathAnnouncement(int scenario, const QString& nom)
{
    switch (scenario) {
    case 1: return nom + " est décédé hier soir après avoir été heurté par un chauffard en état d'ébriété !";
    case 2: return nom + " succombe à un ACV, suite à la pratique d'hier !";
    case 3: return nom + " meurt des suites de complications provoquées par la grippe aviaire !";
    case 4: return nom + " s'est écrasé avec son bi-moteur et est mort sur le coup !";
    default: return nom + " retrouvé mort !";
    }
}

QString DeathHeadline(int scenario, const QString& nom)
{
    switch (scenario) {
    case 1: return nom + " tué par un chauffard !";
    case 2: return nom + " terrassé par un ACV !";
    case 3: return nom + " succombe à la grippe aviaire !";
    case 4: return nom + " s'écrase en avion !";
    default: return nom + " est retrouvé mort, la police ouvre une enquête...";
    }
}

QString DeathArticle(int scenario, const QString& nom)
{
    QString ending;
    switch (scenario) {
    case 1:
        ending = " a été fauché hier par un ivrogne, alors qu'il sortait du bar Le Dernier Verre...Le conducteur, "
                 "Ti-Loup, fera face à plusieurs charges...Nos sympathies à la famille...";
        break;
    case 2:
        ending = " a été victime d'un arrêt cérébro-vasculaire alors qu'il sortait de la pratique. Les tentatives de "
                 "réanimations ont été vaines. Nous aimerions offrir nos sincères condoléances à toute la famille, ainsi "
                 "qu'à l'organisation...";
        break;
    case 3:
        ending = " a été infecté par la grippe aviaire et est mort à l'intérieur de 24 heures. Tous ses coéquipiers ont "
                 "été soumis à un examen médical et heureusement aucune autre infection n'a éré décelé. Nos sympathies "
                 "aux membres de la famille du défunt...";
        break;
    case 4:
        ending = " s'est écrasé dans les montagnes avoisinant l'aréna de pratique de l'équipe et son corps a été retrouvé "
                 "calciné. Nos sympathies à tous les membres de sa famille...";
        break;
    default:
        ending = " a été retrouvé sans vie dans son logement et des signes de violence ont été détectés. La police ont "
                 "ouvert une enquête et commencerons par Le Fantôme, qui était devenu dernièrement une relation proche "
                 "de la victime...";
        break;
    }
    // The endings start with a space because they follow the name directly.
    return "Le monde du hockey est en deuil aujourd'hui, particulièrement les joueurs de son équipe. Leur coéquipiers, " +
           nom + ending;
}

PlayerDeath DrawPlayerDeath()
{
    PlayerDeath death;
    // Rounding gives the end values half a share: draws up to 0.125 give scenario 1, those from
    // 0.875 give scenario 5, and 2 to 4 get a quarter each.
    death.scenario = 1 + CIntRound(static_cast<double>(Rnd()) * 4.0);
    auto db = LeagueConnection();
    Recordset pool = db->Query(
        QStringLiteral("SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe <> ? AND Equipe <> 'FA' ORDER BY rowid"),
        {Run.UserTeam});
    const int n = pool.RecordCount();
    // Fewer than two skaters: the draw could only name the one that is never drawn.
    if (n < 2)
        return death;
    // With n = 10, a draw of 0.5 gives 5 − 2 = 3, the fourth row. Small draws are lifted to 1, so
    // offset 0 is not reached.
    int k = CIntRound(static_cast<double>(Rnd()) * n) - 2;
    if (k < 1)
        k = 1;
    pool.Move(std::min(k, n - 1));
    death.victim = pool["Nom"].toString();
    death.announcement = DeathAnnouncement(death.scenario, death.victim);
    Run.NewsHeadline = DeathHeadline(death.scenario, death.victim);
    Run.NewsArticle = DeathArticle(death.scenario, death.victim);
    // The removal and its story share one transaction, so neither is stored alone. The name and
    // all texts were taken from the row before it is deleted.
    LeagueTransaction transaction;
    db->Exec(QStringLiteral("DELETE FROM tblJoueurs WHERE rowid = ?"), {pool["rid"].toLongLong()});
    ArticleSlot item;
    item.Headline = Run.NewsHeadline;
    item.Article = Run.NewsArticle;
    item.Priority = 20;
    item.Picture = CareerPlayerPicture(death.victim);
    QueueActionArticle(5, item);
    return death;
}
