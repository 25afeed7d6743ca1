/*
 * Builds the French text lines and the four player panels of one club's analysis, reading all its
 * figures from the league database through one small query helper. The lines start from the club's
 * row in tblTeam, add league places that TeamRank works out for several figures, and end with
 * statistical leaders drawn from player tables held in memory. The panels instead run short
 * queries that fetch a single top player, whose row a text function for that kind of player turns
 * into a sentence. No state is kept between calls, so either part can be asked for first, but both
 * need LeagueConnection() to give a usable connection.
 */
#include "cards/TeamAnalysis.h"

#include "cards/AnalysisCommon.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "platform/EngineOrder.h"
#include "platform/Formats.h"
#include "platform/QueryRows.h"
#include "platform/Recordset.h"

#include <algorithm>
#include <vector>

namespace {

// Values such as the club name go in through params and the ? marks. Column names and sort orders
// cannot be bound that way, so callers paste them into the SQL text and must take them from
// constants in the code.
Recordset query(const QString& sql, const Params& params = {})
{
    return LeagueConnection()->Query(sql, params);
}

QString n(const Recordset& rs, const char* field) { return NumberText(rs[QString::fromLatin1(field)]); }

// The four arguments are column names, so the same layout serves the season, home, away, week and
// month figures. Counts of 30, 12, 4 and 2 read "(30-12-4-2)".
QString record(const Recordset& rs, const char* v, const char* d, const char* dp, const char* df)
{
    return QStringLiteral("(") + n(rs, v) + QStringLiteral("-") + n(rs, d) + QStringLiteral("-") + n(rs, dp)
           + QStringLiteral("-") + n(rs, df) + QStringLiteral(")");
}

// Any conference other than exactly "East" reads as the West, an empty one included. Ranks 1 and 2
// have their own endings and all others take "ème", so 3 gives "Classé 3ème".
QString standingText(const QString& conference, int rankConf)
{
    const QString where = conference == QStringLiteral("East") ? QStringLiteral(" dans la Conférence de l'Est.")
                                                                : QStringLiteral(" dans la Conférence de l'Ouest.");
    QString ordinal;
    if (rankConf == 1)
        ordinal = QStringLiteral("1er");
    else if (rankConf == 2)
        ordinal = QStringLiteral("2e");
    else
        ordinal = QString::number(rankConf) + QStringLiteral("ème");
    return QStringLiteral("Classé ") + ordinal + where;
}

QString fanText(int loyalty)
{
    // Outside 1 to 5 the nearest end of the scale is read.
    static const char* const words[] = {"Très basse", "Basse", "Normale", "Haute", "Très haute"};
    // The clamp keeps the index within the five words: 0 becomes 1 and reads index 0, while 8
    // becomes 5 and reads index 4. The words hold accents in plain char strings, hence fromUtf8.
    return QStringLiteral("Loyauté des fans : ") + QString::fromUtf8(words[std::clamp(loyalty, 1, 5) - 1]);
}

// The star column only picks the player and is not selected, as the line shows just goals and
// assists. The names in goals and assists serve both to build the query and to read the row back.
QString hotLine(const QString& club, const char* star, const char* goals, const char* assists, const QString& label)
{
    // Ties on the star rating are read in name order, so the line does not change between openings.
    const Recordset rs = query(QStringLiteral("Select Nom, %1, %2 From tblJoueurs Where Equipe = ? Order By %3 Desc, Nom Limit 1")
                                   .arg(QLatin1String(goals), QLatin1String(assists), QLatin1String(star)),
                               {club});
    // A club without skaters still gets its line, so the report keeps the same number of lines.
    if (rs.RecordCount() == 0)
        return label + QStringLiteral("Aucun");
    return label + rs["Nom"].toString() + QStringLiteral(" (") + n(rs, goals) + QStringLiteral(" buts, ")
           + n(rs, assists) + QStringLiteral(" passes)");
}

// One leader line of the report, described as data. The goalies flag decides which player table
// must hold the column named by field.
struct Leader {
    const char* label;
    const char* field;
    const char* unit;
    bool goalies;
    const char* suffix;  // the rank text's words for career figures
};

// The order here is the order of the lines in the report. LeaderTable builds its column list from
// this array, so a new row needs no other change as long as its field exists in the table its
// goalies flag selects. Labels and units carry their own spaces and are decoded as UTF-8.
const Leader kLeaders[] = {
    {"Meneur pour les buts marqués : ", "CurButs", " buts marqués ", false, ""},
    {"Meneurs pour les assistances : ", "CurPasses", " assistances ", false, ""},
    {"Meneur pour les points : ", "CurPoints", " points ", false, ""},
    {"Meneur pour les minutes de pénalité : ", "CurPIM", " minutes de pénalité ", false, ""},
    {"Meneur pour les tirs : ", "CurShots", " tirs ", false, ""},
    {"Meneur pour les buts en avantage numérique : ", "CurBAN", " buts ", false, ""},
    {"Meneur pour les buts en désavantage numérique : ", "CurBDN", " buts ", false, ""},
    {"Meneur pour les buts gagnants : ", "CurBG", " buts ", false, ""},
    {"Meneur pour les buts (carrière) : ", "CarButs", " buts marqués ", false, " parmi les joueurs actifs"},
    {"Meneurs pour les assistances (carrière) : ", "CarPasses", " assistances ", false, " parmi les joueurs actifs"},
    {"Meneur pour les points (carrière) : ", "CarPoints", " points ", false, " parmi les joueurs actifs"},
    {"Meneur pour les minutes de pénalité (carrière) : ", "CarPIM", " minutes de pénalité ", false,
     " parmi les joueurs actifs"},
    {"Meneur pour les tirs (carrière) : ", "CarShots", " tirs ", false, " parmi les joueurs actifs"},
    {"Meneur pour les buts en PP (carrière) : ", "CarBAN", " buts ", false, " parmi les joueurs actifs"},
    {"Meneur pour les buts en DN (carrière) : ", "CarBDN", " buts ", false, " parmi les joueurs actifs"},
    {"Meneur pour les buts gagnants (carrière) : ", "CarBG", " buts ", false, " parmi les joueurs actifs"},
    {"Meneur pour les victoires : ", "CurV", " victoires ", true, ""},
    {"Meneur pour les blanchissages : ", "CurBL", " blanchissages ", true, ""},
    {"Meneur pour les victoires (carrière) : ", "CarV", " victoires ", true, " parmi les gardiens actifs"},
    {"Meneur pour les blanchissages (carrière) : ", "CarBL", " blanchissages ", true, " parmi les gardiens actifs"},
};

// One player table read once for all its leaders, with each leader's field.
class LeaderTable {
public:
    // Three fixed columns come first, then one per leader of this table in kLeaders order. The
    // position of a name in m_fields is therefore also the position of its value in Row::figures,
    // and line() relies on that match.
    LeaderTable(bool goalies, const QString& club)
    {
        QStringList columns{QStringLiteral("rowid AS TableOrder"), QStringLiteral("Nom"), QStringLiteral("Equipe")};
        for (const Leader& l : kLeaders) {
            if (l.goalies == goalies) {
                m_fields << QString::fromLatin1(l.field);
                columns << m_fields.back();
            }
        }
        // There is no Where on the club because the rank of a leader needs every player of the
        // league to be counted.
        const auto rows = QueryRows(*LeagueConnection(), QStringLiteral("Select %1 From %2")
                                                             .arg(columns.join(QStringLiteral(", ")),
                                                                  goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs")));
        m_rows.reserve(rows.size());
        for (const std::vector<Value>& values : rows) {
            Row row;
            row.rowid = values[0].toLongLong();
            row.nom = values[1].toString();
            // The sort key is made once per row here, since line() compares names again for each
            // leader that has tied figures.
            row.nomKey = EngineKey(values[1]);
            row.ofClub = EngineSameKey(values[2].toString(), club);
            // Skips rowid, Nom and Equipe. The 3 must follow any change to the fixed columns
            // above, or each figure would be read under the wrong field.
            row.figures.assign(values.begin() + 3, values.end());
            m_rows.push_back(std::move(row));
        }
    }

    // The club's first player in the league's order of the leader's field (`field Desc, Nom`,
    // then the table's order), ranked in the whole table, free agents and prospects included:
    // the rank is the league's.
    QString line(const Leader& l) const
    {
        const QString label = QString::fromUtf8(l.label);
        // The leader must belong to the table this object was built for. For a field of the other
        // table indexOf gives -1, which turns into a huge index once cast to size_t.
        const size_t f = static_cast<size_t>(m_fields.indexOf(QString::fromLatin1(l.field)));
        const auto before = [f](const Row& a, const Row& b) {
            // A positive result means a has the larger figure and so comes first, which gives the
            // descending order.
            int c = EngineCompare(a.figures[f], b.figures[f], false);
            if (c != 0)
                return c > 0;
            c = a.nomKey.compare(b.nomKey, true);
            if (c != 0)
                return c < 0;
            // The row id settles equal figures with equal names, so two different rows never tie
            // and each player has one definite rank.
            return a.rowid < b.rowid;
        };
        // A single pass finds the club's first player without sorting the table. The pointer stays
        // valid because m_rows does not change after the constructor.
        const Row* best = nullptr;
        for (const Row& row : m_rows)
            if (row.ofClub && (!best || before(row, *best)))
                best = &row;
        // A club with nobody in the table has no leader to name.
        if (!best)
            return label + QStringLiteral("Aucun");
        // The rank is one plus the number of players who come before the best one. With figures of
        // 40, 35 and 35 in the league, a club whose leader is the later name of the two at 35 gets
        // rank 3, not a shared 2.
        int rank = 1;
        for (const Row& row : m_rows)
            if (&row != best && before(row, *best))
                ++rank;
        return label + best->nom + QStringLiteral(", ") + NumberText(best->figures[f]) + QString::fromUtf8(l.unit)
               + LeagueRankText(rank, QString::fromUtf8(l.suffix));
    }

private:
    // What line() needs of one player: the three sort levels (figure, name key, row id), the name
    // to print and whether he plays for the club.
    struct Row {
        qint64 rowid = 0;
        QString nom;
        EngineKey nomKey;
        bool ofClub = false;
        std::vector<Value> figures;
    };
    QStringList m_fields;
    std::vector<Row> m_rows;
};

// This function, goalieText and defenceText share one signature so that playerPanel can take any
// of them. Each reads the current row only and must not be called on an empty recordset.
QString skaterText(const Recordset& rs)
{
    return n(rs, "CurButs") + QStringLiteral(" buts, ") + n(rs, "CurPasses") + QStringLiteral(" assistances pour ")
           + n(rs, "CurPoints") + QStringLiteral(" points en ") + n(rs, "CurMatch") + QStringLiteral(" parties. ")
           + n(rs, "CurBAN") + QStringLiteral(" buts en avantage numérique et ") + n(rs, "CurBG")
           + QStringLiteral(" buts gagnants.");
}

QString goalieText(const Recordset& rs)
{
    return n(rs, "CurV") + QStringLiteral(" victoires en ") + n(rs, "CurMatch")
           + QStringLiteral(" parties. Moyenne de buts alloués de ") + FormatNumber(rs["CurMBA"].toDouble(), QStringLiteral("0.00"))
           + QStringLiteral(", pourcentage d'arrêt de ") + SavePercentText(rs["CurPCT"].toDouble()) + QStringLiteral(" et ")
           + n(rs, "CurBL") + QStringLiteral(" blanchissages.");
}

// Differs from skaterText in closing with the plus-minus instead of the power-play and winning
// goals.
QString defenceText(const Recordset& rs)
{
    // Only a positive value needs a sign added: 12 reads "+12", -3 already carries its minus and 0
    // stays bare.
    const qint64 pm = rs["CurPlusMinus"].toLongLong();
    return n(rs, "CurButs") + QStringLiteral(" buts, ") + n(rs, "CurPasses") + QStringLiteral(" assistances pour ")
           + n(rs, "CurPoints") + QStringLiteral(" points en ") + n(rs, "CurMatch") + QStringLiteral(" parties. ")
           + (pm > 0 ? QStringLiteral(" Différentiel de +") : QStringLiteral(" Différentiel de ")) + QString::number(pm)
           + QStringLiteral(".");
}

// What a panel shows of its player: only its first row is read.
const QString kPanelSkaterColumns =
    QStringLiteral("Nom, CurStar, CurButs, CurPasses, CurPoints, CurMatch, CurBAN, CurBG, CurPlusMinus");
// Must name each column that goalieText reads, plus Nom for the panel's title and CurStar, which
// the rookie panel compares. The skater list has the same duty towards skaterText and defenceText.
const QString kPanelGoalieColumns = QStringLiteral("Nom, CurStar, CurV, CurMatch, CurMBA, CurPCT, CurBL");

const QString kGenericPortrait = QStringLiteral("\\Images\\Joueurs\\Player.jpg");

// Fills the panel's members by position: portrait, name, then text.
AnalysisPanel emptyPanel(const QString& text)
{
    return {kGenericPortrait, QStringLiteral("Aucun"), text};
}

// With no row the panel falls back to the generic portrait, the name "Aucun" and a blank text, and
// the text function is not called.
AnalysisPanel playerPanel(const Recordset& rs, QString (*text)(const Recordset&))
{
    if (rs.RecordCount() == 0)
        return emptyPanel(QString());
    const QString nom = rs["Nom"].toString();
    return {PortraitFallback(nom), nom, text(rs)};
}

}  // namespace

// The user's own club shows its real payroll, while another club's is moved just inside the limits
// when it lies outside them. With limits of 60,000,000 and 80,000,000, a payroll of 83,000,000
// shows as 79,850,000 and one of 55,000,000 as 60,200,000. A payroll exactly on a limit is left as
// it is.
double ShownPayroll(double salaryMass, double minPlafond, double maxPlafond, bool userClub)
{
    if (userClub)
        return salaryMass;
    if (salaryMass > maxPlafond)
        return maxPlafond - 150000;
    if (salaryMass < minPlafond)
        return minPlafond + 200000;
    return salaryMass;
}

// Finds the club's place by walking the sorted list of teams, with the club name breaking ties, so
// clubs with equal figures get consecutive ranks instead of a shared one. Returns 0 when the club
// is not in the table. The order text goes straight into the SQL and must be a fixed expression
// such as "BP Desc".
int TeamRank(const QString& club, const QString& order)
{
    Recordset rs = query(QStringLiteral("Select Equipe From tblTeam Order By ") + order + QStringLiteral(", Equipe"));
    // The rank and the cursor advance together, so rank is always the place of the row being read.
    for (int rank = 1; rank <= rs.RecordCount(); ++rank, rs.MoveNext())
        if (EngineSameKey(rs["Equipe"].toString(), club))
            return rank;
    return 0;
}

// The lines have a fixed order and number for a club that exists. An unknown club gives an empty
// list, which callers can test for.
QStringList TeamAnalysisLines(const QString& club, const QString& userTeam)
{
    QStringList lines;
    const Recordset t = query(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {club});
    if (t.RecordCount() == 0)
        return lines;

    lines << n(t, "Match") + QStringLiteral(" matchs joués, ") + record(t, "V", "D", "DP", "DF") + QStringLiteral(", ")
                 + n(t, "Points") + QStringLiteral(" points");
    lines << standingText(t["Conference"].toString(), t["RankConf"].toInt());
    lines << QStringLiteral("Domicile : ") + record(t, "VHome", "DHome", "DPHome", "DFHome");
    lines << QStringLiteral("Étranger : ") + record(t, "VAway", "DAway", "DPAway", "DFAway");
    lines << QStringLiteral("10 derniers matchs : ") + t["SequenceNum"].toString();

    const Recordset settings = query(QStringLiteral("Select MinPlafond, MaxPlafond From tblSettings"));
    const double minPlafond = settings.RecordCount() ? settings["MinPlafond"].toDouble() : 0.0;
    const double maxPlafond = settings.RecordCount() ? settings["MaxPlafond"].toDouble() : 0.0;
    const bool userClub = EngineSameKey(club, userTeam);
    // Without a settings row the limits would both be 0, and a payroll of 70,000,000 would count
    // as over the maximum and show as -150,000. The stored payroll is shown as it stands in that
    // case.
    const double shown = settings.RecordCount()
                             ? ShownPayroll(t["SalaryMass"].toDouble(), minPlafond, maxPlafond, userClub)
                             : t["SalaryMass"].toDouble();
    // The rank comes from the stored SalaryMass and not from the adjusted amount, so two clubs
    // that show the same payroll can hold different ranks.
    lines << QStringLiteral("Masse salariale : ") + FormatNumber(shown, QStringLiteral("###,000,000"))
                 + QStringLiteral(" $ ") + LeagueRankText(TeamRank(club, QStringLiteral("SalaryMass Desc")));
    lines << QStringLiteral("Assistance au dernier match à domicile : ")
                 + FormatNumber(t["Attendance"].toDouble(), QStringLiteral("#0,000")) + QStringLiteral(" ")
                 + LeagueRankText(TeamRank(club, QStringLiteral("Attendance Desc")));
    lines << fanText(t["FanLoyalty"].toInt());
    lines << QStringLiteral("Buts Pour : ") + n(t, "BP") + QStringLiteral(" ")
                 + LeagueRankText(TeamRank(club, QStringLiteral("BP Desc")));
    // Sorted ascending, unlike the other figures, because the club with the fewest goals against
    // ranks first.
    lines << QStringLiteral("Buts Contre : ") + n(t, "BC") + QStringLiteral(" ")
                 + LeagueRankText(TeamRank(club, QStringLiteral("BC")));
    lines << QStringLiteral("PCT sur le jeu de puissance : ") + FormatNumber(t["PPPCT"].toDouble(), QStringLiteral("#00.0"))
                 + QStringLiteral("% ") + LeagueRankText(TeamRank(club, QStringLiteral("PPPCT Desc")));
    lines << QStringLiteral("PCT à court d'un homme : ") + FormatNumber(t["SHPCT"].toDouble(), QStringLiteral("#00.0"))
                 + QStringLiteral("% ") + LeagueRankText(TeamRank(club, QStringLiteral("SHPCT Desc")));
    lines << QStringLiteral("Performance de la dernière semaine :  ") + record(t, "WeekV", "WeekD", "WeekDP", "WeekDF")
                 + QStringLiteral(", ") + n(t, "WeekPoints") + QStringLiteral(" points, ") + n(t, "WeekBP")
                 + QStringLiteral(" buts marqués, ") + n(t, "WeekBC") + QStringLiteral(" buts contre");
    lines << QStringLiteral("Performance du dernier mois :  ") + record(t, "MonthV", "MonthD", "MonthDP", "MonthDF")
                 + QStringLiteral(", ") + n(t, "MonthPoints") + QStringLiteral(" points, ") + n(t, "MonthBP")
                 + QStringLiteral(" buts marqués, ") + n(t, "MonthBC") + QStringLiteral(" buts contre");
    lines << hotLine(club, "WeekStar", "WeekButs", "WeekPasses",
                     QStringLiteral("Joueur le plus hot de la dernière semaine : "));
    lines << hotLine(club, "MonthStar", "MonthButs", "MonthPasses",
                     QStringLiteral("Joueur le plus hot du dernier mois : "));

    // Each player table is read once here and then serves all its leaders, so the twenty leader
    // lines cost two queries.
    const LeaderTable skaters(false, club);
    const LeaderTable goalies(true, club);
    for (const Leader& l : kLeaders)
        lines << (l.goalies ? goalies : skaters).line(l);
    return lines;
}

// The panels come in a fixed order: best forward, best goalie, best defenceman, best rookie.
std::array<AnalysisPanel, 4> TeamAnalysisPanels(const QString& club, int currentRound)
{
    // Rounds up to 8 show the same notice in all four panels, and round 9 is the first to show
    // players.
    if (currentRound < 9) {
        const AnalysisPanel generic = emptyPanel(QStringLiteral("Disponible seulement après le camp d'entraînement"));
        return {generic, generic, generic, generic};
    }
    std::array<AnalysisPanel, 4> panels;
    panels[0] = playerPanel(query(QStringLiteral("Select %1 From tblJoueurs Where Position <> 'D' And Equipe = ? "
                                                 "Order By CurStar Desc, Nom Limit 1")
                                      .arg(kPanelSkaterColumns),
                                  {club}),
                            skaterText);
    panels[1] = playerPanel(query(QStringLiteral("Select %1 From tblGardiens Where Equipe = ? Order By CurStar Desc, Nom Limit 1")
                                      .arg(kPanelGoalieColumns),
                                  {club}),
                            goalieText);
    panels[2] = playerPanel(query(QStringLiteral("Select %1 From tblJoueurs Where Position = 'D' And Equipe = ? "
                                                 "Order By CurStar Desc, Nom Limit 1")
                                      .arg(kPanelSkaterColumns),
                                  {club}),
                            defenceText);

    // The rookie panel takes skaters of any position, so a rookie defenceman is described by
    // skaterText and not by defenceText.
    const Recordset skater = query(
        QStringLiteral("Select %1 From tblJoueurs Where Experience = 0 And Equipe = ? Order By CurStar Desc, Nom Limit 1")
            .arg(kPanelSkaterColumns),
        {club});
    const Recordset goalie = query(
        QStringLiteral("Select %1 From tblGardiens Where Experience = 0 And Equipe = ? Order By CurStar Desc, Nom Limit 1")
            .arg(kPanelGoalieColumns),
        {club});
    // A missing rookie counts as a star rating of 0, which lets the two groups be compared without
    // a separate test for empty results.
    const double s = skater.RecordCount() ? skater["CurStar"].toDouble() : 0.0;
    const double g = goalie.RecordCount() ? goalie["CurStar"].toDouble() : 0.0;
    // Rookies rated 0 are treated like having none, so the notice appears for both. Otherwise the
    // higher rating wins and a tie goes to the goalie: 12 against 12 shows the goalie, 13 against
    // 12 the skater.
    if (s == 0 && g == 0)
        panels[3] = emptyPanel(QStringLiteral("Aucune recrue ne se qualifie cette saison dans votre équipe."));
    else if (s > g)
        panels[3] = playerPanel(skater, skaterText);
    else
        panels[3] = playerPanel(goalie, goalieText);
    return panels;
}
