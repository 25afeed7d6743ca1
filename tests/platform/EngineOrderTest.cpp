#include "platform/EngineOrder.h"
#include "platform/LeagueDb.h"
#include "platform/QueryRows.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

// The lists ranked, grouped or matched in memory keep the engine's own order and matches: every
// value of a table that reaches past the easy cases (a whole number past a double's precision,
// a text that sorts between the two cases of A to Z, a code point outside the first plane) is
// compared by EngineOrder and by the engine, and read by QueryCell as the query slots read it.
namespace {

class EngineOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = LeagueDb::Create(dir.filePath("Ligue.mdb"), "cle-de-test");
        db->Exec("CREATE TABLE Bare (i INTEGER, v)");
        db->Exec("CREATE TABLE NoCase (i INTEGER, v COLLATE NOCASE)");
        for (size_t i = 0; i < values.size(); ++i)
            for (const char* table : {"Bare", "NoCase"})
                db->Exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(table), {qint64(i), values[i]});
    }
    std::vector<int> engineOrder(const char* table)
    {
        std::vector<int> out;
        for (const auto& r : QueryRows(*db, QStringLiteral("SELECT i FROM %1 ORDER BY v, i").arg(table)))
            out.push_back(r[0].toInt());
        return out;
    }
    std::set<std::pair<int, int>> engineEqual(const char* table)
    {
        std::set<std::pair<int, int>> out;
        for (const auto& r : QueryRows(*db, QStringLiteral("SELECT a.i, b.i FROM %1 a JOIN %1 b ON a.v = b.v").arg(table)))
            out.insert({r[0].toInt(), r[1].toInt()});
        return out;
    }

    const std::vector<Value> values{
        Value(), qint64(9007199254740993), qint64(9007199254740992), 2, 2.0, 1.5, -1, -0.5, 0, QString(), "a", "A",
        "_", "[", "b", "B", "aB", "Ab", "ab", "é", "É", "e", "z", "10", QString::fromUtf8("\U0001F600"),
        QString(QChar(0xFFFD)), "Montréal", "MONTRÉAL", "montrÉal"};
    QTemporaryDir dir;
    std::shared_ptr<LeagueDb> db;
};

}  // namespace

TEST_F(EngineOrderTest, EveryPairOrdersAndMatchesAsTheEngineDoes)
{
    for (const bool noCase : {false, true}) {
        const char* table = noCase ? "NoCase" : "Bare";
        std::vector<int> ours(values.size());
        for (size_t i = 0; i < ours.size(); ++i)
            ours[i] = int(i);
        std::stable_sort(ours.begin(), ours.end(),
                         [&](int a, int b) { return EngineCompare(values[size_t(a)], values[size_t(b)], noCase) < 0; });
        EXPECT_EQ(ours, engineOrder(table)) << table;

        // `=` finds a null equal to nothing; otherwise the order's ties are the engine's matches,
        // and a text's no-case key (of the text or of its bytes) is equal exactly where they are.
        const std::set<std::pair<int, int>> equal = engineEqual(table);
        for (size_t a = 0; a < values.size(); ++a)
            for (size_t b = 0; b < values.size(); ++b) {
                const Value &x = values[a], &y = values[b];
                const bool engine = equal.count({int(a), int(b)}) > 0;
                EXPECT_EQ(!x.isNull() && !y.isNull() && EngineCompare(x, y, noCase) == 0, engine)
                    << table << ' ' << a << ' ' << b;
                if (x.type() == Value::Type::Text) {
                    EXPECT_EQ(EngineTextEquals(y, x.toString(), noCase), engine) << table << ' ' << a << ' ' << b;
                }
                if (!noCase || x.type() != Value::Type::Text || y.type() != Value::Type::Text)
                    continue;
                EXPECT_EQ(EngineNoCaseKey(x) == EngineNoCaseKey(y), engine) << a << ' ' << b;
                EXPECT_EQ(EngineSameKey(x.toString(), y.toString()), engine) << a << ' ' << b;
                const QByteArray bx = x.toString().toUtf8(), by = y.toString().toUtf8();
                QByteArray kx, ky;
                EngineNoCaseKey(bx.constData(), int(bx.size()), kx);
                EngineNoCaseKey(by.constData(), int(by.size()), ky);
                EXPECT_EQ(kx == ky, engine) << a << ' ' << b;
                EXPECT_EQ(kx, EngineNoCaseKey(x.toString()).toUtf8()) << a;
            }
    }
}

// Two club keys are one club where the engine's `=` under NOCASE says so: A to Z read as a to z,
// every other letter as it is, though Qt's case folding makes one key of each pair below but the
// last.
TEST(EngineOrder, ClubKeysAreOneKeyWhereTheEnginesNoCaseEqualsSaysSo)
{
    sqlite3* engine = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &engine), SQLITE_OK);
    sqlite3_stmt* equals = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(engine, "SELECT ? = ? COLLATE NOCASE", -1, &equals, nullptr), SQLITE_OK);
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Montreal", "MONTREAL", true},
        {"Québec", "QUéBEC", true},
        {"Québec", "QUÉBEC", false},
        {"Ottawa", "Ottawa", true},
        {"StLouis", "\u017FtLouis", false},  // a long s, which Qt folds to s
        {"Kings", "\u212Aings", false},     // the Kelvin sign, which Qt folds to k
        {"Montreal", "Montreal ", false},
    };
    for (const Case& c : cases) {
        sqlite3_reset(equals);
        sqlite3_bind_text(equals, 1, c.a, -1, SQLITE_STATIC);
        sqlite3_bind_text(equals, 2, c.b, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(equals), SQLITE_ROW);
        const bool same = sqlite3_column_int(equals, 0) == 1;
        EXPECT_EQ(same, c.same) << c.a << " / " << c.b;
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(EngineSameKey(a, b), same) << c.a << " / " << c.b;
        EXPECT_EQ(EngineSameKey(b, a), same) << c.a << " / " << c.b;
    }
    sqlite3_finalize(equals);
    sqlite3_close(engine);
}

TEST_F(EngineOrderTest, ACellReadsAsTheQuerySlotsReadIt)
{
    db->Exec("CREATE TABLE Cells (a, b, c, d, e, f, g, h)");
    db->Exec("INSERT INTO Cells VALUES (NULL, 9007199254740993, 2.5, -0.0, 'Frédéric', X'41C3A9', "
             "'a' || char(0) || 'b', 3.0)");
    const QString sql = QStringLiteral("SELECT * FROM Cells");
    Recordset slot = db->Query(sql);
    ASSERT_FALSE(slot.IsEOF());
    std::vector<Value> walked;
    WalkQuery(*db, sql.toUtf8(), {}, [&](sqlite3_stmt* st) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            walked.push_back(QueryCell(st, i));
    });
    const std::vector<Value> rows = QueryRows(*db, sql).at(0);
    ASSERT_EQ(walked.size(), size_t(slot.FieldCount()));
    for (int i = 0; i < slot.FieldCount(); ++i) {
        const Value held = slot.Field(slot.FieldName(i));
        for (const Value& read : {walked[size_t(i)], rows[size_t(i)]}) {
            EXPECT_EQ(read.type(), held.type()) << i;
            EXPECT_EQ(read.toString(), held.toString()) << i;
            EXPECT_EQ(read.toLongLong(), held.toLongLong()) << i;
            EXPECT_EQ(std::signbit(read.toDouble()), std::signbit(held.toDouble())) << i;
        }
    }
    EXPECT_EQ(walked[1].toLongLong(), 9007199254740993);
    EXPECT_EQ(walked[6].toString().size(), 3);  // the text's every byte, past a nul
    EXPECT_EQ(walked[7].type(), Value::Type::Real);
}
