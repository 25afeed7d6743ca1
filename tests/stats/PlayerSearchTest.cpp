/*
 * Checks the player search and what follows when the user goes after a player it found. The
 * choices made in the lists become a query with bound values, RunSearch returns its rows in file
 * order and leaves the main recordset on the first, and GoGetPlayer then refuses, opens a trade or
 * opens a contract offer. The outcome comes back as a result, while the details for the next
 * screen are left in ::Run. Random draws are scripted, so that each agreement or refusal can be
 * worked out by hand.
 */
#include "TestLeague.h"

#include "data/SalaryDemand.h"
#include "data/LeagueSchema.h"
#include "stats/PlayerSearch.h"
#include "support/ScriptedRandom.h"

#include "data/DeskUtilities.h"

#include <gtest/gtest.h>

namespace {

QStringList playerSearchTestNames(const std::vector<SearchRow>& rows)
{
    QStringList n;
    for (const SearchRow& r : rows)
        n << r.nom;
    return n;
}

// Seven skaters, in this file order, each with what sets him apart from the others.
void AddSearchSkaters(TestLeague& league)
{
    struct S {
        const char* nom; const char* equipe; const char* pos; int age; const char* nat; int exp; int cont;
        double salaire; int frappe; int emotion;
    } skaters[] = {
        {"Ovechkine", "Washington", "LW", 26, "Russia", 5, 3, 9000000, 20, 2},
        {"Kovalev", "Montreal", "RW", 34, "Russia", 15, 1, 4500000, 15, 0},
        {"Koivu", "Montreal", "C", 25, "Finland", 10, 0, 500000, 6, -1},
        {"Plekanov", "Prospect Montreal", "C", 19, "Czech Republic", 0, 2, 600000, 5, 1},
        {"Novak", "Montreal", "C", 27, "Austria", 3, 2, 450000, 10, 0},
        {"O'Brien", "FA", "D", 44, "USA", 25, 0, 10500000, 1, -2},
        {"Markov", "Montreal", "D", 31, "Russia", 12, 4, 5000000, 12, 1},
    };
    for (const S& s : skaters)
        league.AddSkater(s.nom, s.equipe, s.pos,
                         {{"Age", s.age}, {"Nationalite", s.nat}, {"Experience", s.exp}, {"AnneeCont", s.cont},
                          {"Salaire", s.salaire}, {"LancerFrap", s.frappe}, {"Emotion", s.emotion}});
}

TEST(PlayerSearch, CriteriaFindTheirSkatersInFileOrder)
{
    TestLeague league;
    league.AddTeams();
    AddSearchSkaters(league);
    const QStringList all{"Ovechkine", "Kovalev", "Koivu", "Plekanov", "Novak", "O'Brien", "Markov"};
    // The choices hold the typed name first, then the control and the entry picked in it. A blank
    // entry, or one that its list does not contain, adds no condition.
    struct Case {
        const char* what;
        SearchChoices choices;
        QStringList expected;
    } cases[] = {
        {"nothing chosen lists everybody, free agents and prospects too", {}, all},
        {"every list on its blank", {"", {{"Combo20", " "}, {"Combo4", " "}, {"Combo9", " "}}}, all},
        {"name fragment, any case", {"OV", {}}, {"Ovechkine", "Kovalev", "Plekanov", "Novak", "Markov"}},
        {"an apostrophe is just a letter", {"o'b", {}}, {"O'Brien"}},
        {"a wildcard typed is a plain letter", {"_", {}}, {}},
        {"older than 25 is strict", {"", {{"Combo20", "25 ans"}}}, {"Ovechkine", "Kovalev", "Novak", "O'Brien", "Markov"}},
        {"younger than 25 is strict", {"", {{"Combo3", "25 ans"}}}, {"Plekanov"}},
        {"contradictory ages", {"", {{"Combo20", "30 ans"}, {"Combo3", "20 ans"}}}, {}},
        {"Australie is stored Austria", {"", {{"Combo8", "Australie"}}}, {"Novak"}},
        {"nationality", {"", {{"Combo8", "Russie"}}}, {"Ovechkine", "Kovalev", "Markov"}},
        {"club key leaves its prospects out", {"", {{"Combo4", "Montreal"}}}, {"Kovalev", "Koivu", "Novak", "Markov"}},
        {"forwards", {"", {{"Combo5", "Avants"}}}, {"Ovechkine", "Kovalev", "Koivu", "Plekanov", "Novak"}},
        {"left wings", {"", {{"Combo5", "Ailiers Gauche"}}}, {"Ovechkine"}},
        {"right wings", {"", {{"Combo5", "Ailiers Droit"}}}, {"Kovalev"}},
        {"defencemen", {"", {{"Combo5", "Défenseurs"}}}, {"O'Brien", "Markov"}},
        {"less than one year of experience", {"", {{"Combo24", "1 an "}}}, {"Plekanov"}},
        {"more than 12 years of experience", {"", {{"Combo26", "12 ans"}}}, {"Kovalev", "O'Brien"}},
        {"no year left on the contract", {"", {{"Combo23", "0 an "}}}, {"Koivu", "O'Brien"}},
        {"two years left", {"", {{"Combo23", "2 ans"}}}, {"Plekanov", "Novak"}},
        {"salary below 500,000 is strict", {"", {{"Combo6", "500,000 $"}}}, {"Novak"}},
        {"salary above 10,000,000", {"", {{"Combo7", "10,000,000 $"}}}, {"O'Brien"}},
        {"A++ asks for 20", {"", {{"Combo1", "A++"}}}, {"Ovechkine"}},
        {"E asks for 6", {"", {{"Combo1", "E"}}}, {"Ovechkine", "Kovalev", "Koivu", "Novak", "Markov"}},
        {"F-- asks for 1", {"", {{"Combo1", "F--"}}}, all},
        {"very inspired", {"", {{"Combo9", "Très inspiré"}}}, {"Ovechkine"}},
        {"frustrated lets everybody through", {"", {{"Combo9", "Frustré"}}}, all},
        {"clauses add up", {"ov", {{"Combo20", "25 ans"}, {"Combo4", "Montreal"}, {"Combo5", "Centres"}}}, {"Novak"}},
        {"an entry the list does not hold takes no part", {"", {{"Combo20", "99 ans"}}}, all},
    };
    // The list is compared in order, so these cases also check that rows come back as they were
    // added.
    for (const Case& c : cases)
        EXPECT_EQ(playerSearchTestNames(RunSearch(SearchTable::Skaters, c.choices)), c.expected) << c.what;
}

TEST(PlayerSearch, RowsReadNomAndClubAndLeaveTheSlotOnTheFirst)
{
    TestLeague league;
    AddSearchSkaters(league);
    // Two conditions meet here: an "o" in the name, in either case, and no contract year left. "0
    // an " ends with a blank, like the entry in the list.
    const auto rows = RunSearch(SearchTable::Skaters, {"o", {{"Combo23", "0 an "}}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "Koivu (Montreal)");
    EXPECT_EQ(rows[1].text, "O'Brien (FA)");
    // A prospect's club is shown in full here, prefix included, unlike in the leader lists.
    EXPECT_EQ(RunSearch(SearchTable::Skaters, {"Plek", {}})[0].text, "Plekanov (Prospect Montreal)");
    // The check relies on the search just made: its first row is the current one, so a caller can
    // read the player's other fields without another query.
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Plekanov");
}

TEST(PlayerSearch, TypedNamesMatchWithoutCaseOrAccents)
{
    TestLeague league;
    league.AddSkater(QStringLiteral("Émile.Bouchard"), "Montreal", "D");
    league.AddSkater(QStringLiteral("Jiří Šlégr"), "Boston", "D");
    league.AddSkater(QStringLiteral("Autre"), "Boston", "C");
    // Both the typed text and the stored name are folded, so accents may be missing on either
    // side. A percent sign stays a plain character and finds nobody here.
    struct Case {
        QString typed;
        QStringList found;
    } cases[] = {
        {QStringLiteral("émile"), {QStringLiteral("Émile.Bouchard")}},
        {QStringLiteral("EMILE"), {QStringLiteral("Émile.Bouchard")}},
        {QStringLiteral("ÉMILE.b"), {QStringLiteral("Émile.Bouchard")}},
        {QStringLiteral("slegr"), {QStringLiteral("Jiří Šlégr")}},
        {QStringLiteral("JIŘÍ"), {QStringLiteral("Jiří Šlégr")}},
        {QStringLiteral("%"), {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const SearchRow& row : RunSearch(SearchTable::Skaters, {c.typed, {}}))
            found << row.nom;
        EXPECT_EQ(found, c.found) << c.typed.toStdString();
    }
    EXPECT_EQ(FoldedName(QStringLiteral("Émile Šlégr")), QStringLiteral("emile slegr"));
}

TEST(PlayerSearch, EveryValueIsBound)
{
    const SearchQuery q = BuildSearchQuery(
        SearchTable::Skaters, {"o'v", {{"Combo20", "25 ans"}, {"Combo4", "Montreal"}, {"Combo5", "Centres"}}});
    // The conditions follow a fixed order (name, age, club, position), and the parameters must
    // keep it because the placeholders have no names.
    EXPECT_EQ(q.sql, "Select * From tblJoueurs Where desk_fold(Nom) LIKE ? ESCAPE '\\' And Age > ? And Equipe = ? And "
                     "Position = ? Order By rowid");
    // Choices are translated before binding: the name gets its surrounding wildcards, "25 ans"
    // becomes the number 25 and "Centres" becomes the stored code C.
    EXPECT_EQ(q.params, (Params{"%o'v%", 25, "Montreal", "C"}));
    // Without any choice there is no Where at all, and the sort by rowid still fixes the order.
    EXPECT_EQ(BuildSearchQuery(SearchTable::Goalies, {}).sql, "Select * From tblGardiens Order By rowid");
    // A club picked from the list goes in as a value, whatever it holds.
    const SearchQuery club = BuildSearchQuery(SearchTable::Goalies, {"", {{"Combo4", "x' Or 1=1 --"}}});
    EXPECT_EQ(club.sql, "Select * From tblGardiens Where Equipe = ? Order By rowid");
}

TEST(PlayerSearch, EveryCriterionFiltersARealColumnOfItsTable)
{
    // Column names go into the SQL as text, so a misspelled one would otherwise show up only when
    // somebody picks from that particular list.
    for (SearchTable t : {SearchTable::Skaters, SearchTable::Goalies}) {
        const TableDef* table = FindLeagueTable(t == SearchTable::Skaters ? "tblJoueurs" : "tblGardiens");
        // The table is dereferenced just below, so a missing definition has to end the test here.
        ASSERT_TRUE(table);
        for (const SearchCriterion& c : SearchCriteria(t)) {
            const bool found = std::any_of(table->fields.begin(), table->fields.end(),
                                           [&](const FieldDef& f) { return f.name == c.column; });
            EXPECT_TRUE(found) << c.control.toStdString() << " " << c.column.toStdString();
        }
    }
    // The goalie search has no position list.
    for (const SearchCriterion& c : SearchCriteria(SearchTable::Goalies))
        EXPECT_NE(c.control, "Combo5");
}

TEST(PlayerSearch, GoalieAttributeListsFilterTheirOwnFields)
{
    TestLeague league;
    // In each of the four fields one goalie reaches the grade tested and the other falls short, so
    // a control tied to the wrong field gives the wrong name. Only E+ (7) lets both through, Price
    // exactly on the limit.
    league.AddGoalie("Price", "Montreal", {{"Reflexes", 19}, {"Leader", 18}, {"QualVie", 5}, {"Deplacement", 7}});
    league.AddGoalie("Hasek", "FA", {{"Reflexes", 10}, {"Leader", 5}, {"QualVie", 17}, {"Deplacement", 16}});
    struct Case {
        const char* control;
        const char* grade;
        QStringList expected;
    } cases[] = {
        {"Combo1", "A+", {"Price"}},    // Reflexes >= 19
        {"Combo17", "A", {"Price"}},    // Leadership: Leader >= 18
        {"Combo19", "A-", {"Hasek"}},   // Qualité de vie: QualVie >= 17
        {"Combo15", "B+", {"Hasek"}},   // Deplacements: Deplacement >= 16
        {"Combo15", "E+", {"Price", "Hasek"}},  // at least 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerSearchTestNames(RunSearch(SearchTable::Goalies, {"", {{c.control, c.grade}}})), c.expected) << c.control;
    EXPECT_EQ(playerSearchTestNames(RunSearch(SearchTable::Goalies, {})), (QStringList{"Price", "Hasek"}));
}

TEST(PlayerSearch, ListEntries)
{
    TestLeague league;
    league.AddTeam("Toronto");
    league.AddTeam("Boston");
    // An unknown control gives an empty list, which then fails the size or content checks instead
    // of passing unnoticed.
    const auto entries = [](const char* control) {
        for (const SearchCriterion& c : SearchCriteria(SearchTable::Skaters))
            if (c.control == control)
                return SearchEntries(c);
        return QStringList();
    };
    const QStringList ages = entries("Combo20");
    // Ages run from 18 to 44, both included, which makes 27 entries.
    EXPECT_EQ(ages.size(), 27);
    EXPECT_EQ(ages.first(), "18 ans");
    EXPECT_EQ(ages.last(), "44 ans");
    EXPECT_EQ(entries("Combo3"), ages);
    // The singular entries end with a blank. It is part of the text by which a choice is
    // recognised, so it must not be trimmed.
    EXPECT_EQ(entries("Combo24").mid(0, 3), (QStringList{"1 an ", "2 ans", "3 ans"}));
    EXPECT_EQ(entries("Combo24").size(), 25);
    EXPECT_EQ(entries("Combo23"), (QStringList{"0 an ", "1 an ", "2 ans", "3 ans", "4 ans", "5 ans", "6 ans", "7 ans"}));
    const QStringList money = entries("Combo7");
    // Steps of 500,000 up to 10,000,000 make 20 entries.
    EXPECT_EQ(money.size(), 20);
    EXPECT_EQ(money.mid(0, 3), (QStringList{"500,000 $", "1,000,000 $", "1,500,000 $"}));
    EXPECT_EQ(money.last(), "10,000,000 $");
    const QStringList grades = entries("Combo1");
    // The order carries the meaning: twenty grades stand for 20 down to 1, so A++ asks for at
    // least 20, E, the fifteenth, for 6, and F-- for 1. Adding or moving a grade would shift the
    // limits of those after it.
    EXPECT_EQ(grades, (QStringList{"A++", "A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D+", "D", "D-", "E+",
                                   "E", "E-", "F+", "F", "F-", "F--"}));
    EXPECT_EQ(entries("Combo8").first(), "Australie");
    EXPECT_EQ(entries("Combo8").last(), "États-Unis");
    EXPECT_EQ(entries("Combo8").size(), 17);
    EXPECT_EQ(entries("Combo5"), (QStringList{"Avants", "Centres", "Ailiers Gauche", "Ailiers Droit", "Défenseurs"}));
    EXPECT_EQ(entries("Combo9"), (QStringList{"Très inspiré", "Inspiré", "Content", "Triste", "Frustré"}));
    // Clubs come from the database and are sorted by name, though Toronto was added first.
    EXPECT_EQ(entries("Combo4"), (QStringList{"Boston", "Toronto"}));
}

// The length a free agent found by a search is offered.
TEST(PlayerSearch, ContractLengthByExperienceAndAge)
{
    // With some experience the age decides: under 20 gives 2 years, 20 to 24 gives 4, 25 to 31
    // gives 3, 32 to 35 gives 2 and 36 gives 1. A player without experience gets 2 even at 30,
    // where the age alone would give 3.
    struct Case {
        int experience, age, years;
    } cases[] = {{0, 30, 2}, {3, 19, 2}, {3, 20, 4}, {3, 24, 4}, {3, 25, 3},
                 {3, 31, 3}, {3, 32, 2}, {3, 35, 2}, {3, 36, 1}, {0, 18, 2}};
    // The function takes the age first, the reverse of the order in the cases above.
    for (const Case& c : cases)
        EXPECT_EQ(ContractYearsByAge(c.age, c.experience), c.years) << c.experience << " " << c.age;
}

// ---- Go-get ----

class GoGet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Negotiation and influence add up to a score of 20, the figure that a free agent's draw
        // is measured against.
        league.AddTeam("Montreal", {{"Negociation", 10}, {"Influence", 10}});
        league.AddTeam("Washington");
        league.SetSettings({{"Year", 1}, {"MaxPlafond", 50000000.0}, {"MinPlafond", 30000000.0}});
        // False means that no offer has been made yet this turn; when it is true, free agents are
        // refused.
        league.SetLeagueInfos({{"OpenFreeAgents", false}});
        league.AddSkater("Kovalev", "Montreal", "RW", {{"Age", 34}, {"Experience", 15}});
        league.AddSkater("Ovechkine", "Washington", "LW", {{"Age", 26}, {"Experience", 5}});
        league.AddSkater("Plekanov", "Prospect Montreal", "C", {{"Age", 19}});
        league.AddSkater("Lemieux", "Prospect Pittsburgh", "C", {{"Age", 19}});
        league.AddSkater("Orr", "FA", "D", {{"Age", 24}, {"Experience", 6}, {"Overall", 70}});
        league.AddGoalie("Price", "Montreal");
        league.AddGoalie("Hasek", "FA", {{"Age", 36}, {"Experience", 14}});
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
    }
    // Changes only the user's club; the players' own refusal marks stay as they are.
    void setScore(int negociation, int influence)
    {
        league.Update("tblTeam", {{"Negociation", negociation}, {"Influence", influence}}, "Equipe = 'Montreal'");
    }
    // Reads the skaters' table only, so a goalie's mark has to be fetched directly.
    bool faWant(const char* nom) { return league.Get("tblJoueurs", "FAWant", "Nom = ?", {nom}).toBool(); }

    TestLeague league;
};

TEST_F(GoGet, RefusalsComeInTheirOrderWithTheirMessages)
{
    const QString title = "Erreur Aller Chercher";
    const QString deadline =
        "Malheureusement, la date limite pour les échanges est passée. Vous devez attendre à l'an prochain !";
    // The cases follow the order of the checks. The week 71 deadline comes before everything else,
    // even for a free agent. The user's own prospect gets the prospect message because his club is
    // stored as "Prospect Montreal", which is not the user's club name.
    struct Case {
        const char* what;
        SearchTable table;
        const char* nom;
        int round;
        int year;
        bool offerMade;
        QString text, title;
    } cases[] = {
        {"week 71, rostered", SearchTable::Skaters, "Ovechkine", 71, 1, false, deadline, title},
        {"week 71, free agent", SearchTable::Skaters, "Orr", 71, 1, false, deadline, title},
        {"own skater", SearchTable::Skaters, "Kovalev", 30, 1, false, "Ce joueur vous appartient déjà", title},
        {"own goalie", SearchTable::Goalies, "Price", 30, 1, false, "Ce gardien vous appartient déjà", title},
        {"own prospect", SearchTable::Skaters, "Plekanov", 30, 1, false,
         "Les prospects ne peuvent pas être inclus dans un échange", title},
        {"another club's prospect", SearchTable::Skaters, "Lemieux", 30, 1, false,
         "Les prospects ne peuvent pas être inclus dans un échange", title},
        {"free agent in week 1 of a later season", SearchTable::Skaters, "Orr", 1, 1, false,
         "Vous ne pouvez pas passer par cette forme pour aller chercher un agent libre lors du tour 1", title},
        {"offer already made this turn", SearchTable::Goalies, "Hasek", 30, 1, true,
         "Vous avez déjà soumis votre offre à un agent libre ce tour-ci", "Erreur offre agent libre"},
    };
    for (const Case& c : cases) {
        ::Run.CurrentRound = c.round;
        // Each case sets every condition anew, since the league and ::Run carry over from one pass
        // of the loop to the next.
        league.SetSettings({{"Year", c.year}});
        league.SetLeagueInfos({{"OpenFreeAgents", c.offerMade}});
        ::Run.TradeMode.clear();
        ::Run.ContractMode.clear();
        ScriptedRandom noDraw;  // a refusal never draws
        const GoGetResult r = GoGetPlayer(c.table, c.nom);
        EXPECT_EQ(r.outcome, GoGetOutcome::Refused) << c.what;
        EXPECT_EQ(r.message.text, c.text) << c.what;
        EXPECT_EQ(r.message.title, c.title) << c.what;
        // The modes were emptied before the call, so finding them empty proves that a refusal
        // prepares neither of the two screens.
        EXPECT_TRUE(::Run.TradeMode.isEmpty()) << c.what;
        EXPECT_TRUE(::Run.ContractMode.isEmpty()) << c.what;
    }
    // A refusal by the rules does not mark the player: he was never asked, so he can still be
    // approached later.
    EXPECT_FALSE(faWant("Orr"));
}

TEST_F(GoGet, RosteredPlayerUpToWeek70GoesToTheTradeScreen)
{
    ::Run.CurrentRound = 70;
    // Week 70 is the last one allowed; the same player is turned away in week 71 above.
    const GoGetResult r = GoGetPlayer(SearchTable::Skaters, "Ovechkine");
    EXPECT_EQ(r.outcome, GoGetOutcome::Trade);
    EXPECT_TRUE(r.message.empty());
    // The trade screen learns from ::Run which club and player to open with, so all three values
    // must be set when the outcome is Trade.
    EXPECT_EQ(::Run.TargetTeam, "Washington");
    EXPECT_EQ(::Run.TradeMode, "FindPlayer");
    EXPECT_EQ(::Run.PlayerName, "Ovechkine");
}

TEST_F(GoGet, FreeAgentWhoAgreesGoesToTheContractOffer)
{
    ::Run.CurrentRound = 1;
    league.SetSettings({{"Year", 0}});  // the first season's week 1 is open to free agents
    ScriptedRandom draw{0.97f};         // 19.4 → 19, d = 20: agrees at score 20
    const GoGetResult r = GoGetPlayer(SearchTable::Skaters, "Orr");
    EXPECT_EQ(r.outcome, GoGetOutcome::Contract);
    EXPECT_EQ(::Run.ContractMode, "FindPlayer");
    EXPECT_EQ(::Run.CallerTag, "FindPlayer");
    EXPECT_EQ(::Run.PlayerName, "Orr");
    EXPECT_EQ(::Run.TargetTeam, "FA");
    // Orr is 24 and has experience, which puts him in the four-year band.
    EXPECT_EQ(::Run.ContractYears, 4);
    EXPECT_EQ(::Run.SalaryCeiling, 10000000.0f);
    // The salary asked is only held to its limits here, as its exact value belongs to another
    // calculation.
    EXPECT_GE(::Run.AskedSalary, 525000.0f);
    EXPECT_LE(::Run.AskedSalary, 10000000.0f);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "Orr");
    // Agreeing must leave the mark off, or the next attempt would be answered as a past refusal.
    EXPECT_FALSE(faWant("Orr"));
}

TEST_F(GoGet, TheDrawAgainstNegotiationAndInfluence)
{
    // The draw is d = round(20 x r) + 1, with halves going to the even number, and the player
    // agrees when d is at most negotiation plus influence. With 1 and 2, r = 0.125 gives 2.5, then
    // 2, so d = 3 against a score of 3: he agrees.
    struct Case {
        int negociation, influence;
        float r;
        bool agrees;
    } cases[] = {
        {10, 10, 0.97f, true},    // d = 20
        {10, 10, 0.975f, false},  // 19.5 → 20, d = 21: the one refusal at score 20
        {1, 1, 0.0625f, true},    // 1.25 → 1, d = 2
        {1, 1, 0.1f, false},      // 2 → d = 3
        {1, 2, 0.125f, true},     // 2.5 goes to the even 2, d = 3
        {2, 2, 0.175f, false},    // 3.5 goes to the even 4, d = 5
        {0, 0, 0.0f, false},      // d is never below 1
    };
    for (const Case& c : cases) {
        setScore(c.negociation, c.influence);
        // A refusal in an earlier case leaves its mark, and a marked player is turned down without
        // a draw, so the mark is cleared each time.
        league.Update("tblGardiens", {{"FAWant", false}}, "Nom = 'Hasek'");
        ::Run.ContractMode.clear();
        ScriptedRandom draw{c.r};
        const GoGetResult r = GoGetPlayer(SearchTable::Goalies, "Hasek");
        EXPECT_EQ(r.outcome, c.agrees ? GoGetOutcome::Contract : GoGetOutcome::Refused) << c.r;
        // The mark is the exact opposite of the agreement: set by a refused draw, untouched by a
        // successful one.
        EXPECT_EQ(league.Get("tblGardiens", "FAWant", "Nom = 'Hasek'").toBool(), !c.agrees) << c.r;
        if (c.agrees) {
            EXPECT_EQ(::Run.ContractYears, 1) << "a goalie of 36";
        }
    }
}

TEST_F(GoGet, ARefusalIsRememberedAndNeverDrawnAgain)
{
    // The score drops to 2, so a draw of 0.5 gives d = 11 and a certain refusal.
    setScore(1, 1);
    {
        // The inner block ends this script before the empty one is set up, so the second attempt
        // has no number left to use.
        ScriptedRandom draw{0.5f};
        const GoGetResult r = GoGetPlayer(SearchTable::Skaters, "Orr");
        EXPECT_EQ(r.outcome, GoGetOutcome::Refused);
        EXPECT_EQ(r.message.text, "Désolé, vous ne m'inspirez pas confiance, tout simplement. Bien essayé...");
        EXPECT_EQ(r.message.title, "Refus de négocier");
    }
    EXPECT_TRUE(faWant("Orr"));
    ScriptedRandom noDraw;
    // Even the best score used here doesn't reopen the matter: the remembered refusal is looked at
    // before the score.
    setScore(10, 10);
    const GoGetResult again = GoGetPlayer(SearchTable::Skaters, "Orr");
    EXPECT_EQ(again.message.text, "Je vous l'ai déjà dit ! Je ne veux rien savoir d'évoluer avec votre équipe !!!");
    EXPECT_EQ(again.message.title, "Est-ce clair ???");
    // The turn's offer already made comes first, still without a draw.
    league.SetLeagueInfos({{"OpenFreeAgents", true}});
    EXPECT_EQ(GoGetPlayer(SearchTable::Skaters, "Orr").message.title, "Erreur offre agent libre");
}

TEST_F(GoGet, ANameWithoutARowChangesNothing)
{
    ::Run.TargetTeam = "Boston";
    // The name is looked up only in the table given, so a skater's name among the goalies finds no
    // row. The call then ends before it touches ::Run, and the target club set above survives.
    const GoGetResult r = GoGetPlayer(SearchTable::Goalies, "Kovalev");  // a skater, not a goalie
    EXPECT_EQ(r.outcome, GoGetOutcome::Nothing);
    EXPECT_EQ(::Run.TargetTeam, "Boston");
    EXPECT_EQ(GoGetPlayer(SearchTable::Skaters, "").outcome, GoGetOutcome::Nothing);
}

}  // namespace
