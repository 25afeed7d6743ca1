/*
 * Fills two columns of labels, visitors and home, with one of six boards for the current game.
 * FillArenaScreen writes both records, picks the statistics period, sets which rows are visible
 * and hands each side to the helper of that board. The helpers query the league through the shared
 * Run.MainRecordset, so each one takes its strings out before another query replaces the result.
 * Labels keep their text and visibility from one board to the next, which is why the row reset
 * comes before a helper shows its own rows.
 */
#include "playoffs/frmArenaScreen.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kArenaAwayHeading = 11;
constexpr int kArenaHomeHeading = 19;

// The side's heading, first row label and record label.
struct ArenaSide {
    QString key;
    int heading;
    int firstRow;
    int record;
};

// The word goes into the heading for the viewer; the prefix is put in front of a statistic's name
// to form the column, as "Cur" and "Points" give CurPoints.
struct ArenaPeriod {
    const char* word;
    const char* prefix;
};

// Weeks 3 and 8 are tested first because the ranges below would claim them too: week 3 is under 7
// and week 8 is under 92. Week 5 gives "Month", week 7 already gives "Cur", and week 92 gives
// "Playoffs".
ArenaPeriod arenaPeriod()
{
    const qint16 week = Run.CurrentRound;
    if (week == 3 || week == 8)
        return {"Saison passée", "Last"};
    if (week < 7)
        return {"Pré-saison", "Month"};
    if (week < 92)
        return {"Saison", "Cur"};
    return {"Séries", "Playoffs"};
}

QString arenaHeading(const char* what, const ArenaPeriod& p)
{
    return QString::fromUtf8(what) + QStringLiteral(" (") + QString::fromUtf8(p.word) + QLatin1Char(')');
}

// The label is used without a null test, so n has to lie in 11 to 28, the range ArenaLabel answers
// for.
void arenaSet(frmArenaScreen& s, int n, const QString& text) { s.ArenaLabel(n)->setText(text); }
void arenaShow(frmArenaScreen& s, int n, bool shown) { s.ArenaLabel(n)->setVisible(shown); }

// Changes visibility only and leaves the texts alone. A count of 4 shows 12 to 15 and 20 to 23 and
// hides the other three rows of each side.
void arenaShowRows(frmArenaScreen& s, int shownPerSide)
{
    for (int first : {12, 20})
        for (int k = 0; k < 7; ++k)
            arenaShow(s, first + k, k < shownPerSide);
}

// The line-ups of a side: four forward lines (left wing, centre, right wing) and three pairs.
void arenaLineups(frmArenaScreen& s, const QString& table, const QString& keyField, const ArenaSide& side)
{
    // With slots 1 to 18 all filled, the forward rows read 1-3, 6-8, 11-13 and 16-18 and the pairs
    // 4-5, 9-10 and 14-15. Each tail sets only where a row starts; the row count ends it.
    struct Line { const char* tail; int rows; };
    static const Line lines[] = {
        {" And LineNormal <> 0 Order By LineNormal", 3},
        {" And LineNormal <> 0 And LineNormal > 5 Order By LineNormal", 3},
        {" And LineNormal <> 0 And LineNormal > 10 Order By LineNormal", 3},
        {" And LineNormal <> 0 And LineNormal > 15 Order By LineNormal", 3},
        {" And LineNormal <> 0 And LineNormal > 3 Order By LineNormal", 2},
        {" And LineNormal <> 0 And LineNormal > 8 Order By LineNormal", 2},
        {" And LineNormal <> 0 And LineNormal > 13 Order By LineNormal", 2},
    };
    for (int i = 0; i < 7; ++i) {
        // Table and column names cannot be bound as parameters, so they are pasted into the text;
        // the side's key is bound.
        OpenLeagueQuery(QStringLiteral("Select * From %1 Where %2 = ?").arg(table, keyField) + QLatin1String(lines[i].tail),
                        {side.key});
        // This refers to the shared recordset, which the next pass replaces, so the surnames are
        // copied into a list first.
        Recordset& rs = Run.MainRecordset;
        QStringList names;
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            for (int r = 0; r < lines[i].rows && !rs.IsEOF(); ++r, rs.MoveNext())
                names << ArenaSurname(rs["Nom"].toString());
        }
        // Slot 1 ends up in the middle: A, B and C in slot order give "B-A-C", and A alone gives
        // "-A-". The text stays empty when nobody is found, and writing it still clears the row.
        QString text;
        if (lines[i].rows == 3) {
            // Built as the slots come: "-" + s1 + "-", then s2 in front, then s3 after.
            if (names.size() >= 1)
                text = QLatin1Char('-') + names[0] + QLatin1Char('-');
            if (names.size() >= 2)
                text = names[1] + text;
            if (names.size() >= 3)
                text += names[2];
        } else {
            text = names.join(QLatin1Char('-'));
        }
        arenaSet(s, side.firstRow + i, text);
    }
}

// Joins the four columns with dashes, so 30, 12, 4 and 2 read "30-12-4-2". A club without a row
// gets a blank label instead of the previous record.
void arenaRecord(frmArenaScreen& s, const ArenaSide& side)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {side.key});
    Recordset& rs = Run.MainRecordset;
    QString text;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        text = QStringList{rs["V"].toString(), rs["D"].toString(), rs["DP"].toString(), rs["DF"].toString()}.join(
            QLatin1Char('-'));
    }
    arenaSet(s, side.record, text);
}

// Returns its own list, so arenaInjured can add two results together although both queries pass
// through the same recordset.
QStringList arenaNames(const QString& sql, const QString& key)
{
    QStringList names;
    OpenLeagueQuery(sql, {key});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            names << rs["Nom"].toString();
    }
    return names;
}

// Relies on the caller having hidden all rows, and shows those it fills. Skaters come before
// goalies and four names fit: three skaters and two goalies leave the second goalie out.
void arenaInjured(frmArenaScreen& s, const ArenaSide& side)
{
    const QStringList list =
        arenaNames(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 1 Order By Nom"), side.key)
        + arenaNames(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 1 Order By Nom"), side.key);
    if (list.isEmpty()) {
        arenaSet(s, side.firstRow, QStringLiteral("Aucune"));
        arenaShow(s, side.firstRow, true);
        return;
    }
    for (int k = 0; k < 4 && k < list.size(); ++k) {
        arenaSet(s, side.firstRow + k, list[k]);
        arenaShow(s, side.firstRow + k, true);
    }
}

// One leader list of boards 3 to 5: up to four rows, each shown as it is filled.
struct ArenaLeaders {
    // The two lists run in step: values[k] belongs to names[k], and both are shorter than four
    // when fewer players match.
    QStringList names;
    QList<int> values;
};

// The tail is appended straight after the club condition, so it must begin with a space and either
// " And" or " Order By".
ArenaLeaders arenaLeaders(const QString& tail, const QString& field, const QString& key)
{
    ArenaLeaders out;
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ?") + tail, {key});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        for (int i = 0; i < 4 && !rs.IsEOF(); ++i, rs.MoveNext()) {
            out.names << rs["Nom"].toString();
            out.values << rs[field].toInt();
        }
    }
    return out;
}

// Equal points are ranked by goals. The caller shows the four rows beforehand, so nothing is made
// visible here.
void arenaPoints(frmArenaScreen& s, const ArenaSide& side, const ArenaPeriod& p)
{
    const QString prefix = QString::fromLatin1(p.prefix);
    arenaSet(s, side.heading, arenaHeading("Pointeurs", p));
    const ArenaLeaders l = arenaLeaders(
        QStringLiteral(" Order By %1Points Desc, %1Buts Desc").arg(prefix), prefix + QStringLiteral("Points"), side.key);
    // The four rows stay on view: a club short of players leaves the rest blank, not stale.
    for (int k = 0; k < 4; ++k)
        arenaSet(s, side.firstRow + k,
                 k < l.names.size() ? l.names[k] + QStringLiteral(" : ") + QString::number(l.values[k])
                                          + QStringLiteral(" points")
                                    : QString());
}

// Players without a game in the period are left out, and equal figures go to the one with fewer
// games.
void arenaPlusMinus(frmArenaScreen& s, const ArenaSide& side, const ArenaPeriod& p)
{
    const QString prefix = QString::fromLatin1(p.prefix);
    arenaSet(s, side.heading, arenaHeading("Plus ou Moins", p));
    const ArenaLeaders l = arenaLeaders(
        QStringLiteral(" And %1Match <> 0 Order By %1PlusMinus Desc, %1Match").arg(prefix), prefix + QStringLiteral("PlusMinus"),
        side.key);
    for (int k = 0; k < l.names.size(); ++k) {
        const int v = l.values[k];
        // Only a positive figure needs its sign added, as QString::number writes the minus itself:
        // 7 reads " : +7", 0 reads " : 0" and -3 reads " : -3".
        arenaSet(s, side.firstRow + k,
                 l.names[k] + (v > 0 ? QStringLiteral(" : +") : QStringLiteral(" : ")) + QString::number(v));
        arenaShow(s, side.firstRow + k, true);
    }
}

// Counts on the caller having shown the first row, where "Aucun" goes when nobody has scored such
// a goal; further rows are shown as they are filled.
void arenaGoals(frmArenaScreen& s, const ArenaSide& side, const ArenaPeriod& p, bool shootout)
{
    const QString prefix = QString::fromLatin1(p.prefix);
    const QString stat = prefix + (shootout ? QStringLiteral("BF") : QStringLiteral("BG"));
    arenaSet(s, side.heading, arenaHeading(shootout ? "Buts Fusillade" : "Buts gagnants", p));
    const ArenaLeaders l = arenaLeaders(QStringLiteral(" And %1 <> 0 Order By %1 Desc, Nom").arg(stat), stat, side.key);
    if (l.names.isEmpty()) {
        arenaSet(s, side.firstRow, QStringLiteral("Aucun"));
        return;
    }
    for (int k = 0; k < l.names.size(); ++k) {
        arenaSet(s, side.firstRow + k, l.names[k] + QStringLiteral(" : ") + QString::number(l.values[k])
                                           + QStringLiteral(" buts"));
        arenaShow(s, side.firstRow + k, true);
    }
}

}  // namespace

frmArenaScreen::frmArenaScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmArenaScreen"));
    setWindowTitle(QStringLiteral("JumboTron"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The labels are children of this widget and take these colours from its palette.
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(255, 200, 0));
    setPalette(pal);
    auto* grid = new QGridLayout(this);
    for (int n = 11; n <= 28; ++n) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        m_labels[size_t(n)] = label;
    }
    // Visitors on the left, home on the right: heading, seven rows, record.
    for (int side = 0; side < 2; ++side) {
        const int heading = side == 0 ? 11 : 19;
        const int record = side == 0 ? 27 : 28;
        grid->addWidget(m_labels[size_t(heading)], 0, side);
        for (int k = 1; k <= 7; ++k)
            grid->addWidget(m_labels[size_t(heading + k)], k, side);
        grid->addWidget(m_labels[size_t(record)], 8, side);
    }
    // The display keeps its size inside the desk's window, empty labels or not.
    setMinimumSize(640, 360);
    resize(640, 360);
}

QLabel* frmArenaScreen::ArenaLabel(int number) const
{
    return number >= 11 && number <= 28 ? m_labels[size_t(number)] : nullptr;
}

// Only the first dot counts, and a space after it stays: "X.Yyy," gives "Yyy" and "X. Yyy" gives "
// Yyy". Without a dot the whole name is kept.
QString ArenaSurname(const QString& nom)
{
    const qsizetype dot = nom.indexOf(QLatin1Char('.'));
    QString s = dot >= 0 ? nom.mid(dot + 1) : nom;
    s.remove(QLatin1Char(','));
    return s;
}

void FillArenaScreen(frmArenaScreen& s, qint16 board)
{
    // Once this test and the one for board 6 have passed, the default case below can only mean
    // board 4 or 5.
    if (board < 1 || board > 6)
        return;
    if (board == 6) {
        FillArenaAllStarLines(s);
        return;
    }
    const ArenaSide sides[] = {{Run.AwayTeam, kArenaAwayHeading, 12, 27}, {Run.HomeTeam, kArenaHomeHeading, 20, 28}};
    for (const ArenaSide& side : sides)
        arenaRecord(s, side);
    const ArenaPeriod period = arenaPeriod();
    switch (board) {
    case 1:
        arenaShowRows(s, 7);
        for (const ArenaSide& side : sides) {
            arenaSet(s, side.heading, QStringLiteral("Alignement"));
            arenaLineups(s, QStringLiteral("tblJoueurs"), QStringLiteral("Equipe"), side);
        }
        break;
    case 2:
        arenaShowRows(s, 0);
        for (const ArenaSide& side : sides) {
            arenaSet(s, side.heading, QStringLiteral("Blessés/Suspendus"));
            arenaInjured(s, side);
        }
        break;
    case 3: {
        // Drawn once, outside the loops, so both sides show the same statistic. A draw of 0.3
        // gives 2.7, rounded to 3, so d is 4 and the scorers appear; 0.8 gives d = 8 and
        // plus-minus.
        const int d = 1 + CIntRound(double(9.0f * Rnd()));
        if (d < 6) {
            arenaShowRows(s, 4);
            for (const ArenaSide& side : sides)
                arenaPoints(s, side, period);
        } else {
            arenaShowRows(s, 0);
            for (const ArenaSide& side : sides)
                arenaPlusMinus(s, side, period);
        }
        break;
    }
    default:
        arenaShowRows(s, 1);
        for (const ArenaSide& side : sides)
            arenaGoals(s, side, period, board == 5);
        break;
    }
}

// Uses the line-up helper on the star table, where the side's key is matched against InjuryType
// instead of Equipe. The record labels carry "Étoiles" because no club record is read for this
// board.
void FillArenaAllStarLines(frmArenaScreen& s)
{
    const ArenaSide sides[] = {{Run.AwayTeam, kArenaAwayHeading, 12, 27}, {Run.HomeTeam, kArenaHomeHeading, 20, 28}};
    arenaShowRows(s, 7);
    for (const ArenaSide& side : sides) {
        arenaSet(s, side.record, QStringLiteral("Étoiles"));
        arenaSet(s, side.heading, QStringLiteral("Alignement"));
        arenaLineups(s, QStringLiteral("tblJoueursStar"), QStringLiteral("InjuryType"), side);
    }
}
