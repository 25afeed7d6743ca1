// Page 5's payrolls in two real leagues: each is the club's payroll of tblTeam in whole dollars,
// rounded half up to the tenth of a million, and the gap over the cap or the room under it is, in
// each sentence, the cap shown less the payroll shown. These two leagues hold payrolls whose
// tenth a double rounds the wrong way (66 050 000 $) and rooms that are not the figures' own
// (53 750 000 $ under 64 300 000 $).
#include "demo/DemoLeague.h"
#include "demo/DemoPaper.h"
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>

namespace {

// An amount of the tables in tenths of a million, half up, worked out here with integers alone.
qint64 PaperPayrollTenths(double dollars)
{
    return (std::llround(dollars) + 50000) / 100000;
}

// « 66,1 millions $ » as tenths; « million » in the singular below two. -1 for a figure that is not
// one, so that the comparisons fail.
qint64 PaperPayrollShown(const QString& figure, const QString& unit)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+),(\\d)$")).match(figure);
    if (!m.hasMatch())
        return -1;
    const qint64 tenths = m.captured(1).toLongLong() * 10 + m.captured(2).toLongLong();
    const bool plural = unit == QStringLiteral("millions");
    return plural == (tenths >= 20) ? tenths : -1;
}

const QString kPaperPayrollAmount = QStringLiteral("(\\d+,\\d) (millions?) \\$");

// Every payroll story of page 5, checked against tblTeam; *checked counts them.
void ExpectPageFivePayrollsAsShown(LeagueDb& db, int* checked)
{
    std::map<QString, qint64> payrolls;
    for (Recordset t = db.Query(QStringLiteral("SELECT Equipe, SalaryMass FROM tblTeam")); !t.IsEOF(); t.MoveNext())
        payrolls[t["Equipe"].toString()] = PaperPayrollTenths(t["SalaryMass"].toDouble());
    const qint64 cap = PaperPayrollTenths(db.Scalar(QStringLiteral("SELECT MaxPlafond FROM tblSettings")).toDouble());
    static const QRegularExpression headline(QStringLiteral(
        "^(.+?)(?: au-dessus du plafond| près du plafond \\?|, l'équipe la plus dépensière|, l'une des équipes les plus "
        "dépensières| a de l'espace sous le plafond)$"));
    static const QRegularExpression payroll(QStringLiteral("^Avec une masse salariale de ") + kPaperPayrollAmount);
    // What each sentence says of the cap: a gap over it (payroll less cap), or room under it.
    static const QRegularExpression over(QStringLiteral("dépasse de %1 le plafond de %1\\.").arg(kPaperPayrollAmount));
    static const QRegularExpression near(QStringLiteral(", à %1 du plafond, ").arg(kPaperPayrollAmount));
    static const QRegularExpression within(QStringLiteral("tout en restant à %1 du plafond\\.").arg(kPaperPayrollAmount));
    static const QRegularExpression room(QStringLiteral("dispose de %1 sous le plafond de %1\\.").arg(kPaperPayrollAmount));
    for (Recordset rs = db.Query(QStringLiteral("SELECT Headline, Article FROM tblHeadlines WHERE Page = 5 ORDER BY NoArticle"));
         !rs.IsEOF(); rs.MoveNext()) {
        const QString title = rs["Headline"].toString(), text = rs["Article"].toString();
        const QRegularExpressionMatch club = headline.match(title);
        if (!club.hasMatch())
            continue;
        ++*checked;
        SCOPED_TRACE((title + QLatin1Char('\n') + text).toStdString());
        ASSERT_TRUE(payrolls.count(club.captured(1)));
        const QRegularExpressionMatch p = payroll.match(text);
        ASSERT_TRUE(p.hasMatch());
        const qint64 shown = PaperPayrollShown(p.captured(1), p.captured(2));
        EXPECT_EQ(shown, payrolls[club.captured(1)]);
        if (const QRegularExpressionMatch m = over.match(text); m.hasMatch()) {
            EXPECT_EQ(PaperPayrollShown(m.captured(3), m.captured(4)), cap);
            EXPECT_EQ(PaperPayrollShown(m.captured(1), m.captured(2)), shown - cap);
        } else if (const QRegularExpressionMatch m = room.match(text); m.hasMatch()) {
            EXPECT_EQ(PaperPayrollShown(m.captured(3), m.captured(4)), cap);
            EXPECT_EQ(PaperPayrollShown(m.captured(1), m.captured(2)), cap - shown);
        } else {
            const QRegularExpressionMatch n = near.match(text), w = within.match(text);
            ASSERT_TRUE(n.hasMatch() || w.hasMatch()) << "a sentence of the cap nobody checks";
            const QRegularExpressionMatch& gap = n.hasMatch() ? n : w;
            EXPECT_EQ(PaperPayrollShown(gap.captured(1), gap.captured(2)), cap - shown);
        }
    }
}

TEST(DemoPaperPayroll, EveryPayrollOfPageFiveIsTheTablesRoundedHalfUpAndEveryGapThatOfTheFiguresShown)
{
    const struct {
        quint32 seed;
        int week;
        const char* team;
    } leagues[] = {{404, 110, "Winnipeg"}, {123457, 101, "NY Igloos"}};
    for (const auto& l : leagues) {
        SCOPED_TRACE(l.seed);
        QTemporaryDir dir;
        DemoLeagueOptions o;
        o.folder = dir.path();
        o.week = l.week;
        o.seed = l.seed;
        o.team = QString::fromLatin1(l.team);
        o.key = QStringLiteral("cle-masse-salariale");
        QString error;
        ASSERT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
        const std::shared_ptr<LeagueDb> db = LeagueDb::Open(DemoLeagueFilePath(o), o.key);
        ASSERT_TRUE(db);
        // The page as the league was made.
        int checked = 0;
        ExpectPageFivePayrollsAsShown(*db, &checked);
        EXPECT_GT(checked, 0);
        // Then every story of the week's pool, each week taking its turn of them.
        for (int week = l.week - 11; week <= l.week; ++week) {
            SCOPED_TRACE(week);
            demo::WriteDemoPaperPages(*db, dir.path(), week, false);
            ExpectPageFivePayrollsAsShown(*db, &checked);
        }
        EXPECT_GE(checked, 12);
    }
}

}  // namespace
