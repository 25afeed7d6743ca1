#include "LineUpsEngineQueries.h"
#include "TestLeague.h"
#include "LeagueTableRows.h"

#include "upkeep/LineUps.h"

#include <gtest/gtest.h>

namespace {

// Clubs in the file's other cases, free skaters, a null and an empty club; positions in
// lower case and missing; ratings full of ties with a null, a real and a text among them;
// injuries and lines held as reals, texts and nulls now and then. Rowids out of insertion order.
void lineUpsTiedLeague(TestLeague& league, quint32 seed)
{
    quint32 state = seed;
    auto draw = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    auto odd = [&](Value usual, double real = 7.5) -> Value {
        switch (draw(16)) {
        case 0: return Value();
        case 1: return Value(real);
        case 2: return Value(QStringLiteral("x"));
        default: return usual;
        }
    };
    for (const char* club : {"Boston", "Calgary", "Montreal", "Toronto"})
        league.AddTeam(QString::fromLatin1(club));
    const Value clubs[] = {"Boston", "boston", "BOSTON", "Calgary", "calgary", "Calgary", "Montreal", "Montreal",
                           "FA", "Prospect Boston", Value(), ""};
    const Value positions[] = {"C", "C", "LW", "LW", "RW", "RW", "D", "D", "D", "c", "d", "Lw", Value()};
    const int skaters = 90;
    LeagueTransaction inserts;
    for (int i = 0; i < skaters; ++i) {
        Fields f{{"NoAuto", (i * 37) % skaters + 1},
                 {"Nom", QStringLiteral("Joueur %1").arg(i)},
                 {"Equipe", clubs[draw(12)]},
                 {"Position", positions[draw(13)]},
                 {"InjuryType", "NA"},
                 {"Injury", draw(5) ? Value(0) : odd(Value(1), 0.5)},
                 {"Overall", odd(Value(int(50 + draw(3))))},
                 {"Potentiel", odd(Value(int(60 + draw(3))))}};
        for (const char* line : {"LineNormal", "LinePP", "LineSH", "LineF"})
            f.emplace_back(QString::fromLatin1(line), draw(3) ? odd(Value(int(draw(26)))) : Value(0));
        league.Insert("tblJoueurs", f);
    }
    for (int i = 0; i < 16; ++i)
        league.Insert("tblGardiens", {{"Nom", QStringLiteral("Gardien %1").arg(i)},
                                      {"Equipe", clubs[draw(12)]},
                                      {"Position", "G"},
                                      {"InjuryType", "NA"},
                                      {"Injury", draw(4) ? Value(0) : odd(Value(1), 0.5)},
                                      {"BenchPos", odd(Value(int(draw(5))))},
                                      {"Overall", odd(Value(int(70 + draw(2))))},
                                      {"Potentiel", odd(Value(int(80 + draw(2))))}});
}

struct LineUpsBuilder {
    const char* name;
    void (*build)();
    void (*once)();  // as the builder once read the file
    friend void PrintTo(const LineUpsBuilder& b, std::ostream* os) { *os << b.name; }
};

class LineUpsThroughTies : public ::testing::TestWithParam<LineUpsBuilder> {};

// Each builder, run twice on leagues full of ties and odd values, leaves every row of the skaters
// and goalies as the builder that read the file query by query left it.
TEST_P(LineUpsThroughTies, TheFileEndsAsTheQueriesLeftIt)
{
    // The manager's club as the club row spells it, in another case, or a name no club row has.
    const std::pair<quint32, const char*> runs[] = {{1, "Boston"}, {7, "boston"}, {42, "Prospect Boston"}, {2012, "Calgary"}};
    for (const auto& [seed, user] : runs) {
        SCOPED_TRACE(user);
        TestLeague league;
        ::Run.UserTeam = QString::fromLatin1(user);
        lineUpsTiedLeague(league, seed);
        LeagueTableRows expected[2];
        {
            Transaction once(league.db());
            for (LeagueTableRows& rows : expected) {
                GetParam().once();
                rows = ReadLeagueTableRows(league.db());
            }
            once.Rollback();
        }
        for (const LeagueTableRows& rows : expected) {
            GetParam().build();
            ExpectSameLeagueTableRows(rows, ReadLeagueTableRows(league.db()), "the builders as the queries left the file");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builders, LineUpsThroughTies,
    ::testing::Values(LineUpsBuilder{"LeagueByOverall", BuildLeagueLinesByOverall, [] { EngineQueryLineUps::LeagueLines(false, false); }},
                      LineUpsBuilder{"LeagueByPotential", BuildLeagueLinesByPotential, [] { EngineQueryLineUps::LeagueLines(true, false); }},
                      LineUpsBuilder{"CpuByOverall", BuildCpuLinesByOverall, [] { EngineQueryLineUps::LeagueLines(false, true); }},
                      LineUpsBuilder{"CpuByPotential", BuildCpuLinesByPotential, [] { EngineQueryLineUps::LeagueLines(true, true); }},
                      LineUpsBuilder{"UserByOverall", BuildUserLinesByOverall, [] { EngineQueryLineUps::UserLines(false); }},
                      LineUpsBuilder{"UserByPotential", RebuildUserLinesByPotential, [] { EngineQueryLineUps::UserLines(true); }}),
    [](const ::testing::TestParamInfo<LineUpsBuilder>& info) { return std::string(info.param.name); });

}  // namespace
