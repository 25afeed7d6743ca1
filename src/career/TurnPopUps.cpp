/*
 * Shows what waits for the manager at a new turn and stores the choice he makes. ShowTurnPopUps
 * opens the club's event row into Run.MainRecordset, the shared slot that ShowEventPopUp reads,
 * then walks the prospect rows in a recordset of its own. Each screen is waited on before the
 * next, and RunEnded is asked in between. RecordEventChoice writes a choice back to the league,
 * while WaiverFaxLines and ShowWaiverFax pick out waived players by the same test. The rest
 * prepare texts, names, paths and numbers for the screens.
 */
#include "career/TurnPopUps.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "career/frmEvent1.h"
#include "career/frmEvent2.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
Recordset turnPopUpsQuery(const QString& sql, const Params& params = {})
{
    Recordset rs = LeagueConnection()->Query(sql, params);
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return rs;
}

// Accepts a name without separators, colons, wildcards, angle brackets, pipes or quotes. The test
// for ".." looks anywhere in the name, so "a..b.mp3" is refused as well.
bool isBareFileName(const QString& name)
{
    if (name.isEmpty() || name.contains("..") || name.contains(':'))
        return false;
    for (QChar c : name)
        if (c == '/' || c == '\\' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|' || c == '"')
            return false;
    return true;
}
}  // namespace

QString EventText(const QString& text, const QString& playerText, const QString& team)
{
    // The player goes in first, so a "#Team#" inside playerText is replaced too by the second
    // pass.
    QString t = text;
    t.replace(QStringLiteral("#Player#"), playerText, Qt::CaseSensitive);
    t.replace(QStringLiteral("#Team#"), team, Qt::CaseSensitive);
    return t;
}

QStringList EventChoiceNames(const QString& position, const QString& userTeam)
{
    // LineNormal splits the skaters between 22 and 23: a healthy skater aged 26 on 23 is listed
    // for "Farm", one on 22 for "All", and at 27 the former drops out. "All" holds skaters only,
    // since tblGardiens is read for "G" alone.
    QString sql;
    if (position == QLatin1String("All"))
        sql = "SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23 AND Injury = 0";
    else if (position == QLatin1String("D"))
        sql = "SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23 AND Position = 'D' AND Injury = 0";
    else if (position == QLatin1String("G"))
        sql = "SELECT Nom FROM tblGardiens WHERE Equipe = ? AND Injury = 0";
    else if (position == QLatin1String("Farm"))
        sql = "SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 AND Age < 27 AND Injury = 0";
    else
        return {};
    QStringList names;
    for (Recordset rs = turnPopUpsQuery(sql, {userTeam}); rs.HasCurrent(); rs.MoveNext())
        names << rs.Field("Nom").toString();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Limits the resulting mood, not the change: a mood of 1 moved by 3 gives 4 and is held at 2.
int ClampEmotion(int emotion) { return std::clamp(emotion, -2, 2); }

void RecordEventChoice(const QString& userTeam, int eventNo, const QString& playerName)
{
    auto db = LeagueConnection();
    Recordset ev = turnPopUpsQuery("SELECT * FROM tblEvents WHERE NoAuto = ?", {eventNo});
    // An event number without a row counts as a mood change of 0; the choice is still recorded
    // below.
    const int mood = ev.HasCurrent() ? ev.Field("MoodAffect").toInt() : 0;
    LeagueTransaction tx;
    // The first table holding the name ends the search, so a name present in both moves the skater
    // alone.
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        Recordset p = turnPopUpsQuery(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(QLatin1String(table)), {playerName});
        if (p.HasCurrent()) {
            p.Edit();
            p.Set("Emotion", ClampEmotion(p.Field("Emotion").toInt() + mood));
            p.Update();
            break;
        }
    }
    const Params values{userTeam, QString::number(eventNo), playerName};
    // One row serves every club and event: each choice overwrites Value1 to Value3, so a reader
    // finds only the latest.
    Recordset lll = turnPopUpsQuery("SELECT * FROM tblMultiGMActions WHERE UniqueIdent = 'LLL'");
    if (lll.HasCurrent()) {
        lll.Edit();
    } else {
        lll.AddNew();
        lll.Set("UniqueIdent", QStringLiteral("LLL"));
    }
    lll.Set("Value1", userTeam);
    lll.Set("Value2", QString::number(eventNo));
    lll.Set("Value3", playerName);
    lll.Update();
    // The mood and the record belong to one transaction, so the commit must come after both
    // writes.
    tx.Commit();
}

QString EventMusicPath(const QString& appFolder, const QString& sound)
{
    if (!isBareFileName(sound))
        return {};
    return appFolder + QStringLiteral("\\Musique\\") + sound;
}

QList<FaxLine> WaiverFaxLines()
{
    QList<FaxLine> lines;
    for (Recordset rs = turnPopUpsQuery("SELECT * FROM tblJoueurs WHERE Ballot = 1 AND Equipe <> 'FA'"); rs.HasCurrent();
         rs.MoveNext()) {
        const QString nom = rs.Field("Nom").toString();
        lines.append({nom + " (" + rs.Field("Position").toString() + "), par " + rs.Field("Equipe").toString(), nom,
                      false});
    }
    for (Recordset rs = turnPopUpsQuery("SELECT * FROM tblGardiens WHERE Ballot = 1 AND Equipe <> 'FA'"); rs.HasCurrent();
         rs.MoveNext()) {
        const QString nom = rs.Field("Nom").toString();
        lines.append({nom + " (G), par " + rs.Field("Equipe").toString(), nom, true});
    }
    // Skaters were appended before goalies, and a stable sort keeps that order between lines whose
    // texts differ at most in case.
    std::stable_sort(lines.begin(), lines.end(), [](const FaxLine& a, const FaxLine& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    return lines;
}

QString EightBallAnswer(int n)
{
    static const char* const answers[] = {
        "Dans vos rêves seulement !!!",
        "Il y a une mince possibilité que oui...",
        "La réponse est oui, très certainement !",
        "Les astres ne semblent pas vous favoriser...",
        "Oui, sans aucun doute !",
        "Fort probable que oui !",
        "N'y pensez même pas...",
        "La situation est trop complexe, même pour les esprits !",
        "Les esprits en doutent fortement...",
        "Les esprits disent que les astres sont favorables...",
        "Non !!! Non !!! Non !!!",
        "Oui !!! Oui !!! Oui !!!",
        "Peut-être...",
        "Si vous y mettez les efforts, oui !",
        "Si vous laissez les choses sans interférer, sûrement !",
        "Les chances sont de 5% !",
        "Il n'y a aucune chance que cela se produise !!!",
        "Un évènement inattendu fera que oui !",
        "Les probabilités sont de 50-50...",
        "Soyons clair : Les chances sont nulles !!!",
        "Les astres disent oui, à 100 % !",
        "La question ne se pose même pas : NON !",
        "Oui, tout à fait !",
        "Cette situation ne dépend pas de vous...",
        "Disons que cela est possible à 20%",
    };
    // Answers count from 1, so 13 reads answers[12], "Peut-être...". The bound 25 is the length of
    // the table; if the table changes, this bound and the 24 in EightBallDraw must change with it.
    if (n < 1 || n > 25)
        return {};
    return QString::fromUtf8(answers[n - 1]);
}

int EightBallDraw(float draw) { return 1 + std::clamp(CIntRound(draw * 24.0f), 0, 24); }

void ShowTurnPopUps()
{
    OpenLeagueQuery("SELECT * FROM tblMultiPopUp WHERE PopUpType = 'Event' AND Equipe = ?", {Run.UserTeam});
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        ShowEventPopUp();
    }
    // The run may have ended while the event was waited on; no scout report is opened then.
    if (RunEnded())
        return;
    // Held in a local recordset because the loop reopens Run.MainRecordset for each prospect's own
    // row.
    Recordset prospects = turnPopUpsQuery("SELECT * FROM tblMultiPopUp WHERE PopUpType = 'Prospect' AND Equipe = ?",
                                {Run.UserTeam});
    for (; prospects.HasCurrent() && !RunEnded(); prospects.MoveNext()) {
        Run.ScoutReportPopUp = true;
        OpenLeagueQuery("SELECT * FROM tblProspects WHERE Nom = ?", {prospects.Field("Value1").toString()});
        if (Run.MainRecordset.RecordCount() > 0) {
            Run.MainRecordset.MoveFirst();
            Run.PlayerName = Run.MainRecordset.Field("Nom").toString();
        }
        // The scout report belongs to the contracts screens; without it there is nothing to show.
        ModalWaitFor("frmScoutReport");
    }
}

void ShowEventPopUp()
{
    if (!Run.MainRecordset.HasCurrent())
        return;
    // Both values are read before events are processed or a screen is waited on, since
    // Run.MainRecordset is shared and may be reopened meanwhile.
    Run.CurrentEventNo = Run.MainRecordset.Field("Value1").toShort();
    const QString playerText = Run.MainRecordset.Field("Value2").toString();
    Recordset ev = turnPopUpsQuery("SELECT * FROM tblEvents WHERE NoAuto = ?", {Run.CurrentEventNo});
    if (!ev.HasCurrent())
        return;  // an event number the league file does not hold: nothing to show

    StopMusic();
    QCoreApplication::processEvents();
    // An empty or refused Sound gives an empty path, so the path of the former music is not kept.
    Run.MusicPath = EventMusicPath(Run.AppFolder, ev.Field("Sound").toString());
    PlayMusic();

    const QString picture = AppPath(QStringLiteral("\\Images\\Events\\%1.jpg").arg(Run.CurrentEventNo));
    const QString text = EventText(ev.Field("Event").toString(), playerText, Run.UserTeam);
    // Value2 holds either the text put in place of "#Player#" or the exact word "Choice", which
    // calls for the screen with a list of names.
    if (playerText != QLatin1String("Choice")) {
        auto* w = new frmEvent1;
        w->Setup(picture, text);
        ModalWait(w);
    } else {
        auto* w = new frmEvent2;
        w->Setup(picture, text, EventChoiceNames(ev.Field("Position").toString(), Run.UserTeam));
        ModalWait(w);
    }
}

void ShowWaiverFax()
{
    // Uses the same filter as WaiverFaxLines; the two must change together, or the fax could open
    // without lines.
    const int count = LeagueConnection()
                          ->Scalar("SELECT (SELECT COUNT(*) FROM tblJoueurs WHERE Ballot = 1 AND Equipe <> 'FA') + "
                                   "(SELECT COUNT(*) FROM tblGardiens WHERE Ballot = 1 AND Equipe <> 'FA')")
                          .toInt();
    if (count != 0)
        ModalWaitFor("frmFax");
}
