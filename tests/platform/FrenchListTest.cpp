/*
 * Checks how items are joined into a French phrase, in full or cut to a given length.
 */
#include "platform/FrenchList.h"

#include <gtest/gtest.h>

TEST(FrenchList, SaysAListAsASentenceDoes)
{
    struct Case {
        QStringList items;
        // The closing count takes one of these places: seven items with 6 allowed show five, then
        // "2 autres".
        qsizetype most;
        const char* said;
    } cases[] = {
        {{}, 6, ""},
        {{"a"}, 6, "a"},
        {{"a", "b"}, 6, "a et b"},
        {{"a", "b", "c"}, 6, "a, b et c"},
        {{"a", "b", "c", "d", "e", "f"}, 6, "a, b, c, d, e et f"},
        {{"a", "b", "c", "d", "e", "f", "g"}, 6, "a, b, c, d, e et 2 autres"},
        {{"a", "b", "c", "d", "e", "f", "g", "h"}, 6, "a, b, c, d, e et 3 autres"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrenchListCut(c.items, c.most).toStdString(), c.said);
        // When nothing is cut, both functions must agree.
        if (c.items.size() <= c.most) {
            EXPECT_EQ(FrenchList(c.items).toStdString(), c.said);
        }
    }
}
