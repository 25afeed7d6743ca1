/*
 * Checks the upkeep of the numbered franchise records: the merge of the league's "Current" rows
 * into the program database's "AllTime" rows, and the checks that fill the current rows from
 * season figures, one game's box score and the club's totals. RecordsLeague supplies both sets
 * empty; SeasonRecords and GameRecords add players to it. A test sets the held records, runs a
 * check and reads the rows back by number. Run and GameBoxScore are globals filled by the
 * fixtures, so a test changes them only after building its fixture.
 */
#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "playoffs/FranchiseRecords.h"

#include <gtest/gtest.h>

namespace {

// The expected texts hold accents, so they are read as UTF-8 to compare equal with the stored
// ones.
QString RecordText(const char* s) { return QString::fromUtf8(s); }

Fields EmptyRecord(const char* type, int k)
{
    // An empty row is not a missing one: it has the player "None", the number 0 and a single space
    // as details. The tests rely on "None" to tell that nobody has taken the row.
    return {{"NoAuto", k},    {"Type", type}, {"Player", "None"}, {"Number", 0}, {"Details", " "},
            {"Year", 0},      {"Team", "None"}, {"Week", 0},      {"NickName", "None"}};
}

// A league whose 138 "Current" rows are empty, the user's club Montreal, and a program database
// beside it holding 138 empty "AllTime" rows, keyed as the league.
struct RecordsLeague {
    TestLeague league;
    // Shared handle on the program database. The tests that change the folder or the key release
    // it first.
    std::shared_ptr<LeagueDb> program;
    RecordsLeague()
    {
        for (int k = 1; k <= kFranchiseRecordRows; ++k)
            league.Insert("tblDGRecords", EmptyRecord("Current", k));
        // The file lies under the league's own folder, in the Database subfolder where the merge
        // looks for it from Run.AppFolder.
        program = CreateLeagueFile(league.path("Database/Vespra.mdb"), TestLeague::Key);
        for (int k = 1; k <= kFranchiseRecordRows; ++k) {
            Fields f = EmptyRecord("AllTime", k);
            QStringList cols, marks;
            Params values;
            // Names, marks and values grow together in one pass, so the nth mark always belongs to
            // the nth column; nine fields give nine marks.
            for (const auto& [name, value] : f) {
                cols << name;
                marks << "?";
                values.push_back(value);
            }
            program->Exec("Insert Into tblDGRecords (" + cols.join(", ") + ") Values (" + marks.join(", ") + ")", values);
        }
        // The program database admits one connection: the test reads it through the run's.
        program.reset();
        program = ProgramDatabase();
        ::Run.UserTeam = "Montreal";
        ::Run.SeasonYear = 2010;
        ::Run.MainUserNickName = "Le Boss";
        ::Run.CurrentRound = 33;
    }
    // Changes the given fields and leaves the others as they were, so a test can set just the
    // player and the number. The row must already exist, which the constructor sees to.
    void setCurrent(int k, const Fields& f) { league.Update("tblDGRecords", f, "Type = 'Current' And NoAuto = ?", {k}); }
    void setAllTime(int k, const Fields& f)
    {
        // A column name cannot be bound as a parameter, so it goes into the text in quotes, one
        // update per field; the value and the row number are bound.
        for (const auto& [name, value] : f)
            program->Exec("Update tblDGRecords Set \"" + name + "\" = ? Where NoAuto = ?", {value, k});
    }
    Value current(int k, const char* f) { return league.Get("tblDGRecords", f, "Type = 'Current' And NoAuto = ?", {k}); }
    Value allTime(int k, const char* f)
    {
        return program->Scalar(QString("Select \"%1\" From tblDGRecords Where NoAuto = ?").arg(f), {k});
    }
};

// The default year 2009, the team Boston and the nickname differ from what Run holds, so a row
// left alone can be told from one a check has rewritten.
Fields Holder(const char* player, double number, int year = 2009)
{
    return {{"Player", player}, {"Number", number}, {"Details", " buts"}, {"Year", year}, {"Team", "Boston"},
            {"Week", 12}, {"NickName", "Ancien"}};
}

TEST(RecordsMerge, CopiesWhatIsAtLeastAsGoodInTheRowsSense)
{
    RecordsLeague r;
    r.setAllTime(17, Holder("A. Ancien", 50));
    r.setCurrent(17, Holder("B. Nouveau", 50, 2010));  // equal: the newer holder takes it
    r.setAllTime(20, Holder("C. Garde", 60));          // an empty current row never wipes it
    r.setAllTime(108, Holder("Aucun", 30));
    // Row 52 is the best goals-against average, where lower wins: 2.80 does not replace 2.45. Row
    // 53 is the highest average, so there 3.5 replaces 3.0.
    r.setAllTime(52, Holder("D. Gardien", 2.45));
    r.setCurrent(52, Holder("E. Gardien", 2.80));      // worse average: kept
    r.setAllTime(53, Holder("F. Gardien", 3.0));
    r.setCurrent(53, Holder("G. Gardien", 3.5));       // highest average: higher is better
    r.setCurrent(59, Holder("H. Gardien", 880));       // empty all-time lower row: any value up to 1000
    r.setCurrent(29, Holder("I. Joueur", -15));
    r.setAllTime(29, {{"Player", "J. Joueur"}, {"Number", 0}});  // a worst plus-minus of 0 reads as 1000

    MergeAllTimeRecords();

    EXPECT_EQ(r.allTime(17, "Player").toString(), "B. Nouveau");
    EXPECT_EQ(r.allTime(17, "Year").toInt(), 2010);
    EXPECT_EQ(r.allTime(20, "Player").toString(), "C. Garde");
    // "Aucun" is the player of a club record that is held, unlike "None"; the empty current row
    // must not replace its 30.
    EXPECT_EQ(r.allTime(108, "Number").toDouble(), 30);
    EXPECT_EQ(r.allTime(52, "Player").toString(), "D. Gardien");
    EXPECT_EQ(r.allTime(53, "Player").toString(), "G. Gardien");
    EXPECT_EQ(r.allTime(59, "Number").toDouble(), 880);
    EXPECT_EQ(r.allTime(29, "Player").toString(), "I. Joueur");
    // Both empty: the all-time row stays empty.
    for (const char* f : {"Player", "Team", "NickName"})
        EXPECT_EQ(r.allTime(1, f).toString(), "None");
    EXPECT_EQ(r.allTime(1, "Details").toString(), " ");
    EXPECT_EQ(r.allTime(110, "Number").toDouble(), 0);
    // The current set is only read.
    EXPECT_EQ(r.current(52, "Player").toString(), "E. Gardien");

    // A better average later: row 52 passes to it.
    r.setCurrent(52, Holder("K. Gardien", 2.10));
    // The merge can be repeated: the second run compares with what the first left, and 2.10 beats
    // the 2.45 still held.
    MergeAllTimeRecords();
    EXPECT_EQ(r.allTime(52, "Player").toString(), "K. Gardien");
    EXPECT_DOUBLE_EQ(r.allTime(52, "Number").toDouble(), 2.10);
}

TEST(RecordsMerge, ASetShortOfRowsOrAMissingDatabaseWritesNothing)
{
    {
        RecordsLeague r;
        // Row 1 has a record ready to be copied. Finding it still "None" afterwards proves that
        // the missing row 138 was noticed before anything was kept, not when the merge reached it.
        r.setCurrent(1, Holder("A. Nouveau", 4));
        r.league.db().Exec("Delete From tblDGRecords Where Type = 'Current' And NoAuto = 138");
        EXPECT_THROW(MergeAllTimeRecords(), DbError);
        EXPECT_EQ(r.allTime(1, "Player").toString(), "None");
    }
    {
        RecordsLeague r;
        r.setCurrent(1, Holder("A. Nouveau", 4));
        // The same rule for the other set: a gap among the all-time rows stops the merge too.
        r.program->Exec("Delete From tblDGRecords Where NoAuto = 5");
        EXPECT_THROW(MergeAllTimeRecords(), DbError);
        EXPECT_EQ(r.allTime(1, "Player").toString(), "None");
    }
    {
        // The count of a set left with one row reads in the singular.
        RecordsLeague r;
        // Deletes each current row above the lowest, which leaves one of 138.
        r.league.db().Exec("Delete From tblDGRecords Where Type = 'Current' And NoAuto > "
                           "(Select Min(NoAuto) From tblDGRecords Where Type = 'Current')");
        try {
            MergeAllTimeRecords();
            // Reached only if the merge did not throw. The try block is used in place of
            // EXPECT_THROW because the message itself is compared.
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().startsWith(RecordText("Records incomplets : 1 ligne courante et ")))
                << e.message().toStdString();
        }
    }
    {
        RecordsLeague r;
        // The test gives up its handle and then moves Run.AppFolder to a folder without the
        // database, where the merge must look and fail.
        r.program.reset();
        ::Run.AppFolder = r.league.path("Ailleurs");  // no Database\Vespra.mdb there
        try {
            MergeAllTimeRecords();
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().startsWith(RecordText("Base de données du programme inaccessible"))) << e.message().toStdString();
        }
    }
    {
        RecordsLeague r;
        // Here the file is in place but the key in Run no longer matches it, and the message must
        // say so rather than call the database missing.
        r.program.reset();
        ::Run.ConnectSuffix = ";Pwd=une-autre-cle";
        try {
            MergeAllTimeRecords();
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(RecordText("la clé des ligues ne l'ouvre pas"))) << e.message().toStdString();
        }
    }
}

// ------------------------------------------------------------------ season player records

struct SeasonRecords : RecordsLeague {
    SeasonRecords()
    {
        // 82 games is the full season that opens the plus-minus rows and the goalies' average and
        // percentage rows.
        league.AddTeam("Montreal", {{"Match", 82}});
        league.AddSkater("A. Avant", "Montreal", "C", {{"CurButs", 40}, {"CurPlusMinus", 12}, {"Experience", 5}});
        league.AddSkater("B. Ailier", "Montreal", "LW", {{"CurButs", 25}, {"CurPlusMinus", -4}, {"Experience", 3}});
        league.AddSkater("C. Defense", "Montreal", "D", {{"CurButs", 10}, {"CurPlusMinus", 3}, {"Experience", 8}});
        // Both have more goals than anyone in Montreal and no experience, so they would take goal
        // and rookie rows if the club were not matched exactly: "Prospect Montreal" is a different
        // club.
        league.AddSkater("D. Autre", "Toronto", "C", {{"CurButs", 60}, {"Experience", 0}});
        league.AddSkater("E. Espoir", "Prospect Montreal", "C", {{"CurButs", 70}, {"Experience", 0}});
        league.AddGoalie("F. Gardien", "Montreal", {{"CurMatch", 50}, {"CurMBA", 2.6}, {"CurPCT", 910}, {"CurV", 30}});
        // Better average and percentage than F. Gardien, but in 15 games, below the 20 needed for
        // those rows.
        league.AddGoalie("G. Auxiliaire", "Montreal", {{"CurMatch", 15}, {"CurMBA", 1.2}, {"CurPCT", 950}});
        // Row 58, the best save percentage, is read from this table and not from tblGardiens, so
        // the goalie needs a row here as well.
        league.Insert("tblGoalieStats", {{"Nom", "F. Gardien"}, {"Equipe", "Montreal"}, {"CurMatch", 50}, {"CurPCT", 910}});
    }
};

TEST(SeasonPlayerRecords, FirstRunTakesTheLeadersAndTheSeasonGate)
{
    SeasonRecords r;
    CheckSeasonPlayerRecords();
    EXPECT_EQ(r.current(17, "Player").toString(), "A. Avant");
    EXPECT_EQ(r.current(17, "Number").toInt(), 40);
    EXPECT_EQ(r.current(17, "Details").toString(), " buts");
    EXPECT_EQ(r.current(17, "Year").toInt(), 2010);
    EXPECT_EQ(r.current(17, "Team").toString(), "Montreal");
    // A season record belongs to no week, so 0 is stored although Run.CurrentRound is 33.
    EXPECT_EQ(r.current(17, "Week").toInt(), 0);
    EXPECT_EQ(r.current(17, "NickName").toString(), "Le Boss");
    // Skater rows come in threes from row 17: forwards, defencemen, rookies. The defenceman's 10
    // goals fill row 18 although both forwards have more.
    EXPECT_EQ(r.current(18, "Player").toString(), "C. Defense");
    // No rookie on the club: the rookie rows stay empty.
    for (int k : {19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49})
        EXPECT_EQ(r.current(k, "Player").toString(), "None") << k;
    // A leader at 0 takes an empty row.
    EXPECT_EQ(r.current(38, "Player").toString(), "A. Avant");
    // An empty row holds 0 and 0 >= 0 passes. Both forwards are level here, and the one added
    // first gets the row.
    EXPECT_EQ(r.current(38, "Number").toInt(), 0);
    // Best and worst plus-minus (the worst is taken by a value of 0 or less only).
    EXPECT_EQ(r.current(26, "Player").toString(), "A. Avant");
    EXPECT_EQ(r.current(29, "Player").toString(), "B. Ailier");
    EXPECT_EQ(r.current(29, "Details").toString(), "-");
    EXPECT_EQ(r.current(30, "Player").toString(), "None");  // the defenceman's +3
    // Goalies: averages only from 20 games.
    EXPECT_EQ(r.current(52, "Player").toString(), "F. Gardien");
    EXPECT_DOUBLE_EQ(r.current(52, "Number").toDouble(), 2.6);
    EXPECT_EQ(r.current(58, "Player").toString(), "F. Gardien");
    // The lowest percentage: the empty row's 0 is read as 1000, so 910 is low enough to take it.
    EXPECT_EQ(r.current(59, "Number").toInt(), 910);
    EXPECT_EQ(r.current(55, "Details").toString(), " victoires");
    EXPECT_EQ(r.current(61, "Player").toString(), "F. Gardien");
    // Row 61 is the last one this check fills: 33 skater rows and 12 goalie rows, counted from 17.
    EXPECT_EQ(r.current(62, "Player").toString(), "None");
}

TEST(SeasonPlayerRecords, EightyOneGamesSkipsTheFullSeasonRowsAndEqualValuesPassOn)
{
    SeasonRecords r;
    r.league.Update("tblTeam", {{"Match", 81}}, "Equipe = 'Montreal'");
    // A. Avant also has 40 goals. An equal figure passes the record on, so the year moves from
    // 2001 to 2010.
    r.setCurrent(17, Holder("Z. Ancien", 40, 2001));
    r.setCurrent(20, Holder("Y. Ancien", 1, 2001));  // nobody has an assist: 0 < 1 keeps it
    CheckSeasonPlayerRecords();
    for (int k : {26, 27, 28, 29, 30, 31, 52, 53, 58, 59})
        EXPECT_EQ(r.current(k, "Player").toString(), "None") << k;
    EXPECT_EQ(r.current(17, "Player").toString(), "A. Avant");
    EXPECT_EQ(r.current(17, "Year").toInt(), 2010);
    EXPECT_EQ(r.current(20, "Player").toString(), "Y. Ancien");
    // Games played do not wait for the full season, so this row is filled even at 81.
    EXPECT_EQ(r.current(50, "Player").toString(), "F. Gardien");

    // A rookie forward holds the forwards' row and the rookies' row at once.
    r.league.AddSkater("H. Recrue", "Montreal", "RW", {{"CurButs", 45}, {"Experience", 0}});
    CheckSeasonPlayerRecords();
    EXPECT_EQ(r.current(17, "Player").toString(), "H. Recrue");
    EXPECT_EQ(r.current(19, "Player").toString(), "H. Recrue");
}

// The season rows as the league's sorted queries find each one's leader: one query per row, in
// the rows' order from row 17, each giving the row's stat, its sense and whether it waits for the
// full season.
struct SeasonRowQuery {
    QString sql;
    QString stat;
    // The sign tells which way is better: above 0 higher wins, below 0 lower wins. At -2 a held 0
    // is also read as 1000, since for an average or a percentage it means that nobody holds the
    // row yet; at -1, the worst plus-minus, 0 is compared as a real value.
    int sense;
    bool full;
};

// The position in the returned list is the row number less 17, so an entry added or moved shifts
// the rows that follow it.
std::vector<SeasonRowQuery> SeasonRowQueries()
{
    std::vector<SeasonRowQuery> rows;
    struct Skater { const char* stat; const char* order; int sense; bool full; };
    // Eleven entries by three groups give 33 rows, 17 to 49. The ascending CurPlusMinus is at
    // index 4, so it covers rows 29 to 31 (17 + 4 * 3 = 29).
    const Skater skaters[] = {{"CurButs", "Desc", 1, false},      {"CurPasses", "Desc", 1, false}, {"CurPoints", "Desc", 1, false},
                              {"CurPlusMinus", "Desc", 1, true},  {"CurPlusMinus", "Asc", -1, true}, {"CurPIM", "Desc", 1, false},
                              {"CurShots", "Desc", 1, false},     {"CurBAN", "Desc", 1, false},    {"CurBDN", "Desc", 1, false},
                              {"CurBE", "Desc", 1, false},        {"CurBG", "Desc", 1, false}};
    // The group changes fastest, which gives the forwards, defencemen, rookies order. A null
    // position matches neither of the first two conditions, and a null experience is not a
    // rookie's.
    for (const Skater& k : skaters)
        for (const char* group : {" And Position <> 'D'", " And Position = 'D'", " And Experience = 0"})
            rows.push_back({QString("Select * From tblJoueurs Where Equipe = ?%1 Order By %2 %3").arg(group, k.stat, k.order), k.stat,
                            k.sense, k.full});
    struct Goalie { const char* table; const char* where; const char* stat; const char* order; int sense; bool full; };
    // Twelve entries, rows 50 to 61. "CurMatch > 19" is the 20-game floor, applied to the averages
    // and percentages alone.
    const Goalie goalies[] = {
        {"tblGardiens", "", "CurMatch", "Desc", 1, false},           {"tblGardiens", "", "CurMinutes", "Desc", 1, false},
        {"tblGardiens", " And CurMatch > 19", "CurMBA", "Asc", -2, true}, {"tblGardiens", " And CurMatch > 19", "CurMBA", "Desc", 1, true},
        {"tblGardiens", "", "CurBC", "Desc", 1, false},              {"tblGardiens", "", "CurV", "Desc", 1, false},
        {"tblGardiens", "", "CurD", "Desc", 1, false},               {"tblGardiens", "", "CurN", "Desc", 1, false},
        {"tblGoalieStats", " And CurMatch > 19", "CurPCT", "Desc", 1, true}, {"tblGardiens", " And CurMatch > 19", "CurPCT", "Asc", -2, true},
        {"tblGardiens", "", "CurBL", "Desc", 1, false},              {"tblGardiens", "", "CurTirs", "Desc", 1, false}};
    for (const Goalie& g : goalies)
        rows.push_back({QString("Select * From %1 Where Equipe = ?%2 Order By %3 %4").arg(g.table, g.where, g.stat, g.order), g.stat,
                        g.sense, g.full});
    return rows;
}

// Clubs and positions in other cases, nulls, reals among whole numbers, texts where numbers
// belong and ties everywhere: each row goes to the leader the row's own sorted query gives, or
// stays, as the values say.
class SeasonRecordsThroughTies : public ::testing::TestWithParam<quint32> {};

// The expected holders are worked out with the sorted queries first, then the check runs and must
// agree with them on the player as well as the number, so a tie settled differently shows up.
TEST_P(SeasonRecordsThroughTies, EachRowGoesToItsQuerysFirstRow)
{
    SeasonRecords r;
    quint32 state = GetParam();
    // A small generator whose unsigned overflow is intended: one seed gives the same league on
    // each run. The result is 0 to n - 1, taken from the upper bits because the low bits of such a
    // generator repeat quickly.
    auto draw = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    // Ten draws in fourteen give 0, 1 or 2, so ties are common; the others give 1.0, which ties
    // with a whole 1, a null, -1 or 25.
    auto figure = [&]() -> Value {
        const quint32 d = draw(14);
        return d < 10 ? Value(int(d % 3)) : d == 10 ? Value(1.0) : d == 11 ? Value() : d == 12 ? Value(-1) : Value(25);
    };
    const char* const clubs[] = {"Montreal", "montreal", "MONTREAL", "Toronto"};
    const Value positions[] = {Value("C"), Value("D"), Value("d"), Value("LW"), Value()};
    // 0 and 0.0 both mean a rookie; 2 and null do not.
    const Value experiences[] = {Value(0), Value(0.0), Value(2), Value()};
    // 19 and 20 lie on either side of the floor of 20 games, and the text and the null must be
    // judged by the check just as the query judges them.
    const Value games[] = {Value(19), Value(20), Value(20.0), Value(35), Value(), Value("beaucoup")};
    const char* const skaterStats[] = {"CurButs", "CurPasses", "CurPoints", "CurPlusMinus", "CurPIM", "CurShots",
                                       "CurBAN", "CurBDN", "CurBE", "CurBG"};
    const char* const goalieStats[] = {"CurMinutes", "CurMBA", "CurBC", "CurV", "CurD", "CurN", "CurPCT", "CurBL", "CurTirs"};
    {
        // The inner block destroys this transaction before the leaders are queried.
        LeagueTransaction inserts;
        for (int i = 0; i < 40; ++i) {
            Fields f{{"Experience", experiences[draw(4)]}};
            for (const char* stat : skaterStats)
                f.emplace_back(stat, figure());
            r.league.AddSkater(QString("Joueur %1").arg(i), clubs[draw(4)], "C", f);
            // The skater is added as "C" and then given a drawn position, which may be null or a
            // lower-case "d".
            r.league.Update("tblJoueurs", {{"Position", positions[draw(5)]}}, "Nom = ?", {QString("Joueur %1").arg(i)});
        }
        for (int i = 0; i < 12; ++i) {
            const QString nom = QString("Gardien %1").arg(i);
            const char* club = clubs[draw(4)];
            // The same games go into both goalie tables, so a goalie passes or misses the floor in
            // both; the percentages are drawn separately and may differ.
            const Value played = games[draw(6)];
            Fields f{{"CurMatch", played}};
            for (const char* stat : goalieStats)
                f.emplace_back(stat, figure());
            r.league.AddGoalie(nom, club, f);
            r.league.Insert("tblGoalieStats", {{"Nom", nom}, {"Equipe", club}, {"CurMatch", played}, {"CurPCT", figure()}});
        }
        // Held rows: some to beat, some out of reach, some empty.
        for (int k = 17; k <= 61; ++k)
            if (draw(3) != 0)
                r.setCurrent(k, {{"Player", "Ancien"}, {"Number", int(draw(3))}});
    }
    const std::vector<SeasonRowQuery> queries = SeasonRowQueries();
    std::vector<std::pair<QString, double>> expected;
    for (size_t i = 0; i < queries.size(); ++i) {
        const int k = 17 + int(i);
        // Starts from what the row holds now, which stays the expectation when the query finds
        // nobody or its leader is not good enough. It must be read before the check overwrites the
        // rows.
        std::pair<QString, double> held{r.current(k, "Player").toString(), r.current(k, "Number").toDouble()};
        Recordset first = r.league.db().Query(queries[i].sql, {"Montreal"});
        if (first.HasCurrent()) {
            const double v = first[queries[i].stat].toDouble();
            double s = held.second;
            // Without this an empty row 52 or 59 could not be filled by a normal figure: 2 <= 0
            // fails, 2 <= 1000 passes.
            if (queries[i].sense == -2 && s == 0)
                s = 1000;
            // Both comparisons accept equality, so a leader with 1 takes a row held at 1.
            if (queries[i].sense > 0 ? v >= s : v <= s)
                held = {first["Nom"].toString(), v};
        }
        expected.push_back(held);
    }
    CheckSeasonPlayerRecords();
    for (size_t i = 0; i < queries.size(); ++i) {
        const int k = 17 + int(i);
        EXPECT_EQ(r.current(k, "Player").toString(), expected[i].first) << k << " " << queries[i].sql.toStdString();
        // The drawn figures are small whole values, which a double holds exactly, so plain
        // equality is enough.
        EXPECT_EQ(r.current(k, "Number").toDouble(), expected[i].second) << k;
    }
}

// Fixed seeds, so a failing league can be built again from the number in the test's name.
INSTANTIATE_TEST_SUITE_P(TiedClubs, SeasonRecordsThroughTies, ::testing::Values(1u, 42u, 777u, 2024u));

// ------------------------------------------------------------------ single-game records

struct GameRecords : RecordsLeague {
    GameRecords()
    {
        // The game check works out the season from this setting, not from the 2010 the base
        // fixture put in Run.
        league.SetSettings({{"Year", 5}});
        league.AddTeam("Montreal", {{"Match", 40}});
        // Slots 1 to 12 are forwards and 13 to 18 defencemen. The slot number is also the
        // player's, padded to two digits (J01, J13), so the winning slot can be read from the
        // name.
        for (int s = 1; s <= 18; ++s) {
            const QString nom = QString("J%1").arg(s, 2, 10, QChar('0'));
            league.AddSkater(nom, "Montreal", s <= 12 ? "C" : "D", {{"Experience", 4}});
            // The box score is global and outlives a test, so each slot is cleared before its
            // names are set. Both sides get the same name, because one check reads the second side
            // and the other reads the first.
            GameBoxScore[size_t(s)] = {};
            GameBoxScore[size_t(s)].second.name = nom;
            GameBoxScore[size_t(s)].first.name = nom;
        }
        // Slot 21 is the goalie's, with the goals against kept separately for each side.
        GameBoxScore[21] = {};
        GameBoxScore[21].second.name = "G. Gardien";
        GameBoxScore[21].goalsAgainstSecond = 0;
        // Differs from the players' club, which shows that a game record takes its team from this
        // variable.
        GameRecordTeam = "Laval";
    }
};

TEST(SingleGameRecords, EmptyRowsGoToTheLastSlotAndARookieDefencemanTakesTwoRows)
{
    GameRecords r;
    // J13 is a rookie defenceman with 12 penalty minutes; nobody scores.
    r.league.Update("tblJoueurs", {{"Experience", 0}}, "Nom = 'J13'");
    GameBoxScore[13].second.pim = 12;
    // The 12 minutes of J13 equal row 11, the defencemen's, and take it, but fall short of the 13
    // in row 12, the rookies'.
    r.setCurrent(11, Holder("X. Dur", 12, 2004));
    r.setCurrent(12, Holder("X. Dur", 13, 2004));
    CheckGameRecords();

    EXPECT_EQ(::Run.SeasonYear, 2011);  // tblSettings Year + 2006
    // Slots are compared one after another and equal values pass on: J01 takes the empty row with
    // 0, J02 takes it from him, and so on to J12.
    EXPECT_EQ(r.current(1, "Player").toString(), "J12");  // the last forward in slot order, with 0
    EXPECT_EQ(r.current(1, "Number").toInt(), 0);
    EXPECT_EQ(r.current(1, "Week").toInt(), 33);
    EXPECT_EQ(r.current(1, "Team").toString(), "Laval");
    EXPECT_EQ(r.current(1, "Year").toInt(), 2011);
    EXPECT_EQ(r.current(11, "Player").toString(), "J13");
    EXPECT_EQ(r.current(11, "Details").toString(), RecordText(" mins de pénalité"));
    EXPECT_EQ(r.current(12, "Player").toString(), "X. Dur");  // 12 < 13
    // J13 is the one rookie, so his 0 goals are enough for the empty row.
    EXPECT_EQ(r.current(3, "Player").toString(), "J13");      // the rookie row of goals
    EXPECT_EQ(r.current(16, "Player").toString(), "G. Gardien");
    EXPECT_EQ(r.current(16, "Details").toString(), RecordText(" buts accordés"));
    // The season check ran after: the club's goal leader holds row 17.
    EXPECT_NE(r.current(17, "Player").toString(), "None");
    // Week 0 marks a season record, where the game rows of the same run carry 33.
    EXPECT_EQ(r.current(17, "Week").toInt(), 0);
}

TEST(SingleGameRecords, FirstSideVariantAndAnEmptySlot)
{
    GameRecords r;
    // Three goals, one assist and seven shots: row 1 gets 3, row 7 the points 3 + 1 = 4, and row
    // 13 gets 7. The later slots have 0 and cannot take the rows back.
    GameBoxScore[5].first = {"J05", 3, 1, 7, 0};
    GameBoxScore[6].first.name.clear();         // an empty slot is passed over
    GameBoxScore[7].first.name = "Inconnu";     // so is a name nobody holds
    GameBoxScore[21].first.name = "H. Autre";
    GameBoxScore[21].goalsAgainstFirst = 5;
    CheckGameRecordsFirstSide();
    EXPECT_EQ(r.current(1, "Player").toString(), "J05");
    EXPECT_EQ(r.current(1, "Number").toInt(), 3);
    EXPECT_EQ(r.current(7, "Number").toInt(), 4);
    EXPECT_EQ(r.current(13, "Number").toInt(), 7);
    EXPECT_EQ(r.current(16, "Player").toString(), "H. Autre");
    EXPECT_EQ(r.current(16, "Number").toInt(), 5);
    // Unlike CheckGameRecords, this variant does not go on to the season records, so the rows
    // above 16 stay empty.
    EXPECT_EQ(r.league.Count("tblDGRecords", "Type = 'Current' And NoAuto > 16 And Player <> 'None'"), 0);
}

// ------------------------------------------------------------------ club season records

TEST(ClubRecords, OnlyAtEightyTwoGamesAndTiesPassToTheNewSeason)
{
    // One game short and one game over: the check asks for exactly 82, not for at least 82.
    for (int games : {81, 83}) {
        RecordsLeague r;
        r.league.AddTeam("Montreal", {{"Match", games}, {"V", 45}});
        CheckSeasonTeamRecords();
        EXPECT_EQ(r.league.Count("tblDGRecords", "Player <> 'None'"), 0) << games;
    }
    RecordsLeague r;
    r.league.AddTeam("Montreal", {{"Match", 82}, {"V", 45}, {"D", 20}, {"DP", 7}, {"Points", 97}, {"PPG", 60},
                                  {"PPPCT", 18.5}});
    // Held figures chosen around the new season's: 45 wins tie with row 107, 20 losses tie with
    // the fewest in row 110, and 21 in row 109 stays above the 20.
    r.setCurrent(107, Holder("Aucun", 45, 2001));
    r.setCurrent(110, Holder("Aucun", 20, 2001));
    r.setCurrent(111, Holder("Rien", 99, 2001));
    r.setCurrent(109, Holder("Aucun", 21, 2001));
    CheckSeasonTeamRecords();
    EXPECT_EQ(r.current(107, "Year").toInt(), 2010);
    // A club record has no player, so the check writes "Aucun"; that also shows the row is no
    // longer empty.
    EXPECT_EQ(r.current(107, "Player").toString(), "Aucun");
    EXPECT_EQ(r.current(107, "Details").toString(), " victoires");
    EXPECT_EQ(r.current(110, "Year").toInt(), 2010);   // 20 losses equal the fewest
    EXPECT_EQ(r.current(109, "Year").toInt(), 2001);   // 20 is not the most
    // The 99 held here is not reached by the season's figure, so the row keeps it.
    EXPECT_EQ(r.current(111, "Number").toInt(), 99);
    EXPECT_EQ(r.current(112, "Number").toInt(), 7);
    // The details of rows 131 and 132 differ in one capital letter, and the texts are compared
    // exactly, leading space included.
    EXPECT_EQ(r.current(131, "Details").toString(), " Buts en AN");
    EXPECT_EQ(r.current(132, "Details").toString(), " buts en AN");
    // Percentages keep their fraction; the number is not cut to a whole one.
    EXPECT_DOUBLE_EQ(r.current(134, "Number").toDouble(), 18.5);
    EXPECT_EQ(r.current(138, "Week").toInt(), 0);
    EXPECT_EQ(r.current(138, "NickName").toString(), "Le Boss");
    // Empty lower rows are taken by any value up to 1000, higher rows by 0.
    EXPECT_EQ(r.current(135, "Number").toInt(), 0);
    EXPECT_EQ(r.current(135, "Player").toString(), "Aucun");
    // Club records start at row 107, so the player rows below must stay untouched by this check.
    EXPECT_EQ(r.league.Count("tblDGRecords", "NoAuto < 107 And Player <> 'None'"), 0);
}

}  // namespace
