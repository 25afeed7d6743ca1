#include "LineBuilderEngineQueries.h"
#include "LinesFixture.h"

#include "platform/QueryRows.h"
#include "team/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

// Every row of a table, each value with its storage type, in rowid order.
QStringList builderTableRows(const QString& table)
{
    QStringList out;
    for (const auto& row : QueryRows(*LeagueConnection(), QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table))) {
        QStringList cells;
        for (const Value& v : row)
            cells << QString::number(int(v.type())) + QLatin1Char(':') + v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QStringList builderLeague() { return builderTableRows(QStringLiteral("tblJoueurs")) + builderTableRows(QStringLiteral("tblGardiens")); }

// The club in the file's other cases beside other clubs, a null and an empty one; positions in
// lower case, missing or a goalie's; ratings and places full of ties with a null, a real and a
// text among them; injuries held as reals, texts and nulls now and then. Rowids out of
// insertion order.
void builderTiedLeague(LinesLeague& league, quint32 seed)
{
    quint32 state = seed;
    auto draw = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    auto odd = [&](Value usual, double real = 7.5) -> Value {
        switch (draw(14)) {
        case 0: return Value();
        case 1: return Value(real);
        case 2: return Value(QStringLiteral("x"));
        default: return usual;
        }
    };
    const Value clubs[] = {"Montreal", "Montreal", "Montreal", "Montreal", "montreal", "MONTREAL", "Boston", Value(), ""};
    const Value positions[] = {"C", "C", "LW", "LW", "RW", "RW", "D", "D", "D", "c", "d", "Lw", "G", Value()};
    const int skaters = 70;
    LeagueTransaction inserts;
    for (int i = 0; i < skaters; ++i) {
        Fields f{{"NoAuto", (i * 37) % skaters + 1},
                 {"Nom", QStringLiteral("Joueur %1").arg(i)},
                 {"Equipe", clubs[draw(9)]},
                 {"Position", positions[draw(14)]},
                 {"InjuryType", "NA"},
                 {"Injury", draw(6) ? Value(0) : odd(Value(1), 0.5)},
                 {"Overall", odd(Value(int(50 + draw(3))))},
                 {"Potentiel", odd(Value(int(60 + draw(3))))}};
        for (const char* line : {"LineNormal", "LinePP", "LineSH", "LineF"})
            f.emplace_back(QString::fromLatin1(line), draw(3) ? odd(Value(int(draw(30)))) : Value(0));
        league.Insert("tblJoueurs", f);
    }
    // The first two on the bench: the second is better by a real that reads as the same whole number.
    league.AddGoalie("Premier", "Montreal", {{"BenchPos", -2}, {"Overall", 70}});
    league.AddGoalie("Second", "montreal", {{"BenchPos", -1}, {"Overall", 70.4}});
    for (int i = 0; i < 16; ++i)
        league.Insert("tblGardiens", {{"Nom", QStringLiteral("Gardien %1").arg(i)},
                                      {"Equipe", clubs[draw(9)]},
                                      {"Position", "G"},
                                      {"InjuryType", "NA"},
                                      {"Injury", draw(4) ? Value(0) : odd(Value(1), 0.5)},
                                      {"BenchPos", odd(Value(int(draw(5))))},
                                      {"Overall", odd(Value(int(70 + draw(2))), 70.4)},
                                      {"Potentiel", odd(Value(int(80 + draw(2))))}});
}

class LineBuilderThroughTies : public ::testing::TestWithParam<LineBuild> {};

// Run twice on clubs full of ties and odd values, the builder leaves every row of the skaters and
// goalies as the builder that read the file list by list left it.
TEST_P(LineBuilderThroughTies, TheFileEndsAsTheQueriesLeftIt)
{
    for (quint32 seed : {1u, 7u, 42u, 2012u}) {
        SCOPED_TRACE(seed);
        LinesLeague league;
        builderTiedLeague(league, seed);
        QStringList expected[2];
        {
            Transaction once(league.db());
            for (QStringList& rows : expected) {
                EngineQueryLineBuilder::BuildUserLines(GetParam());
                rows = builderLeague();
            }
            once.Rollback();
        }
        for (const QStringList& rows : expected) {
            BuildUserLines(GetParam());
            const QStringList now = builderLeague();
            ASSERT_EQ(now.size(), rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i)
                EXPECT_EQ(now[i].toStdString(), rows[i].toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, LineBuilderThroughTies,
                         ::testing::Values(LineBuild::Season, LineBuild::Camp, LineBuild::CampOverall),
                         [](const ::testing::TestParamInfo<LineBuild>& info) {
                             return std::string(info.param == LineBuild::Season ? "Season"
                                                : info.param == LineBuild::Camp ? "Camp"
                                                                                : "CampOverall");
                         });

}  // namespace
