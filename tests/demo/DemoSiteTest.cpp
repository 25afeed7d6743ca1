#include "DemoClubPlaces.h"
#include "DemoDesk.h"
#include "DemoLeagueDiskFaults.h"

#include "demo/DemoSite.h"
#include "platform/LeagueDb.h"
#include "shell/MDIForm1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace {

QString ReadUtf8(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The part of a page from the element with this id to the end of its section.
QString Section(const QString& html, const QString& id)
{
    const qsizetype from = html.indexOf(QStringLiteral("id=\"%1\"").arg(id));
    if (from < 0)
        return {};
    return html.mid(from, html.indexOf(QStringLiteral("</section>"), from) - from);
}

QStringList Rows(const QString& section)
{
    QStringList rows = section.split(QStringLiteral("<tr>"));
    rows.removeFirst();
    rows.removeFirst();  // the header
    return rows;
}

void ExpectHtml5(const QString& html)
{
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n<html lang=\"fr\">")) << html.left(80).toStdString();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
}

class DemoSite : public DemoDesk {
protected:
    // The desk started on the demo league in the program folder `home`, as a manager starts it
    // there: both calendar items asked for, and answered Yes; with `refusedSite` (a file: address
    // of another folder), each refused, the box naming the page's address under that site and the
    // page as lying outside the program folder.
    void OpenBothCalendars(const QString& home, const QString& refusedSite = QString())
    {
        CloseDatabases();
        ResetRunState();
        ::Run.AppFolder = home;
        ::Run.DatabasePath = DemoFaultLeague(home);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kDemoFaultKey;
        ::Run.UserTeam = QStringLiteral("Montreal");
        ResetShellServices();
        ::Run.CurrentRound = 20;
        auto form = std::make_unique<MDIForm1>();
        const auto ask = [&](const QString& page) {
            dialogs.expectBox(MsgAnswer::Yes, "Confirmation Calendrier");
            if (!refusedSite.isEmpty())
                dialogs.expectBox(MsgAnswer::OK, "Erreur Adresse Web",
                                  QStringLiteral("L'adresse « %1 » n'est ni une adresse Web (http ou https) ni une page "
                                                 "du dossier du programme et ne sera pas ouverte. « %2 » n'est pas "
                                                 "dans le dossier du programme.")
                                      .arg(refusedSite + page, QUrl(refusedSite + page).toLocalFile()));
        };
        ask(QStringLiteral("CalendrierComplet.html#Current"));
        form->mnuCalendPreComp_Click();
        ask(QStringLiteral("CalendrierEquipe.html"));
        form->mnuCalendPreTeam_Click();
        form.reset();
        CloseDatabases();
    }
    // What the desk must hand over for the calendar items of the league in `home`.
    static std::vector<QUrl> OwnCalendarPages(const QString& home)
    {
        const QString site = QFileInfo(home).canonicalFilePath() + QStringLiteral("/Site/");
        QUrl complete = QUrl::fromLocalFile(site + QStringLiteral("CalendrierComplet.html"));
        complete.setFragment(QStringLiteral("Current"));
        return {complete, QUrl::fromLocalFile(site + QStringLiteral("CalendrierEquipe.html"))};
    }
};

TEST_F(DemoSite, TheCalendarItemsOpenTheLeaguesOwnPagesWithTheClubsGames)
{
    Open(30);
    const QString question =
        "Pour consulter le calendrier, le jeu se connectera à internet. Êtes-vous sûr de vouloir continuer ?";
    auto form = std::make_unique<MDIForm1>();
    dialogs.expectBox(MsgAnswer::Yes, "Confirmation Calendrier", question);
    form->mnuCalendPreComp_Click();
    dialogs.expectBox(MsgAnswer::Yes, "Confirmation Calendrier", question);
    form->mnuCalendPreTeam_Click();
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_EQ(opened.size(), 2u);
    const QString site = QFileInfo(QDir(folder.path()).filePath("Site")).canonicalFilePath();
    for (const QUrl& url : opened) {
        SCOPED_TRACE(url.toString().toStdString());
        ASSERT_TRUE(url.isLocalFile());
        EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile());
        EXPECT_EQ(QFileInfo(url.toLocalFile()).canonicalPath(), site);
        ExpectHtml5(ReadUtf8(url.toLocalFile()));
    }

    // The whole schedule, opened at this week's games.
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), "CalendrierComplet.html");
    EXPECT_EQ(opened[0].fragment(), "Current");
    const int nextDay =
        LeagueConnection()->Scalar("SELECT MIN(Round) FROM tblSchedule WHERE Round >= 30 AND Home IN (SELECT Equipe FROM tblTeam)")
            .toInt();
    const QString current = Section(ReadUtf8(opened[0].toLocalFile()), "Current");
    EXPECT_TRUE(current.contains(QStringLiteral("<h2>Semaine %1 : ").arg(nextDay))) << current.left(200).toStdString();
    EXPECT_EQ(Rows(current).size(),
              LeagueConnection()->Scalar("SELECT COUNT(*) FROM tblSchedule WHERE Round = ?", {nextDay}).toInt());

    // The club's page lists every game of the user's club, in order, with the results so far.
    EXPECT_EQ(QFileInfo(opened[1].toLocalFile()).fileName(), "CalendrierEquipe.html");
    const QStringList rows = Rows(Section(ReadUtf8(opened[1].toLocalFile()), "equipe-" + options.team));
    Recordset games = LeagueConnection()->Query(
        "SELECT Home, Away, ScoreHome, ScoreAway, Done FROM tblSchedule WHERE (Home = ? OR Away = ?) "
        "AND Home IN (SELECT Equipe FROM tblTeam) AND Away IN (SELECT Equipe FROM tblTeam) ORDER BY Round, NoAuto",
        {options.team, options.team});
    ASSERT_GT(games.RecordCount(), 80);
    ASSERT_EQ(rows.size(), games.RecordCount());
    int played = 0, awayInFrench = 0;
    for (int i = 0; !games.IsEOF(); games.MoveNext(), ++i) {
        const bool home = games["Home"].toString() == options.team;
        // Away, the host as French places it: « à Boston », « au Colorado », « chez les NY Rockies ».
        const QString host = games["Home"].toString();
        const QString opponent = home ? "contre " + games["Away"].toString() : DemoClubPlacesInFrench().at(host);
        awayInFrench += !home && opponent != "à " + host;
        EXPECT_TRUE(rows[i].contains("<td>" + opponent + "</td>")) << i << rows[i].toStdString();
        for (const char* wrong : kDemoWrongPlaces)
            EXPECT_FALSE(rows[i].contains(QString::fromUtf8(wrong))) << wrong << rows[i].toStdString();
        if (games["Done"].toBool()) {
            ++played;
            const int mine = games[home ? "ScoreHome" : "ScoreAway"].toInt();
            const int theirs = games[home ? "ScoreAway" : "ScoreHome"].toInt();
            EXPECT_TRUE(rows[i].contains(QStringLiteral("%1 – %2").arg(mine).arg(theirs))) << rows[i].toStdString();
        } else {
            EXPECT_TRUE(rows[i].contains("à venir")) << rows[i].toStdString();
        }
    }
    EXPECT_GT(played, 10);
    EXPECT_GT(awayInFrench, 0);
}

TEST_F(DemoSite, TheAllStarPageWaitsForTheGameThenSumsItUpWithNamesEscaped)
{
    Open(30);
    const QString page = QDir(folder.path()).filePath("Site/AllStarGame.html");
    ExpectHtml5(ReadUtf8(page));
    EXPECT_TRUE(ReadUtf8(page).contains("n'a pas encore été joué"));

    Open(60);
    const QString summary = ReadUtf8(page);
    ExpectHtml5(summary);
    EXPECT_TRUE(summary.contains("Sommaire des buts"));
    EXPECT_TRUE(QRegularExpression("<strong>(Est|Ouest) \\d+, (Est|Ouest) \\d+</strong>").match(summary).hasMatch());
    // The same league shows the same game.
    Open(60);
    EXPECT_EQ(ReadUtf8(page), summary);

    // Names are text, never markup.
    LeagueConnection()->Exec("UPDATE tblJoueursStar SET Nom = 'O''Neil <b>&' || rowid");
    LeagueConnection()->Exec("UPDATE tblGardiensStar SET Nom = 'Gardien <i>' || rowid");
    WriteDemoSite(*LeagueConnection(), folder.path(), options.seed);
    const QString escaped = ReadUtf8(page);
    EXPECT_FALSE(escaped.contains("<b>"));
    EXPECT_FALSE(escaped.contains("<i>"));
    EXPECT_TRUE(escaped.contains("O'Neil &lt;b&gt;&amp;"));
    EXPECT_TRUE(escaped.contains("Gardien &lt;i&gt;"));
}

// A program folder is moved or copied (a backup, a second try): its league's calendar opens the
// pages of the folder it is in now, never those of the folder it came from, still there or not.
TEST_F(DemoSite, TheCalendarOpensThePagesOfTheFolderTheLeagueIsInNow)
{
    QTemporaryDir root;
    const QString first = root.filePath("Orvalis");
    const QString copy = root.filePath("Orvalis (copie)");
    const QString moved = root.filePath("Ailleurs/Orvalis");
    // The league made in the cached folder, copied out of it: already a copy beside its first folder.
    DemoFaultCopy(DemoFaultPristine(20), first);
    DemoFaultCopy(first, copy);
    ASSERT_TRUE(QDir().mkpath(root.filePath("Ailleurs")));

    for (const QString& home : {first, copy, moved}) {
        SCOPED_TRACE(home.toStdString());
        if (home == moved) {
            ASSERT_TRUE(QDir().rename(first, moved));
        }
        opened.clear();
        OpenBothCalendars(home);
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_EQ(opened, OwnCalendarPages(home));
        for (const QUrl& page : opened)
            EXPECT_TRUE(QFileInfo(page.toLocalFile()).isFile()) << page.toString().toStdString();
    }
}

// The manager keeps the site on another disk, with a link at Site in its place: the calendar opens
// the pages where the link leads.
TEST_F(DemoSite, TheCalendarFollowsALinkAtTheSiteFolder)
{
    QTemporaryDir root;
    const QString home = root.filePath("Orvalis");
    const QString kept = root.filePath("AutreDisque/Site");
    DemoFaultCopy(DemoFaultPristine(20), home);
    ASSERT_TRUE(QDir().mkpath(root.filePath("AutreDisque")));
    ASSERT_TRUE(QDir().rename(home + "/Site", kept));
    ASSERT_TRUE(QFile::link(kept, home + "/Site"));

    OpenBothCalendars(home);
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened, OwnCalendarPages(root.filePath("AutreDisque")));
}

// A league made by the earlier maker names its site by the absolute address of the folder it was
// made in. In that folder it opens its pages; anywhere else the address is another folder's pages,
// or nothing at all, and which folder the league belongs to now cannot be told from it: refused.
TEST_F(DemoSite, AnEarlierLeagueOpensItsCalendarOnlyFromTheFolderItWasMadeIn)
{
    QTemporaryDir root;
    const QString first = root.filePath("Orvalis");
    const QString copy = root.filePath("Orvalis (copie)");
    DemoFaultCopy(DemoFaultPristine(20), first);
    const QString earlier =
        QUrl::fromLocalFile(QFileInfo(first).canonicalFilePath() + QStringLiteral("/Site/")).toString(QUrl::FullyEncoded);
    {
        auto db = LeagueDb::Open(DemoFaultLeague(first), kDemoFaultKey);
        db->Exec(QStringLiteral("UPDATE tblMultiLeagueInfos SET Site = ?"), {earlier});
    }
    DemoFaultCopy(first, copy);

    OpenBothCalendars(first);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(opened, OwnCalendarPages(first));

    opened.clear();
    OpenBothCalendars(copy, earlier);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(opened.empty());
}

}  // namespace
