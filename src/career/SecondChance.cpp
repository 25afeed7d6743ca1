#include "career/SecondChance.h"
#include "platform/RegularFile.h"

#include "career/LifeEvents.h"
#include "career/Travel.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/EngineOrder.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "desk/IdentityFile.h"
#include "desk/NewGameSteps.h"
#include "newspaper/FirstTurnStories.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {
// Pictures are queued relative to the program's folder.
QString secondChanceRelative(const QString& full)
{
    return full.startsWith(Run.AppFolder) ? full.mid(Run.AppFolder.size()) : full;
}

// Bytes a file held before the acceptance wrote over it, to put back when the league's part fails.
struct SecondChanceFormerFile {
    bool existed = false;
    QByteArray bytes;
};

// Nothing when the file is there but cannot be read back: it could not be put back either.
std::optional<SecondChanceFormerFile> secondChanceKeep(const QString& path)
{
    if (!LookAtName(path, FileLink::Followed).found())
        return SecondChanceFormerFile{};
    // As every file of the program folder is read: a regular file only, never waiting.
    RegularFileBytes read = ReadRegularFile(path, 16 * 1024 * 1024);
    if (!read.read())
        return std::nullopt;
    return SecondChanceFormerFile{true, std::move(read.bytes)};
}

// `written`: the file the acceptance put there, which alone goes; another put there since is left.
bool secondChanceRestore(const QString& path, const SecondChanceFormerFile& kept, const FileId& written)
{
    if (!kept.existed)
        return RemoveFileIfSame(path, written).noneLeft();
    return SaveFileAtomically(path, kept.bytes);
}

Value secondChanceSettingsTeam(LeagueDb& db)
{
    return db.Scalar(QStringLiteral("SELECT Team FROM tblSettings ORDER BY rowid LIMIT 1"));
}

void secondChanceSetSettingsTeam(LeagueDb& db, const Value& team)
{
    db.Exec(QStringLiteral("UPDATE tblSettings SET Team = ?"), {team});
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

bool AcceptSecondChance(const QString& newTeam, QString* failure)
{
    if (failure)
        failure->clear();
    const QString former = Run.UserTeam;
    if (newTeam.isEmpty() || EngineSameKey(newTeam, former))
        return false;
    auto db = LeagueConnection();
    // The identity file is paired with the league's commit below: a commit that an outer
    // transaction could still undo would leave the files ahead of the league.
    if (db->TransactionDepth() > 0)
        throw DbError(QStringLiteral("Le changement d'équipe ne peut pas se faire à l'intérieur d'une autre modification."));
    if (db->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe = ?"), {former}).IsEOF()
        || db->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe = ?"), {newTeam}).IsEOF())
        return false;

    auto fail = [&](const QString& text) {
        if (failure)
            *failure = text;
        return false;
    };
    const QString notSaved = QStringLiteral("Le fichier Idt n'a pas pu être enregistré. Rien n'a été changé : vous "
                                            "demeurez le directeur général de %1.")
                                 .arg(former);
    const QString oldPath = IdentityFilePath(Run.NomLigue, former);
    const QString newPath = IdentityFilePath(Run.NomLigue, newTeam);
    if (oldPath.isEmpty() || newPath.isEmpty())
        return fail(notSaved);
    // A file the disk could not read is no missing file: nothing is decided from it.
    const IdentityFileRead read = ReadIdentityFile(oldPath);
    if (read.failed())
        return fail(IdentityFileUnreadText(oldPath, read.error)
                    + QStringLiteral(". Rien n'a été changé : vous demeurez le directeur général de %1. Vérifiez le "
                                     "disque, puis réessayez.")
                          .arg(former));
    if (!read.line)
        return fail(QStringLiteral("Fichier Idt manquant."));
    QStringList fields = ParseIdentityFields(*read.line);
    fields[0] = newTeam;
    if (!IdentityFieldsRoundTrip(fields))
        return fail(notSaved);

    // A kill can leave both identity files; start-up then opens the club the league names in
    // tblSettings. So the league names the former club before the new file exists, the new file
    // is written before the commit that names the new club, and the old file goes only after it.
    const std::optional<SecondChanceFormerFile> overwritten = secondChanceKeep(newPath);
    if (!overwritten)
        return fail(notSaved);
    const Value settingsTeam = secondChanceSettingsTeam(*db);
    const bool settingsCorrected = settingsTeam.toString() != former;
    if (settingsCorrected)
        secondChanceSetSettingsTeam(*db, former);
    bool newWritten = false;
    FileId newFile;
    // The league goes back to naming another club only once the new file is gone: while both
    // files are there, it must name the former club.
    auto undo = [&] {
        const bool filesBack = !newWritten || secondChanceRestore(newPath, *overwritten, newFile);
        if (!settingsCorrected || !filesBack)
            return;
        try {
            secondChanceSetSettingsTeam(*db, settingsTeam);
        } catch (const DbError&) {
            // Left naming the former club, which is the truth.
        }
    };
    // A file in place whose folder could not be synced holds the new club all the same: undone too.
    const SaveFileResult written = WriteIdentityLine(newPath, BuildIdentityLine(fields));
    newWritten = written.written() || written.inPlace;
    newFile = written.id();
    if (!written) {
        undo();
        return fail(notSaved);
    }

    try {
        LeagueTransaction transaction;
        db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieHome = 'NA' WHERE Home = ?"), {former});
        db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieAway = 'NA' WHERE Home <> ? AND Away = ?"),
                 {former, former});
        Run.UserTeam = newTeam;
        db->Exec(QStringLiteral("UPDATE tblSettings SET CanContinue = 1, Team = ?, CanHighScore = 0"), {newTeam});

        Recordset oldRow = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {former});
        Recordset newRow = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {newTeam});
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
        transaction.Commit();
    } catch (...) {
        Run.UserTeam = former;
        undo();
        throw;
    }

    // The desk's own identity file of the club left, under the league's and that club's names.
    if (RemoveFileName(oldPath) != 0) {
        // A file that cannot go is made to name the new club, so that the search passes it over.
        WriteIdentityLine(oldPath, BuildIdentityLine(fields));
    }
    return true;
}
