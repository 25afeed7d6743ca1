/*
 * Checks how a trade is carried out against a test league in which the user's club is Boston.
 * Tests seed players, goalies and picks through the league helper, call one trade function, then
 * read the tables back by player name. They go from moving a single item, to accepting a whole
 * offer with its history, article and goalie plans, to the news wording, the roster top-up and the
 * rebuilding of lines. The trade code also reads and writes the global ::Run, so a test sets the
 * week or the trade totals there before its call.
 */
#include "TradesFixture.h"

#include "ScriptedRandom.h"
#include "trades/TradeExecution.h"
#include "trades/TradeHistory.h"

#include <gtest/gtest.h>

namespace {


// Starts a test with two Boston-Dallas games, in rounds 30 and 31, and a list of surnames;
// players, goalies and picks are added by the tests that need them.
class TradeExecution : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nom : {"Tremblay", "Gagnon", "Roy", "Cote", "Bouchard", "Gauthier", "Morin", "Lavoie"})
            league.Insert("tblChoixNomOri", {{"Nom", nom}, {"Europeen", false}});
        league.AddGame(1, 30, "Boston", "Dallas", false, {{"MatchDate", "2006-11-01"}});
        league.AddGame(2, 31, "Dallas", "Boston", false, {{"MatchDate", "2006-11-03"}});
        // Boston is at home in game 1 and away in game 2, so its planned goalies sit in GoalieHome
        // first and GoalieAway second. The names are plain text in the schedule: no goalie row
        // exists for them until a test adds one.
        league.Update("tblSchedule", {{"GoalieHome", "G.Parti"}}, "NoAuto = 1");
        league.Update("tblSchedule", {{"GoalieHome", "G.Dallas"}, {"GoalieAway", "G.Reste"}}, "NoAuto = 2");
    }
    QString Text(const QString& table, const QString& field, const QString& nom)
    {
        return league.Get(table, field, "Nom = ?", {nom}).toString();
    }
    // A null or non-numeric value also reads as 0 here, because QVariant::toInt falls back to 0.
    int Int(const QString& table, const QString& field, const QString& nom)
    {
        return league.Get(table, field, "Nom = ?", {nom}).toInt();
    }
    // The whole league file as text, to compare before and after a failed trade.
    QString Dump()
    {
        QString out;
        for (const char* table : {"tblJoueurs", "tblGardiens", "tblDraftChoice", "tblTradeHistory", "tblHeadlinesAction",
                                  "tblSchedule"}) {
            // Ordering by rowid keeps two dumps of unchanged tables identical, and SELECT * brings
            // in columns that the tests never name. The table name is pasted in because SQL
            // parameters can't stand for identifiers.
            Recordset rs = league.db().Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
            for (; !rs.IsEOF(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i)
                    out += rs[rs.FieldName(i)].toString() + "|";
            // Ends the table's part even when it has no rows, so values can't seem to belong to
            // the next table.
            out += "\n";
        }
        return out;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees another's rows.
    TradeLeague league;
};

// Follows the line numbers on both clubs through two transfers. The replacement takes over the
// leaver's places, the healthy players behind him on the farm move up by one, and the arrival goes
// behind his new club's last healthy player.
TEST_F(TradeExecution, SkaterLeavesHisPlaceToTheFirstFarmPlayerOfHisKind)
{
    league.AddSkater("D.Trade", "Boston", "D", {{"LineNormal", 5}, {"LinePP", 2}, {"LineSH", 3}, {"LineF", 1},
                                                {"TradeAvail", true}});
    // The farm order decides who steps in. F.Avant at 23 comes first but is a forward, so the
    // defenceman F.Def at 24 is the one who should replace D.Trade.
    league.AddSkater("F.Avant", "Boston", "C", {{"LineNormal", 23}});
    league.AddSkater("F.Def", "Boston", "D", {{"LineNormal", 24}});
    league.AddSkater("F.Blesse", "Boston", "D", {{"LineNormal", 25}, {"Injury", true}});
    league.AddSkater("F.Apres", "Boston", "LW", {{"LineNormal", 26}});
    league.AddSkater("W.Trade", "Boston", "RW", {{"LineNormal", 2}});
    // K.Blesse at 30 is there to show that an injured player does not count when the arrival's
    // number is worked out.
    league.AddSkater("K.Dallas", "Dallas", "C", {{"LineNormal", 26}});
    league.AddSkater("K.Blesse", "Dallas", "C", {{"LineNormal", 30}, {"Injury", true}});

    TransferTradeItem("D.Trade", "Boston", "Dallas");
    // F.Def inherits all four places of D.Trade, not just the normal line.
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "F.Def"), 5);
    EXPECT_EQ(Int("tblJoueurs", "LinePP", "F.Def"), 2);
    EXPECT_EQ(Int("tblJoueurs", "LineSH", "F.Def"), 3);
    EXPECT_EQ(Int("tblJoueurs", "LineF", "F.Def"), 1);
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "F.Avant"), 23);
    // F.Def has left 24. F.Blesse is injured and keeps 25, while the healthy F.Apres goes from 26
    // to 25.
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "F.Blesse"), 25);
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "F.Apres"), 25);
    EXPECT_EQ(Text("tblJoueurs", "Equipe", "D.Trade"), QStringLiteral("Dallas"));
    // The last healthy Dallas player is K.Dallas at 26, so D.Trade gets 27. His special-team
    // places and his trade-block mark don't follow him.
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "D.Trade"), 27);
    EXPECT_EQ(Int("tblJoueurs", "LinePP", "D.Trade"), 0);
    EXPECT_FALSE(league.Get("tblJoueurs", "TradeAvail", "Nom = 'D.Trade'").toBool());

    // A winger is replaced by the first healthy farm forward, whatever his position.
    TransferTradeItem("W.Trade", "Boston", "Dallas");
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "F.Avant"), 2);
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "F.Apres"), 24);
    EXPECT_EQ(Int("tblJoueurs", "LineNormal", "W.Trade"), 28);
}

// Goalies follow the same pattern through BenchPos, where the replacement comes from position 3
// and beyond: the backup at 2 is not promoted.
TEST_F(TradeExecution, StartingGoalieReplacedFromTheFarmAndFirstGoalieOfAClubIsOne)
{
    league.AddGoalie("G.Partant", "Boston", {{"BenchPos", 1}});
    league.AddGoalie("G.Backup", "Boston", {{"BenchPos", 2}});
    league.AddGoalie("G.Ferme1", "Boston", {{"BenchPos", 3}});
    league.AddGoalie("G.Ferme2", "Boston", {{"BenchPos", 4}});
    league.AddGoalie("G.Blesse", "Dallas", {{"BenchPos", 1}, {"Injury", true}});
    TransferTradeItem("G.Partant", "Boston", "Dallas");
    // G.Ferme1 jumps from 3 to 1 and G.Ferme2 closes the gap from 4 to 3.
    EXPECT_EQ(Int("tblGardiens", "BenchPos", "G.Ferme1"), 1);
    EXPECT_EQ(Int("tblGardiens", "BenchPos", "G.Ferme2"), 3);
    EXPECT_EQ(Int("tblGardiens", "BenchPos", "G.Backup"), 2);
    // The only Dallas goalie is injured and is not counted, so the arrival gets 1 although
    // G.Blesse is stored at 1 too.
    EXPECT_EQ(Int("tblGardiens", "BenchPos", "G.Partant"), 1);
    EXPECT_EQ(Text("tblGardiens", "Equipe", "G.Partant"), QStringLiteral("Dallas"));
}

// A pick is found by its holder, the club that issued it and its round, all taken from the item
// text and the giving club.
TEST_F(TradeExecution, PicksMoveByIssuerAndRoundAndAnOwnNaPickMovesToo)
{
    league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "Dallas"}, {"ChoixRonde", 2}});
    // "NA" as the issuer marks a club's own pick. Once traded it must carry the real name, or the
    // new holder's row would read as that club's own pick.
    league.Insert("tblDraftChoice", {{"Equipe", "Boston"}, {"From", "NA"}, {"ChoixRonde", 3}});
    TransferTradeItem(PickText(2, "Dallas"), "Boston", "Montreal");
    // From is an SQL keyword, hence the quotes around the column name.
    EXPECT_EQ(league.Count("tblDraftChoice", "Equipe = 'Montreal' AND \"From\" = 'Dallas' AND ChoixRonde = 2"), 1);
    TransferTradeItem(PickText(3, "Boston"), "Boston", "Montreal");
    EXPECT_EQ(league.Count("tblDraftChoice", "Equipe = 'Montreal' AND \"From\" = 'Boston' AND ChoixRonde = 3"), 1);
    // A pick the club doesn't hold and a player who doesn't exist both raise DbError rather than
    // being passed over; AcceptTradeOffer relies on such an error to refuse a trade.
    EXPECT_THROW(TransferTradeItem(PickText(5, "Boston"), "Boston", "Montreal"), DbError);
    EXPECT_THROW(TransferTradeItem("Z.Personne", "Boston", "Montreal"), DbError);
}

// Runs a complete one-for-one trade and checks each thing it leaves behind: history rows, clubs,
// goalie plans and the queued article.
TEST_F(TradeExecution, AcceptWritesHistoryMovesBothSidesAndQueuesTheArticle)
{
    league.AddSkater("U.Moi", "Boston", "C", {{"LineNormal", 3}, {"OverallTrade", 70}});
    league.AddSkater("T.Lui", "Dallas", "C", {{"LineNormal", 4}, {"OverallTrade", 70}});
    league.AddGoalie("G.Parti", "Dallas", {{"BenchPos", 1}});
    league.AddGoalie("G.Reste", "Boston", {{"BenchPos", 1}});
    ::Run.CurrentRound = 90;
    // The first list is what the user receives from Dallas and the second what he gives. A side
    // has four places, and an empty string is a place left unused.
    AcceptTradeOffer("Dallas", {"T.Lui", "", "", ""}, {"U.Moi", "", "", ""});
    std::vector<QStringList> rows;
    Recordset rs = league.db().Query("SELECT * FROM tblTradeHistory ORDER BY rowid");
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs["NoIdent"].toString(), rs["Nom"].toString(), rs["OldTeam"].toString(),
                        rs["NewTeam"].toString()});
    // Both rows share NoIdent 1, which ties them together as one trade, and the received item is
    // written before the given one.
    EXPECT_EQ(rows, (std::vector<QStringList>{{"1", "T.Lui", "Dallas", "Boston"}, {"1", "U.Moi", "Boston", "Dallas"}}));
    EXPECT_EQ(Text("tblJoueurs", "Equipe", "T.Lui"), QStringLiteral("Boston"));
    EXPECT_EQ(Text("tblJoueurs", "Equipe", "U.Moi"), QStringLiteral("Dallas"));
    // A planned goalie no longer the user's is cleared before week 91; the others stay.
    EXPECT_EQ(league.Get("tblSchedule", "GoalieHome", "NoAuto = 1").toString(), QStringLiteral("NA"));
    EXPECT_EQ(league.Get("tblSchedule", "GoalieAway", "NoAuto = 2").toString(), QStringLiteral("G.Reste"));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "Page = 1").toString(),
              QStringLiteral("Échange entre Boston et Dallas !"));
    // One item a side gives the "un joueur chacun" body. The closing verdict is the one that the
    // boundary test below expects from the Offer screen at a difference of 0.
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Article", "Page = 1").toString(),
              QStringLiteral("Boston et Dallas se sont échangés un joueur chacun. Ce mouvement de personnel semble avoir "
                             "été fait pour combler des besoins immédiats. À mon avis, il s'agit d'un échange équitable "
                             "où les deux partis sont gagnants !"));
    // The picture is that of the player coming to Boston, not of the one leaving.
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Picture", "Page = 1").toString().endsWith("\\Images\\Joueurs\\T.Lui.jpg"));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "Page = 1").toInt(), 12);
}

// The other side of the week limit: G.Parti is not on Boston's roster here either, yet his planned
// start survives because the round is 91 instead of 90.
TEST_F(TradeExecution, GoaliePlansStayInWeekNinetyOne)
{
    league.AddSkater("U.Moi", "Boston", "C");
    league.AddSkater("T.Lui", "Dallas", "C");
    league.AddGoalie("G.Reste", "Boston", {{"BenchPos", 1}});
    ::Run.CurrentRound = 91;
    AcceptTradeOffer("Dallas", {"T.Lui", "", "", ""}, {"U.Moi", "", "", ""});
    EXPECT_EQ(league.Get("tblSchedule", "GoalieHome", "NoAuto = 1").toString(), QStringLiteral("G.Parti"));
}

// A trade is all or nothing. The valid T.Lui stands before the bad item, so whatever was written
// for him must be undone as well.
TEST_F(TradeExecution, AFailureMidTradeLeavesTheLeagueFileAsItWas)
{
    league.AddSkater("U.Moi", "Boston", "C", {{"LineNormal", 3}});
    league.AddSkater("T.Lui", "Dallas", "C", {{"LineNormal", 4}});
    // Dallas does hold a pick, in round 1, so the round 4 item fails on its round and not because
    // the table is empty.
    league.Insert("tblDraftChoice", {{"Equipe", "Dallas"}, {"From", "Dallas"}, {"ChoixRonde", 1}});
    // Taken after the seeding; a later insert would make the comparison fail by itself.
    const QString before = Dump();
    // The second received item names a pick nobody holds: the trade is refused whole.
    EXPECT_THROW(AcceptTradeOffer("Dallas", {"T.Lui", PickText(4, "Dallas"), "", ""}, {"U.Moi", "", "", ""}), DbError);
    EXPECT_EQ(Dump(), before);
}

// Pins the limits where the verdict changes. The two screens use different scales: a difference of
// 0 is an even trade on the Offer screen but favours B on the Trade screen, where 5 is even.
TEST(TradeNewsVerdict, BoundariesOfBothScreens)
{
    struct Case {
        TradeNewsScreen screen;
        float d;
        const char* start;
    };
    // On the Offer screen -16 and -15 fall on either side of a limit, as do 0 and 1, so a
    // comparison changed from < to <= there shows up at once.
    for (const Case& c : {Case{TradeNewsScreen::Offer, -16, "À mon avis, B ressort"},
                          Case{TradeNewsScreen::Offer, -15, "Je me dois"},
                          Case{TradeNewsScreen::Offer, 0, "À mon avis, il s'agit"},
                          Case{TradeNewsScreen::Offer, 1, "Je crois"},
                          Case{TradeNewsScreen::Offer, 5, "D a carrément volé B"},
                          Case{TradeNewsScreen::Trade, 0, "À mon avis, B ressort"},
                          Case{TradeNewsScreen::Trade, 5, "À mon avis, il s'agit"},
                          Case{TradeNewsScreen::Trade, 15, "D a carrément"}}) {
        SCOPED_TRACE(c.d);
        // Only the opening words are compared. The literals contain accents and are held as char
        // pointers, so they are decoded as UTF-8 explicitly.
        EXPECT_TRUE(TradeVerdict(c.screen, c.d, "B", "D").startsWith(QString::fromUtf8(c.start)));
    }
}

// Covers the article for a trade of several items, whose body is drawn at random, then the story
// about a player upset by trade rumours.
TEST_F(TradeExecution, ManyItemsDrawTheBodyAndTheUpsetPlayerNeedsAPlayer)
{
    league.AddSkater("U.Fache", "Boston", "C", {{"Emotion", 1}});
    ::Run.TradeTotalMain = 10;
    ::Run.TradeTotalOther = 10;
    {
        // Scripting the roll fixes which body text is drawn. The block ends the script's life
        // before EditInsulted is called.
        ScriptedRandom random{RollOf(50)};
        WriteTradeNews(TradeNewsScreen::Trade, "Dallas", {"U.Fache", "X.Deux", "", ""}, {"T.Un", "", "", ""});
    }
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(),
              QStringLiteral("Échange à plusieurs joueurs entre Boston et Dallas !"));
    // The cut at 120 characters falls inside "impliquant", so this compares the drawn body and not
    // the verdict that follows it.
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "")
                    .toString()
                    .startsWith(QStringLiteral("On peut dire que le mouvement de personnel n'effraie pas ces deux "
                                               "équipes...Ils ont procédé à une échange majeure, impliquant plusieurs "
                                               "joueurs. À mon avis, B")
                                    .replace("B", "Boston")
                                    .left(120)));

    // With nothing but a pick on offer there is nobody to upset, so no headline may be added.
    const int rows = league.Count("tblHeadlinesAction");
    EditInsulted({PickText(1, "Boston"), "", "", ""});
    EXPECT_EQ(league.Count("tblHeadlinesAction"), rows);
    // The pick in the first place is skipped and U.Fache is found in the second. His Emotion drops
    // by 3, from 1 to -2.
    EditInsulted({PickText(1, "Boston"), "U.Fache", "", ""});
    EXPECT_EQ(league.Get("tblJoueurs", "Emotion", "Nom = 'U.Fache'").toInt(), -2);
    EXPECT_EQ(league.Count("tblHeadlinesAction", "Headline = ?", {"U.Fache affecté par des rumeurs d'échanges..."}), 1);
}

// A position below its minimum is filled to one above it, while a position exactly at the minimum
// is left alone.
TEST_F(TradeExecution, TopUpCreatesOneMoreThanTheShortfall)
{
    // Boston is one centre short of six: a shortfall of 1 creates 2 players, which makes 7. Its
    // six left wingers are enough and stay six.
    for (int i = 0; i < 5; ++i)
        league.AddSkater(QStringLiteral("C.B%1").arg(i), "Boston", "C");
    for (int i = 0; i < 6; ++i) {
        league.AddSkater(QStringLiteral("L.B%1").arg(i), "Boston", "LW");
        league.AddSkater(QStringLiteral("R.B%1").arg(i), "Boston", "RW");
        league.AddSkater(QStringLiteral("C.D%1").arg(i), "Dallas", "C");
        league.AddSkater(QStringLiteral("L.D%1").arg(i), "Dallas", "LW");
        league.AddSkater(QStringLiteral("R.D%1").arg(i), "Dallas", "RW");
    }
    for (int i = 0; i < 8; ++i) {
        league.AddSkater(QStringLiteral("D.B%1").arg(i), "Boston", "D");
        league.AddSkater(QStringLiteral("D.D%1").arg(i), "Dallas", "D");
    }
    // Dallas gets no goalies at all. Against a minimum of four, that shortfall creates five.
    for (int i = 0; i < 4; ++i)
        league.AddGoalie(QStringLiteral("G.B%1").arg(i), "Boston");
    CreateTradePlayer("Dallas");
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston' AND Position = 'C'"), 7);
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston' AND Position = 'LW'"), 6);
    EXPECT_EQ(league.Count("tblGardiens", "Equipe = 'Dallas'"), 5);
    // The call leaves the other club's name in the global TargetTeam, where code that runs later
    // can read it.
    EXPECT_EQ(::Run.TargetTeam, QStringLiteral("Dallas"));
}

}  // namespace

namespace {

// Tries the two weeks around the limit, with a new league for each so that lines rebuilt in week 7
// can't carry over into week 8.
TEST(TradeExecutionLines, TheUsersLinesAreRebuiltOnlyBeforeWeekEight)
{
    for (int week : {7, 8}) {
        SCOPED_TRACE(week);
        TradeLeague league;
        for (const char* nom : {"Tremblay", "Gagnon", "Roy", "Cote", "Bouchard", "Gauthier", "Morin", "Lavoie"})
            league.Insert("tblChoixNomOri", {{"Nom", nom}, {"Europeen", false}});
        league.AddGame(1, week, "Boston", "Dallas", false, {{"MatchDate", "2006-10-01"}});
        league.AddSkater("U.Moi", "Boston", "C", {{"LineNormal", 3}});
        league.AddSkater("U.Reste", "Boston", "D", {{"LineNormal", 40}, {"Potentiel", 99}, {"Overall", 90}});
        league.AddSkater("T.Lui", "Dallas", "C", {{"LineNormal", 4}});
        ::Run.CurrentRound = static_cast<qint16>(week);
        AcceptTradeOffer("Dallas", {"T.Lui", "", "", ""}, {"U.Moi", "", "", ""});
        const int line = league.Get("tblJoueurs", "LineNormal", "Nom = 'U.Reste'").toInt();
        if (week == 7)
            EXPECT_NE(line, 40);
        else
            EXPECT_EQ(line, 40);
    }
}

}  // namespace
