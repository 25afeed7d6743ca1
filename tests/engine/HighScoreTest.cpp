/*
 * Checks the career record and the list of missing photos against a test league. Career figures go
 * in through the settings and come back as a row with its rating; the photo audit compares the
 * people in the tables with the image files, writes a text list and reports in a message box. The
 * boxes are scripted before each call, because the audit asks for an answer while it runs.
 */
#include "ScriptedDialogs.h"
#include "TestLeague.h"

#include "engine/HighScore.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(RecordHighScore, CareerRatings)
{
    struct Case { int year, playoffs, cups, wins, rating; } cases[] = {
        {10, 6, 1, 400, 667}, {8, 1, 0, 30, 122}, {5, 0, 0, 200, 250}, {0, 0, 0, 0, 0}};
    TestLeague league;
    ::Run.MainUserNickName = "Le Boss";
    ::Run.UserTeam = "Boston";
    // Each pass appends a row, so the highest rowid is the one just written and four remain at the
    // end. The third case rates years and wins alone: 5 years and 200 wins give 250.
    for (const auto& c : cases) {
        league.SetSettings({{"Year", c.year}, {"PlayOffApp", c.playoffs}, {"Cup", c.cups}, {"W", c.wins}, {"Games", 82}});
        RecordHighScore();
        EXPECT_EQ(league.db().Scalar("SELECT Rating FROM tblHighscore ORDER BY rowid DESC LIMIT 1").toInt(), c.rating) << c.year;
    }
    EXPECT_EQ(league.Count("tblHighscore", "Name = 'Le Boss' AND Team = 'Boston' AND Games = 82"), 4);
}

TEST(AuditMissingPhotos, ListsSkatersThenGoaliesThenCoaches)
{
    TestLeague league;
    league.AddSkater("A.Present", "Boston", "C");
    league.AddSkater("B.Absent", "Calgary", "LW");
    // Added after the Calgary skater but expected before him: the list goes by club within the
    // skaters, not by order of entry.
    league.AddSkater("C.Absent", "Anaheim", "D");
    league.AddGoalie("D.Absent", "Anaheim");
    league.Insert("tblCoach", {{"Nom", "E.Coach"}, {"Equipe", "FA"}});
    league.WriteFile("Images/Joueurs/A.Present.jpg", "jpg");
    {
        // The inner block ends this script before the second audit gets its own.
        ScriptedDialogs dialogs;
        dialogs.expectBox(MsgAnswer::OK, std::nullopt, QStringLiteral("4"));
        AuditMissingPhotos();
    }
    EXPECT_EQ(ReadCp1252Lines(league.path("PhotoMissingTeam.txt")).value_or(QStringList{}),
              (QStringList{"C.Absent, Anaheim, D", "B.Absent, Calgary, LW", "D.Absent, Anaheim, G", "E.Coach, FA, coach"}));

    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom <> 'A.Present'");
    league.db().Exec("DELETE FROM tblGardiens");
    league.db().Exec("DELETE FROM tblCoach");
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, std::nullopt, QStringLiteral("0"));
    AuditMissingPhotos();
    // The "x" stands for a file that could not be read, so only a list that exists and is empty
    // passes; the four earlier names must be gone.
    EXPECT_EQ(ReadCp1252Lines(league.path("PhotoMissingTeam.txt")).value_or(QStringList{"x"}), QStringList{});
}

TEST(AuditMissingPhotos, AListThatCannotBeWrittenIsReportedInsteadOfItsCount)
{
    TestLeague league;
    league.AddSkater("B.Absent", "Calgary", "LW");
    // A folder in the list's place: the file cannot be written, as on a full disk.
    ASSERT_TRUE(QDir().mkpath(league.path("PhotoMissingTeam.txt")));
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Photos manquantes"),
                      QStringLiteral("La liste des photos manquantes (1) n'a pas pu être écrite dans %1. Libérez de "
                                     "l'espace sur le disque (ou vérifiez que vous pouvez écrire dans le dossier du "
                                     "programme), puis réessayez.")
                          .arg(QDir::toNativeSeparators(league.path("PhotoMissingTeam.txt"))));
    // The one person without a photo still appears in the message as (1), although no list could
    // be written.
    AuditMissingPhotos();
}

}  // namespace
