#include "newspaper/ColumnTopics.h"
#include "column/ColumnistPage.h"
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

const char* const kColumnDemoKey = "cle-de-la-chronique";

// The demo league of one week, made once for the whole run of the tests.
QString ColumnDemoLeaguePath(int week)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    auto it = paths.find(week);
    if (it != paths.end())
        return it->second;
    auto dir = std::make_unique<QTemporaryDir>();
    DemoLeagueOptions o;
    o.folder = dir->path();
    o.week = week;
    o.key = QString::fromLatin1(kColumnDemoKey);
    QString error;
    if (!MakeDemoLeague(o, &error)) {
        ADD_FAILURE() << error.toStdString();
        return QString();
    }
    const QString path = DemoLeagueFilePath(o);
    folders[week] = std::move(dir);
    paths[week] = path;
    return path;
}

class ColumnEveryWeek : public ::testing::TestWithParam<int> {};

struct ColumnDemoRow {
    QString headline, article, picture;
    int priority = 0;
    bool operator==(const ColumnDemoRow&) const = default;
};

std::vector<ColumnDemoRow> ColumnDemoPage(int page)
{
    std::vector<ColumnDemoRow> rows;
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = ? ORDER BY NoArticle"), {page});
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs["Headline"].toString(), rs["Article"].toString(), rs["Picture"].toString(), rs["Priority"].toInt()});
    return rows;
}

// Every week on a league made for that week: the column completes, and each of the three rows
// of page 4 is either a blank slot or a story with its texts, priority 4 and a picture of a
// player, a club or a coach under the program's folder.
TEST_P(ColumnEveryWeek, WritesPageFourWithWellFormedSlots)
{
    const int week = GetParam();
    const QString path = ColumnDemoLeaguePath(week);
    ASSERT_FALSE(path.isEmpty());
    QDir program = QFileInfo(path).absoluteDir();  // the league file is in Sauvegarde/
    program.cdUp();
    ::Run.AppFolder = program.absolutePath();
    ::Run.DatabasePath = path;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + QString::fromLatin1(kColumnDemoKey);
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.CurrentRound = static_cast<qint16>(week);
    const auto before = ColumnDemoPage(4);
    const auto otherPages = std::make_tuple(ColumnDemoPage(1), ColumnDemoPage(5));

    WriteColumnistPage();

    const auto rows = ColumnDemoPage(4);
    ASSERT_EQ(rows.size(), 3u);
    const QRegularExpression picture(QStringLiteral("^\\\\Images\\\\(Joueurs\\\\[^\\\\]+\\.jpg|Logos\\\\[^\\\\]+\\.gif|Coaches\\\\[^\\\\]+\\.jpg)$"));
    int written = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const ColumnDemoRow& r = rows[k];
        SCOPED_TRACE(QStringLiteral("semaine %1, article %2 : %3").arg(week).arg(k + 1).arg(r.headline).toStdString());
        if (week == 4 && r.headline == before[k].headline && r.article == before[k].article)
            continue;  // too few qualifiers: the page keeps what it held
        if (r.priority == 0) {
            EXPECT_EQ(r.headline, QStringLiteral(" "));
            EXPECT_EQ(r.article, QStringLiteral(" "));
            EXPECT_EQ(r.picture, ::Run.AppFolder + QStringLiteral(" "));
            continue;
        }
        ++written;
        EXPECT_EQ(r.priority, 4);
        EXPECT_FALSE(r.headline.trimmed().isEmpty());
        EXPECT_GT(r.article.trimmed().size(), 40);
        ASSERT_TRUE(r.picture.startsWith(::Run.AppFolder));
        const QString tail = r.picture.mid(::Run.AppFolder.size());
        EXPECT_TRUE(picture.match(tail).hasMatch()) << tail.toStdString();
        // No value came out empty between its pieces.
        EXPECT_FALSE(r.article.contains(QStringLiteral(" ()"))) << r.article.toStdString();
        EXPECT_FALSE(r.headline.startsWith(QLatin1Char(',')));
        EXPECT_FALSE(r.article.contains(QStringLiteral("pour , "))) << r.article.toStdString();
    }
    EXPECT_EQ(std::make_tuple(ColumnDemoPage(1), ColumnDemoPage(5)), otherPages);
    RecordProperty("written", written);
    if (written < 3)
        std::fprintf(stderr, "semaine %d : %d article(s) écrit(s)\n", week, written);
}

INSTANTIATE_TEST_SUITE_P(Weeks, ColumnEveryWeek, ::testing::Range(1, 120));

}  // namespace
