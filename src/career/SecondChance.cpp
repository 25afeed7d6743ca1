#include "career/SecondChance.h"

#include "career/LifeEvents.h"
#include "career/Travel.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"
#include "desk/IdentityFile.h"
#include "desk/NewGameSteps.h"
#include "newspaper/FirstTurnStories.h"

#include <QFile>

namespace {
// Pictures are queued relative to the program's folder.
QString secondChanceRelative(const QString& full)
{
    return full.startsWith(Run.AppFolder) ? full.mid(Run.AppFolder.size()) : full;
}

// The identity file follows the manager: the next start must open his new club.
bool secondChanceMoveIdentity(const QString& former, const QString& newTeam)
{
    const QString oldPath = IdentityFilePath(Run.NomLigue, former);
    const QString newPath = IdentityFilePath(Run.NomLigue, newTeam);
    if (oldPath.isEmpty() || newPath.isEmpty())
        return false;
    const std::optional<QString> line = ReadIdentityLine(oldPath);
    if (!line)
        return false;
    QStringList fields = ParseIdentityFields(*line);
    fields[0] = newTeam;
    if (!WriteIdentityLine(newPath, BuildIdentityLine(fields)))
        return false;
    if (!QFile::remove(oldPath)) {
        // A file that cannot go is made to name the new club, so that the search passes it over.
        WriteIdentityLine(oldPath, BuildIdentityLine(fields));
    }
    return true;
}
}  // namespace

int SecondChanceRowDraw(float u, int n)
{
    const int r = CIntRound(static_cast<double>(u) * n - 1.0);
    return r > 0 ? r : 0;
}

QStringList DrawSecondChanceOffers()
{
    auto db = LeagueConnection();
    QStringList excluded{Run.UserTeam};
    QStringList offers;
    for (int k = 0; k < 4; ++k) {
        QStringList marks;
        Params params;
        for (const QString& e : excluded) {
            marks << QStringLiteral("?");
            params.push_back(e);
        }
        Recordset teams = db->Query(
            QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe NOT IN (%1)").arg(marks.join(QLatin1Char(','))),
            params);
        if (teams.RecordCount() == 0)
            break;
        teams.Move(std::min(SecondChanceRowDraw(Rnd(), teams.RecordCount()), teams.RecordCount() - 1));
        const QString team = teams["Equipe"].toString();
        offers << team;
        excluded << team;
    }
    return offers;
}

bool AcceptSecondChance(const QString& newTeam)
{
    const QString former = Run.UserTeam;
    if (newTeam.isEmpty() || newTeam.compare(former, Qt::CaseInsensitive) == 0)
        return false;
    auto db = LeagueConnection();
    {
        LeagueTransaction transaction;
        db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieHome = 'NA' WHERE Home = ?"), {former});
        db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieAway = 'NA' WHERE Home <> ? AND Away = ?"),
                 {former, former});
        Run.UserTeam = newTeam;
        db->Exec(QStringLiteral("UPDATE tblSettings SET CanContinue = 1, Team = ?, CanHighScore = 0"), {newTeam});

        Recordset oldRow = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {former});
        Recordset newRow = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {newTeam});
        if (oldRow.IsEOF() || newRow.IsEOF()) {
            transaction.Rollback();
            Run.UserTeam = former;
            return false;
        }
        newRow.Edit();
        for (const char* f : {"DGAge", "FavTeam", "LastJob", "Marital", "Children", "Sante", "MainUserFirstName",
                              "MainUserLastName", "MainUserNickName", "Negociation", "Respect", "Influence",
                              "Popularite"})
            newRow.Set(QString::fromLatin1(f), oldRow[QString::fromLatin1(f)]);
        for (const char* f : {"FaithPrez", "FaithPopu", "FaithPlayer"})
            newRow.Set(QString::fromLatin1(f), 80);
        newRow.Update();
        oldRow.Edit();
        oldRow.Set("DGAge", 0);
        for (const char* f : {"FavTeam", "LastJob", "Marital", "Children", "MainUserFirstName", "MainUserLastName",
                              "MainUserNickName"})
            oldRow.Set(QString::fromLatin1(f), QStringLiteral("NA"));
        for (const char* f : {"Negociation", "Respect", "Influence", "Popularite"})
            oldRow.Set(QString::fromLatin1(f), 7);
        oldRow.Update();

        const QString lastJob =
            db->Scalar(QStringLiteral("SELECT LastJob FROM tblTeam WHERE Equipe = ?"), {newTeam}).toString();
        ArticleSlot appointment =
            AppointmentStory(lastJob, newTeam, Run.MainUserFirstName, Run.MainUserLastName);
        appointment.Picture = secondChanceRelative(Run.GMPicturePath);
        appointment.Priority = 10;
        QueueActionArticle(1, appointment);
        ArticleSlot president = PresidentWelcomeStory(80, newTeam, Run.MainUserLastName);
        president.Picture = secondChanceRelative(Run.GMPicturePath);
        president.Priority = 9;
        QueueActionArticle(1, president);
        Recordset resp = db->Query(QStringLiteral("SELECT Capitaine FROM tblResponsabilites WHERE Equipe = ?"), {newTeam});
        // A club without its responsibilities row has no captain to quote.
        if (!resp.IsEOF()) {
            const QString captain = resp["Capitaine"].toString();
            ArticleSlot captainStory = CaptainStory(80, newTeam, captain);
            captainStory.Picture = CareerPlayerPicture(captain);
            captainStory.Priority = 8;
            QueueActionArticle(1, captainStory);
        }

        RunNewGameStep(NewGameSteps::AssignScheduleRounds);
        ClearTravelItinerary();
        BuildTravelItinerary();
        if (Run.CurrentRound > 7) {
            RunNewGameStep(NewGameSteps::BuildLeagueLinesByOverall);
        } else {
            RunNewGameStep(NewGameSteps::InitCampGoalieSchedule);
            RunNewGameStep(NewGameSteps::BuildLeagueLinesByPotential);
        }
    }
    secondChanceMoveIdentity(former, newTeam);
    return true;
}
