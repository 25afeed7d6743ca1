/*
 * Checks the plain functions behind the line editor without opening a window. They decide which
 * line numbers count as dressed, which number each grid slot stands for in a given mode, how a
 * name is cut out of a list line, and what a drop does to the labels. Most tests run a table of
 * cases through one loop, and the streamed value or trace tells which row failed. The slot checks
 * go both ways, from slot to number and back, so the two mappings cannot drift apart unnoticed.
 */
#include "team/LineModel.h"

#include <gtest/gtest.h>
#include <set>

TEST(LineModel, DressedBelowTwentyThreeFarmFromTwentyThree)
{
    struct Case {
        int lineNormal;
        // 22 and 23 are the two sides of the limit. 0 counts as dressed here too, although no slot
        // of the grid shows it.
        bool dressed;
    } cases[] = {{0, true}, {1, true}, {18, true}, {19, true}, {22, true}, {23, false}, {24, false}, {60, false}};
    // The two predicates must stay exact opposites, so a number is either dressed or on the farm.
    for (const Case& c : cases) {
        EXPECT_EQ(IsDressedLine(c.lineNormal), c.dressed) << c.lineNormal;
        EXPECT_EQ(IsFarmLine(c.lineNormal), !c.dressed) << c.lineNormal;
    }
}

TEST(LineModel, EachModeShowsExactlyItsValuesOnceAndFindsTheirSlots)
{
    struct Case {
        LineMode mode;
        const char* field;
        std::set<int> values;
    } cases[] = {
        {LineMode::Attack, "LineNormal", {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18}},
        {LineMode::Defence, "LineNormal", {4, 5, 9, 10, 14, 15}},
        {LineMode::PowerPlay, "LinePP", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {LineMode::PenaltyKill, "LineSH", {1, 2, 3, 4, 5, 6, 7, 8}},
        {LineMode::Shootout, "LineF", {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LineModeName(c.mode).toStdString());
        EXPECT_EQ(LineModeField(c.mode), QString::fromLatin1(c.field));
        EXPECT_EQ(LineModeFromName(LineModeName(c.mode)), c.mode);
        // A multiset keeps repeats, so a number given to two slots fails the comparison where a
        // plain set would merge it. Slots that answer 0 are skipped: Defence fills six of them and
        // leaves the others out.
        std::multiset<int> shown;
        // Slots count from 1, which leaves 0 free to mean "no slot" in the reverse lookup.
        for (int n = 1; n <= ScreenSlotCount; ++n)
            if (const int v = SlotValue(c.mode, n)) {
                shown.insert(v);
                EXPECT_EQ(ScreenSlotForValue(c.mode, v), n);
            }
        EXPECT_EQ(shown, std::multiset<int>(c.values.begin(), c.values.end()));
        // Values of no slot (an extra, the farm, none) are shown nowhere.
        for (int v : {0, 19, 22, 23})
            EXPECT_EQ(ScreenSlotForValue(c.mode, v), 0) << v;
    }
    // The defence pairs and the special units sit under the rows' left and right slots.
    EXPECT_EQ(SlotValue(LineMode::Defence, 2), 4);
    // With three slots to a row, slot 9 is the right one of the third row. The third pair is 14
    // and 15, so it holds 15.
    EXPECT_EQ(SlotValue(LineMode::Defence, 9), 15);
    EXPECT_EQ(SlotValue(LineMode::PenaltyKill, 12), 8);
}

TEST(LineModel, RowMarkersFollowTheMode)
{
    // Rows without a marker keep an entry with an empty picture, so an index into the list stays a
    // row index. A penalty-kill unit takes two rows, which is why its second number stands at
    // index 2.
    auto pictures = [](LineMode m) {
        QStringList p;
        for (const RowMarker& r : RowMarkers(m))
            p << r.picture;
        return p;
    };
    EXPECT_EQ(pictures(LineMode::Attack), QStringList({"Number1.gif", "Number2.gif", "Number3.gif", "Number4.gif"}));
    EXPECT_EQ(RowMarkers(LineMode::Attack)[1].tooltip, QStringLiteral("Deuxième trio"));
    EXPECT_EQ(pictures(LineMode::Defence), QStringList({"Number1.gif", "Number2.gif", "Number3.gif", ""}));
    EXPECT_EQ(RowMarkers(LineMode::Defence)[0].tooltip, QStringLiteral("Première unité défensive"));
    EXPECT_EQ(pictures(LineMode::PenaltyKill), QStringList({"Number1.gif", "", "Number2.gif", ""}));
    EXPECT_EQ(RowMarkers(LineMode::PowerPlay)[2].tooltip, QStringLiteral("Deuxième unité spéciale"));
    EXPECT_EQ(pictures(LineMode::Shootout), QStringList({"", "", "", ""}));
}

TEST(LineModel, ListLineNameStartsAfterThePositionAndEndsAtTheNextTab)
{
    // The last three rows are the edge cases: no second tab takes the rest of the line, two tabs
    // in a row give an empty name, and so does an empty line.
    struct Case {
        const char* line;
        const char* name;
    } cases[] = {
        {"C\tJean Roy\t6'1\t190\t3", "Jean Roy"},
        {"LW\tMarc-André Côté\t5'11", "Marc-André Côté"},
        {"D\tSeul", "Seul"},
        {"RW\t\t6'0", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListLineName(QString::fromUtf8(c.line)), QString::fromUtf8(c.name)) << c.line;
}

TEST(LineModel, DropsOnTheGridMoveOrExchangeNames)
{
    const QString V = EmptySlotName;
    struct Case {
        const char* what;
        SlotLabels before;
        // Slots are numbered from 1, so drop 3 is the third label of the row above. A source of 0
        // means the name came from the list.
        int drop;
        QString dragged;
        int source;
        SlotLabels after;
        // What the target slot held before the drop, including the empty-slot text or, for a drop
        // onto itself, the same name.
        QString displaced;
    } cases[] = {
        {"slot to slot exchanges",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 3, "B", 2,
         {"A", "C", "B", V, V, V, V, V, V, V, V, V}, "C"},
        {"onto an empty slot moves",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 5, "B", 2,
         {"A", V, "C", V, "B", V, V, V, V, V, V, V}, V},
        {"an empty slot dragged onto a player moves the player",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 1, V, 4,
         {V, "B", "C", "A", V, V, V, V, V, V, V, V}, "A"},
        {"from the list onto a player shown elsewhere: they exchange",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 1, "C", 0,
         {"C", "B", "A", V, V, V, V, V, V, V, V, V}, "A"},
        {"from the list onto an empty slot while shown elsewhere: a move",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 6, "C", 0,
         {"A", "B", V, V, V, "C", V, V, V, V, V, V}, V},
        {"from the list, a newcomer takes the slot",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 2, "N", 0,
         {"A", "N", "C", V, V, V, V, V, V, V, V, V}, "B"},
        {"onto its own slot nothing changes",
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, 2, "B", 2,
         {"A", "B", "C", V, V, V, V, V, V, V, V, V}, "B"},
    };
    for (const Case& c : cases) {
        // The function changes the labels in place, so it works on a copy. For "C" dragged from
        // the list onto slot 1 while it stands in slot 3, "A" goes to slot 3 and no name is shown
        // twice.
        SlotLabels labels = c.before;
        EXPECT_EQ(ApplyDropToGrid(labels, c.drop, c.dragged, c.source), c.displaced) << c.what;
        EXPECT_EQ(labels, c.after) << c.what;
    }
}
