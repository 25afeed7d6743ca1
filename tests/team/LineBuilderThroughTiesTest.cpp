#include "LineBuilderEngineQueries.h"
#include "LinesFixture.h"
#include "LeagueTableRows.h"

#include "team/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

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
        LeagueTableRows expected[2];
        {
            Transaction once(league.db());
            for (LeagueTableRows& rows : expected) {
                EngineQueryLineBuilder::BuildUserLines(GetParam());
                rows = ReadLeagueTableRows(league.db());
            }
            once.Rollback();
        }
        for (const LeagueTableRows& rows : expected) {
            BuildUserLines(GetParam());
            ExpectSameLeagueTableRows(rows, ReadLeagueTableRows(league.db()), "the builders as the queries left the file");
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
