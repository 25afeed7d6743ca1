/*
 * Creates players for the league database by random draws and rewrites quality-of-life values for
 * the players already there. Rolls are turned into text by ascending threshold tables, and a name
 * is drawn again until it clashes with no stored one. GeneratePlayer chains these draws and writes
 * one row through the second query slot, whereas the bulk redraw runs on the main slot. Both slots
 * are shared state in Run, so opening a query replaces the result held there before, and values
 * must be copied out first.
 */
#include "upkeep/PlayerGenerator.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

#include <array>
#include <functional>

namespace {

// A draw scaled in single precision and rounded half to even, as every draw of the batch is.
int playerGeneratorScaled(float span)
{
    const float scaled = span * Rnd();
    return CIntRound(double(scaled));
}

// Rows must stay in ascending order, because the first bound strictly above r wins. A roll equal
// to a bound falls to the next row: in the height table, 2 is not below 2 but is below 4, giving
// 6' 8". Rolls at or past the last bound get `otherwise`.
template <size_t N>
QString playerGeneratorFromTable(const std::array<std::pair<int, const char*>, N>& rows, const char* otherwise, int r)
{
    for (const auto& [below, text] : rows)
        if (r < below)
            return QString::fromUtf8(text);
    return QString::fromUtf8(otherwise);
}

// Returns a reference to the shared recordset of the chosen slot, not a copy. The next open on
// that slot changes what the reference shows.
Recordset& playerGeneratorOpen(bool onMainSlot, const QString& sql, const Params& params = {})
{
    if (onMainSlot) {
        // The main slot keeps its error instead of raising it: a builder that goes on after a
        // failed query could write where it never meant to.
        OpenLeagueQuery(sql, params);
        if (!Run.MainRecordset.Error().isEmpty())
            throw DbError(Run.MainRecordset.Error());
        return Run.MainRecordset;
    }
    OpenLeagueQuery2(sql, params);
    return Run.SecondRecordset;
}

// Each attempt on a full name space would find a clash: past this many attempts per possible
// name the draw gives up (a free name left would be missed with odds near e^-20).
constexpr int kNameAttemptsPerName = 20;
constexpr int kNameAttemptsFloor = 100;

}  // namespace

QChar NameInitial(float u)
{
    // Rounding 26u gives 0 to 26, so 27 codes are possible: u = 0.5 gives 13 and "N", while u =
    // 0.99 gives 26, one past "Z", and falls back to "A". Code 0 and code 26 each cover half an
    // interval, so together they make "A" as likely as the other letters.
    const int code = 65 + CIntRound(double(26.0f * u));
    const QChar c(code);
    const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    return letter ? c : QLatin1Char('A');
}

DrawnName NameDraw(bool onMainSlot)
{
    int attempts = 0;
    int limit = -1;
    for (;;) {
        const QChar initial = NameInitial(Rnd());
        // The pool is counted and only the drawn row is read: the same row as walking the whole
        // pool in its stored order, without copying it at every attempt.
        const int n = LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblChoixNomOri")).toInt();
        // Must come before the index draw, which would otherwise scale by -1 and produce no usable
        // offset.
        if (n == 0)
            throw DbError(QStringLiteral("Aucun nom de famille dans tblChoixNomOri"));
        // Set on the first pass only, once the pool size is known; -1 marks it as unset. A pool of
        // 10 surnames allows 100 + 20 * 26 * 10 = 5300 attempts.
        if (limit < 0)
            limit = kNameAttemptsFloor + kNameAttemptsPerName * 26 * n;
        // The span is n - 1 because rounding can reach the span itself, so the offset stays within
        // 0 to n - 1. The first and last rows come up half as often as the others: with n = 3, u
        // up to 0.25 gives 0, u from 0.75 gives 2, and the rest gives 1.
        const int index = playerGeneratorScaled(float(n - 1));
        Recordset& pool = playerGeneratorOpen(onMainSlot, QStringLiteral("SELECT * FROM tblChoixNomOri LIMIT 1 OFFSET ?"), {index});
        DrawnName drawn;
        drawn.nom = QString(initial) + QLatin1Char('.') + pool[QStringLiteral("Nom")].toString();
        drawn.europeen = pool[QStringLiteral("Europeen")].toBool();

        bool taken = false;
        // These queries reuse the slot that `pool` refers to, which is why the surname and the
        // European flag were copied into `drawn` beforehand.
        for (const char* table : {"tblJoueurs", "tblGardiens", "tblProspects"}) {
            Recordset& test = playerGeneratorOpen(
                onMainSlot, QStringLiteral("SELECT Nom FROM %1 WHERE Nom = ?").arg(QLatin1String(table)), {drawn.nom});
            if (test.RecordCount() > 0) {
                taken = true;
                break;
            }
        }
        if (!taken)
            return drawn;
        if (++attempts >= limit)
            throw DbError(QStringLiteral("Aucun nom libre parmi les noms générés"));
    }
}

QString HeightForRoll(int r)
{
    static const std::array<std::pair<int, const char*>, 11> rows{{
        {2, "6' 9\""}, {4, "6' 8\""}, {6, "6' 7\""}, {7, "6' 6\""}, {8, "6' 5\""}, {9, "6' 4\""},
        {12, "6' 3\""}, {20, "6' 2\""}, {50, "6' 1\""}, {75, "6' 0\""}, {85, "5' 11\""}}};
    return playerGeneratorFromTable(rows, "5' 10\"", r);
}

QString WeightForRoll(int r)
{
    static const std::array<std::pair<int, const char*>, 11> rows{{
        {5, "155 lbs"}, {10, "165 lbs"}, {15, "175 lbs"}, {25, "185 lbs"}, {35, "195 lbs"}, {50, "200 lbs"},
        {70, "205 lbs"}, {90, "215 lbs"}, {93, "225 lbs"}, {96, "235 lbs"}, {98, "245 lbs"}}};
    return playerGeneratorFromTable(rows, "255 lbs", r);
}

QString EuropeanNationalityForRoll(int r)
{
    // The widths between bounds are the weights: Russia takes rolls 64 to 77, and rolls 107 to 115
    // fall through to Ukraine.
    static const std::array<std::pair<int, const char*>, 14> rows{{
        {2, "Austria"}, {12, "Belarus"}, {22, "Czech Republic"}, {34, "Finland"}, {40, "Germany"},
        {43, "Hungary"}, {45, "Kazakstan"}, {50, "Latvia"}, {60, "Norway"}, {64, "Poland"},
        {78, "Russia"}, {90, "Slovakia"}, {100, "Sweden"}, {107, "Switzerland"}}};
    return playerGeneratorFromTable(rows, "Ukraine", r);
}

QString HeightDraw() { return HeightForRoll(PercentRoll()); }
QString WeightDraw() { return WeightForRoll(PercentRoll()); }

QString NationalityDraw(bool europeen)
{
    // Rounding 114u gives 0 to 114, so adding 1 covers the table's full range of 1 to 115.
    if (europeen)
        return EuropeanNationalityForRoll(1 + playerGeneratorScaled(114.0f));
    // Rolls 1 to 69 give Canada and 70 to 100 give USA.
    return PercentRoll() < 70 ? QStringLiteral("Canada") : QStringLiteral("USA");
}

// The order of steps matters: the depth is read before NameDraw reopens the second slot, and the
// empty cursor for the new row is opened after the last draw. If no name can be found, the
// exception leaves before a row has been started.
void GeneratePlayer(const QString& position)
{
    const bool goalie = position == QLatin1String("G");
    const QString table = goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
    const QString depthField = goalie ? QStringLiteral("BenchPos") : QStringLiteral("LineNormal");

    OpenLeagueQuery2(QStringLiteral("SELECT %2 FROM %1 WHERE Equipe = ? AND Injury = 0 ORDER BY %2 DESC")
                         .arg(table, depthField),
                     {Run.TargetTeam});
    // The descending sort puts the deepest place first, so a deepest place of 12 gives 13. A club
    // with no healthy player in the table gives 0. Skaters of all positions share the one
    // sequence.
    const int depth = Run.SecondRecordset.RecordCount() > 0 ? Run.SecondRecordset[depthField].toInt() + 1 : 0;

    const DrawnName name = NameDraw();
    const QString height = HeightDraw();
    const QString weight = WeightDraw();
    const QString nationality = NationalityDraw(name.europeen);

    // Only the new row is wanted: the cursor opens empty on the table and adds to it.
    Run.QueryText = QStringLiteral("Select * From ") + table;
    OpenLeagueQuery2(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(table));
    Recordset& row = Run.SecondRecordset;
    row.AddNew();
    auto set = [&row](const char* field, const Value& v) { row.Set(QString::fromLatin1(field), v); };
    set("Nom", name.nom);
    set("Grandeur", height);
    set("Poids", weight);
    set("Age", 18);
    set("Nationalite", nationality);
    set("Equipe", Run.TargetTeam);
    set("Position", goalie ? QStringLiteral("G") : position);
    set("Experience", 0);
    set("Salaire", 525000);
    set("AnneeCont", 3);
    for (const char* f : {"AnneeRep", "RondeRep", "RangRep", "RangOvRep"})
        set(f, 0);
    set("EquipeRep", QStringLiteral("NA"));
    // Each rating gets this same value, and the formulas below depend on it. kAge feeds only the
    // skater's trade value; the Age field above is a separate literal, so the two must be changed
    // together.
    constexpr int kAttribute = 6;
    constexpr int kAge = 18;
    if (goalie) {
        for (const char* f : {"Reflexes", "ContRond", "QualMit", "QualBisc", "QualJamb", "Concent", "Chance",
                              "Deplacement", "Endurance", "Leader", "Potentiel"})
            set(f, kAttribute);
    } else {
        for (const char* f : {"LancerFrap", "TirPoig", "Revers", "Vitesse", "ContRond", "QualPass", "Robust",
                              "Bagarre", "Endurance", "Leadership", "Potentiel", "QualiteVie"})
            set(f, kAttribute);
    }
    set("Emotion", 0);
    // The weights add up to 11 over a divisor of 10.5, so 6 gives 330 / 10.5 = 31.4, rounded to
    // 31. The trade value is then 5 * (124 + 120) / 40 = 30.5, rounded half to even to 30, and
    // raised to 35 by the bonus below 95.
    if (goalie) {
        const double a = kAttribute;
        const int overall = CIntRound(5.0 * (4 * a + 2 * a + 2 * a + a + a + a) / 10.5);
        int trade = CIntRound(5.0 * (4.0 * overall + 20 * a) / 40.0);
        if (trade < 95)
            trade += 5;
        set("Overall", qint16(overall));
        set("OverallTrade", trade);
        set("BenchPos", depth);
    } else {
        // Here the weights add up to 12, so overall is 5 * 72 / 12 = 30. Youth counts in the trade
        // value: 5 * (180 + 6 * 32 + 120) / 56 = 43.9, rounded to 44.
        const double a = kAttribute;
        const int overall = CIntRound(5.0 * (2 * a + a + 2 * a + 5 * a + a + a) / 12.0);
        const int trade = CIntRound(5.0 * (6.0 * overall + 6.0 * (50 - kAge) + 20 * a) / 56.0);
        set("Overall", qint16(overall));
        set("OverallTrade", trade);
        set("LineNormal", depth);
        for (const char* f : {"LinePP", "LineSH", "LineF"})
            set(f, 0);
    }
    for (const char* f : {"Ballot", "TradeAvail", "Injury", "InjuryRush", "BuildTeam", "FAWant", "FASign", "TiredNego"})
        set(f, false);
    set("InjuryType", QStringLiteral("NA"));
    set("ProspectTime", 3);
    row.Update();
}

// Runs on the main slot, so a cursor the caller holds there is lost. Each row gets its own draw: u
// = 0.5 gives 4.5, rounded half to even to 4, hence 15. The end values 11 and 20 are half as
// likely as those between.
void DrawQualityOfLife()
{
    // Every player of the league, whatever his club: 11 + 9u rounded.
    for (const auto& [table, field] : {std::pair{"tblJoueurs", "QualiteVie"}, std::pair{"tblGardiens", "QualVie"}}) {
        OpenLeagueQuery(QStringLiteral("SELECT Nom, %1 FROM %2").arg(QLatin1String(field), QLatin1String(table)));
        Recordset& rows = Run.MainRecordset;
        for (int i = 0; i < rows.RecordCount(); ++i) {
            rows.Edit();
            rows.Set(QString::fromLatin1(field), 11 + playerGeneratorScaled(9.0f));
            rows.Update();
            rows.MoveNext();
        }
    }
}
