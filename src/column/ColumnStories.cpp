/*
 * Runs league queries on the one shared recordset, Run.MainRecordset, and turns their rows into
 * headlines, articles and picture paths in Run.ArticleSlots. A query is opened, a row is made
 * current, and the field readers then take their values from that row. Opening another query
 * replaces the result, so whatever is still needed must be copied out first. The top-three
 * functions work in two steps: ColumnTopThree stores a ranking in Run.TopThreeNames,
 * TopThreeScores and TopThreeKinds, and the entry functions read it back afterwards.
 */
#include "column/ColumnStories.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "platform/Formats.h"


QString ColumnField(const char* field)
{
    return Run.MainRecordset.Field(QString::fromLatin1(field)).toString();
}

Value ColumnValue(const char* field)
{
    return Run.MainRecordset.Field(QString::fromLatin1(field));
}

// The move always starts from the first row, so the result does not depend on where the cursor
// stood. For k = 3 it goes to the first row and then moves on by 2.
bool ColumnMoveTo(int k)
{
    Recordset& rs = Run.MainRecordset;
    if (k < 1 || rs.RecordCount() < k)
        return false;
    rs.MoveFirst();
    if (k > 1)
        rs.Move(k - 1);
    return rs.HasCurrent();
}

bool ColumnOpenAt(const QString& sql, const Params& params, int k)
{
    OpenLeagueQuery(sql, params);
    return ColumnMoveTo(k);
}

QString ColumnPlayerPicture(const QString& nom)
{
    return LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg"));
}

QString ColumnTeamLogo(const QString& equipe)
{
    return LeaguePicture(QStringLiteral("Logos"), equipe, QStringLiteral(".gif"));
}

QString ColumnCoachPicture(const QString& nom)
{
    return LeaguePicture(QStringLiteral("Coaches"), nom, QStringLiteral(".jpg"));
}

// A k outside 1 to 3 is ignored without a signal. Otherwise all four members of the slot are
// overwritten, so nothing of an earlier story stays.
void SetColumnStory(int k, const ColumnText& text, const QString& picture)
{
    if (k < 1 || k > 3)
        return;
    ArticleSlot& slot = Run.ArticleSlots[size_t(k - 1)];
    slot.Headline = text.headline;
    slot.Article = text.article;
    slot.Picture = picture;
    slot.Priority = 4;
}

// The query runs once and the cursor walks down its result. A story must therefore not open
// another query on the main slot: the picture and the following rows would then come from that
// other result.
void ColumnRankedRows(const QString& sql, const Params& params, ColumnPictureOf picture,
                      const std::array<ColumnRowStory, 3>& stories)
{
    OpenLeagueQuery(sql, params);
    for (int k = 1; k <= 3; ++k) {
        // Stops rather than skips, because when row k is missing the later ones are missing too.
        if (!ColumnMoveTo(k))
            return;
        const ColumnText text = stories[size_t(k - 1)]();
        QString pic;
        switch (picture) {
        case ColumnPictureOf::Player: pic = ColumnPlayerPicture(ColumnField("Nom")); break;
        case ColumnPictureOf::Team: pic = ColumnTeamLogo(ColumnField("Equipe")); break;
        case ColumnPictureOf::Coach: pic = ColumnCoachPicture(ColumnField("Nom")); break;
        }
        SetColumnStory(k, text, pic);
    }
}

// All or nothing: the names and values are copied out as text, so they outlive the next query on
// the main slot.
std::optional<ColumnThree> ColumnThreeOf(const QString& sql, const Params& params, const char* valueField)
{
    OpenLeagueQuery(sql, params);
    if (Run.MainRecordset.RecordCount() < 3)
        return std::nullopt;
    ColumnThree three;
    for (int i = 0; i < 3; ++i) {
        if (!ColumnMoveTo(i + 1))
            return std::nullopt;
        three.names[size_t(i)] = ColumnField("Nom");
        three.values[size_t(i)] = ColumnField(valueField);
    }
    return three;
}

QString ColumnThreeList(const ColumnThree& t, const QString& unit)
{
    return t.names[0] + QStringLiteral(" (") + t.values[0] + unit + QStringLiteral("), ") + t.names[1]
        + QStringLiteral("(") + t.values[1] + unit + QStringLiteral(") et ") + t.names[2] + QStringLiteral("(")
        + t.values[2] + unit + QStringLiteral(")");
}

void ColumnTeamAndThree(const std::array<QString, 3>& teamSqls, bool sameQueryMovedDown, const QString& playerSql,
                        const char* valueField, const QString& unit, const std::array<ColumnTeamStory, 3>& stories)
{
    // The team query is opened anew for each story because ColumnThreeOf has replaced its result
    // with the players. A story that fails is skipped and the next one is still tried.
    for (int k = 1; k <= 3; ++k) {
        // With sameQueryMovedDown, story 2 reads row 2 of teamSqls[0]; without it, row 1 of
        // teamSqls[1].
        const QString& teamSql = teamSqls[size_t(sameQueryMovedDown ? 0 : k - 1)];
        if (!ColumnOpenAt(teamSql, {}, sameQueryMovedDown ? k : 1))
            continue;
        const QString team = ColumnField("Equipe");
        const auto three = ColumnThreeOf(playerSql, {team}, valueField);
        if (!three)
            continue;
        SetColumnStory(k, stories[size_t(k - 1)](team, ColumnThreeList(*three, unit)), ColumnTeamLogo(team));
    }
}

// Expects the places in descending order. With 90, 80, 70, a score of 85 gives 90, 85, 80, while a
// score of 80 passes its equal and replaces the 70.
void ColumnTopThreeMerge(ColumnPlaces& places, const QString& name, float score)
{
    for (size_t k = 0; k < places.size(); ++k) {
        if (places[k].score < score) {
            // Copies from the bottom up so that each place is moved before it is overwritten.
            for (size_t j = places.size() - 1; j > k; --j)
                places[j] = places[j - 1];
            places[k] = ColumnPlace{name, score, QStringLiteral("G")};
            return;
        }
    }
}

namespace {

void columnStoriesPublish(const ColumnPlaces& places)
{
    for (size_t i = 0; i < 3; ++i) {
        Run.TopThreeNames[i] = places[i].name;
        Run.TopThreeScores[i] = places[i].score;
        Run.TopThreeKinds[i] = places[i].kind;
    }
}

}  // namespace

int ColumnTopThree(const QString& skaterSql, const Params& skaterParams, const QString& goalieSql,
                   const Params& goalieParams, const char* scoreField)
{
    ColumnPlaces places{};
    // Publishes empty places first, so that the early returns below leave no ranking from a
    // previous call.
    columnStoriesPublish(places);
    OpenLeagueQuery(skaterSql, skaterParams);
    const int skaters = std::min(3, Run.MainRecordset.RecordCount());
    for (int k = 1; k <= skaters; ++k) {
        ColumnMoveTo(k);
        places[size_t(k - 1)] = ColumnPlace{ColumnField("Nom"), ColumnValue(scoreField).toFloat(), QStringLiteral("F")};
    }
    if (goalieSql.isEmpty()) {
        columnStoriesPublish(places);
        return skaters;
    }
    // The skaters read so far exist only in the local places, so returning here keeps the
    // published ranking empty.
    if (skaters < 3)
        return 0;
    OpenLeagueQuery(goalieSql, goalieParams);
    if (Run.MainRecordset.RecordCount() < 3)
        return 0;
    for (int k = 1; k <= 3; ++k) {
        ColumnMoveTo(k);
        ColumnTopThreeMerge(places, ColumnField("Nom"), ColumnValue(scoreField).toFloat());
    }
    columnStoriesPublish(places);
    return 3;
}

QString ColumnEntryName(int k)
{
    return k >= 1 && k <= 3 ? Run.TopThreeNames[size_t(k - 1)] : QString();
}

float ColumnEntryScore(int k)
{
    return k >= 1 && k <= 3 ? Run.TopThreeScores[size_t(k - 1)] : 0.0f;
}

bool ColumnEntryIsGoalie(int k)
{
    // An empty kind also differs from "F" and counts as goalie here, which is why
    // ColumnReadEntryAgain tests for an empty kind first.
    return k >= 1 && k <= 3 && Run.TopThreeKinds[size_t(k - 1)] != QLatin1String("F");
}

bool ColumnReadEntryAgain(int k)
{
    if (k < 1 || k > 3 || Run.TopThreeKinds[size_t(k - 1)].isEmpty())
        return false;
    const QString sql = ColumnEntryIsGoalie(k) ? QStringLiteral("Select * From tblGardiens Where Nom = ?")
                                               : QStringLiteral("Select * From tblJoueurs Where Nom = ?");
    return ColumnOpenAt(sql, {ColumnEntryName(k)}, 1);
}

QString ColumnFormat2(const char* field)
{
    return FormatNumber(ColumnValue(field).toDouble(), QStringLiteral("0.00"));
}

QString ColumnPct(const char* field)
{
    return SavePercentText(ColumnValue(field).toDouble());
}

QString ColumnSalary(float score)
{
    return FormatNumber(static_cast<double>(score), QStringLiteral("##,000,000"));
}

QString ColumnGoalieLine(const QString& period)
{
    // The arrays are named locals so that the constData pointers stay valid while the text is
    // built. "Cur" gives CurV, CurMatch, CurMBA and CurPCT.
    const QByteArray v = (period + QStringLiteral("V")).toLatin1();
    const QByteArray m = (period + QStringLiteral("Match")).toLatin1();
    const QByteArray mba = (period + QStringLiteral("MBA")).toLatin1();
    const QByteArray pct = (period + QStringLiteral("PCT")).toLatin1();
    return ColumnField(v.constData()) + QStringLiteral(" victoires en ") + ColumnField(m.constData())
        + QStringLiteral(" parties, présentant une moyenne de buts accordés de ") + ColumnFormat2(mba.constData())
        + QStringLiteral(" et un pourcentage d'arrêt de ") + ColumnPct(pct.constData());
}

QString ColumnPlusSign(const char* field)
{
    return ColumnValue(field).toDouble() > 0 ? QStringLiteral("+") : QString();
}

// The caller must keep first and last within 1 to 3, as k - 1 indexes the arrays unchecked.
// Without readAgain no row is made current, so the stories should rely on the stored entries.
void ColumnEntryStories(bool readAgain, const std::array<ColumnEntryStory, 3>& stories, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        const QString name = ColumnEntryName(k);
        if (Run.TopThreeKinds[size_t(k - 1)].isEmpty())
            continue;
        if (readAgain && !ColumnReadEntryAgain(k))
            continue;
        SetColumnStory(k, stories[size_t(k - 1)](), ColumnPlayerPicture(name));
    }
}

// The Or terms are not enclosed in parentheses. A caller that joins them to another condition with
// And must add its own, since And binds tighter than Or.
ColumnFilter ColumnConferenceFilter(const QString& conference)
{
    ColumnFilter filter;
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Conference = ?"), {conference});
    const int teams = std::min(15, Run.MainRecordset.RecordCount());
    for (int k = 1; k <= teams; ++k) {
        ColumnMoveTo(k);
        // Each placeholder is added together with its value, which keeps their number and order
        // matched.
        filter.sql += (k == 1 ? QStringLiteral("Equipe = ?") : QStringLiteral(" Or Equipe = ?"));
        filter.params.push_back(ColumnField("Equipe"));
    }
    return filter;
}
