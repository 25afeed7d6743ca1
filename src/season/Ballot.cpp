/*
 * Runs the season-end ballot as steps 0 to 22: one index picks a step's field, title, question and
 * candidate queries, so these tables and switches have to stay in the same order. Queries go
 * through two shared cursors in Run: the main slot carries candidate lists, clubs and the ballot
 * row being written, while the second slot serves lookups made in between, such as an earlier
 * vote. Steps build on each other through tblVotes: candidates recorded at steps 0 and 1 feed
 * steps 4 and 5 and the nominees, and first-team votes are left out of the second-team lists.
 */
#include "season/Ballot.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "season/SeasonCommon.h"

#include <functional>

namespace {

// Indexed by step: 0 and 1 are the user's own candidates, 2 to 9 the trophies, 10 to 15 the first
// team, 16 to 21 the second team, 22 the last vote. Step 14, for example, writes VoteEtoile1D2.
// Moving an entry would send answers to another column without any error here.
const char* const kFields[kBallotSteps] = {
    "CandidatMasterton", "CandidatClancy", "VoteCalder",    "VoteAdams",     "VoteMasterton", "VoteClancy",
    "VoteSelke",         "VoteLadyBing",   "VoteNorris",    "VoteVezina",    "VoteEtoile1C",  "VoteEtoile1LW",
    "VoteEtoile1RW",     "VoteEtoile1D1",  "VoteEtoile1D2", "VoteEtoile1G",  "VoteEtoile2C",  "VoteEtoile2LW",
    "VoteEtoile2RW",     "VoteEtoile2D1",  "VoteEtoile2D2", "VoteEtoile2G",  "VoteHart"};

QString S(const Recordset& rs, const char* field) { return Plain(rs[QString::fromLatin1(field)]); }
int I(const Recordset& rs, const char* field) { return rs[QString::fromLatin1(field)].toInt(); }

// The ballot row on a slot (1 main, 2 second); a league file without one gets an empty row, so
// that the answers have somewhere to go.
Recordset& VotesRow(int slot)
{
    // The reference handed back is the shared slot itself, not a private cursor: the next query on
    // the same slot replaces the row under the caller, so finish with it first.
    const QString sql = QStringLiteral("Select * From tblVotes");
    auto open = [&] {
        if (slot == 2) {
            OpenLeagueQuery2(sql);
            return &Run.SecondRecordset;
        }
        OpenLeagueQuery(sql);
        // The main slot is the one used for writing, so a failed query stops here rather than
        // being taken for an empty table and answered with a new row.
        if (!Run.LastQueryError.isEmpty())
            throw DbError(Run.LastQueryError);
        return &Run.MainRecordset;
    };
    Recordset* rs = open();
    // The query is run again after the insert so that the slot holds a freshly read row, which the
    // callers can then read or edit like one that was there from the start.
    if (rs->RecordCount() == 0) {
        rs->AddNew();
        rs->Update();
        rs = open();
    }
    rs->MoveFirst();
    return *rs;
}

// Reads on the second slot so that a list or a ballot row open on the main slot stays put;
// whatever the second slot held before is lost, so copy that out first.
QString VotesField(const char* field) { return VotesRow(2)[QString::fromLatin1(field)].toString(); }

// Adds a line per row, at most `limit` rows (0: all), in the query's order.
void AddLines(std::vector<BallotLine>& lines, const QString& sql, const Params& params, int limit,
              const std::function<QString(const Recordset&)>& layout)
{
    // Any VotesField call among the parameters has already run by now, since arguments are
    // evaluated before the function is entered.
    OpenLeagueQuery(sql, params);
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    int taken = 0;
    // The limit is tested before each row is taken: with 15, the loop stops once taken reaches 15,
    // or sooner if the rows run out. The name is kept unformatted beside the display text, because
    // later steps compare it with Nom in their queries.
    for (rs.MoveFirst(); !rs.IsEOF() && (limit == 0 || taken < limit); rs.MoveNext(), ++taken)
        lines.push_back({layout(rs), rs["Nom"].toString()});
}

// The user's recorded candidate, as a skater (first) or a goalie, on the second slot.
bool FindByName(const QString& nom, bool& goalie)
{
    // Skaters are searched first, so a name present in both tables counts as a skater. The goalie
    // flag is also set to true when nothing is found, so it means something only if the result is
    // true. On success the row stays on the second slot for the caller to read.
    OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.SecondRecordset.RecordCount() > 0) {
        goalie = false;
        return true;
    }
    OpenLeagueQuery2(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    goalie = true;
    return Run.SecondRecordset.RecordCount() > 0;
}

// Only the first row is used, so the ordering makes the choice: 80 points after 60 (+20) comes
// ahead of 90 after 85 (+5). Both of these queries read tblJoueurs alone, so a goalie can be a
// candidate only for the user's club.
const QString kComebackOther = QStringLiteral(
    "Select * From tblJoueurs Where Equipe = ? And LastMatch > 50 Order By (CurPoints - LastPoints) Desc");
// Plus-minus separates players of equal Emotion, and Poids those still level after that.
const QString kCommunityOther =
    QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By Emotion Desc, CurPlusMinus Desc, Poids Desc");

// Every club's candidate for the comeback (step 4) or community (step 5) award, in Equipe order;
// `visit` gets the candidate's row on the second slot. A club without one is left out.
void ForEachClubCandidate(bool comeback, const QString& userTeam,
                          const std::function<void(const QString& team, const Recordset& row, bool goalie)>& visit)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Order By Equipe"));
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    // The club cursor is held in its own variable while the loop body works on the second slot; a
    // visitor should likewise keep off the main slot.
    Recordset teams = Run.MainRecordset;
    if (teams.RecordCount() == 0)
        return;
    for (teams.MoveFirst(); !teams.IsEOF(); teams.MoveNext()) {
        const QString team = teams["Equipe"].toString();
        bool goalie = false;
        if (team == userTeam) {
            // The user's club is represented by the answer recorded at step 0 or 1, not by a
            // query. The name is taken out as a string before FindByName reuses the second slot it
            // was read from.
            const QString nom = VotesField(comeback ? "CandidatMasterton" : "CandidatClancy");
            // A side effect that outlives the loop: the shared player name is left on the user's
            // candidate, even when the lookup below fails.
            Run.PlayerName = nom;
            // A name found in neither table leaves the user's club out of the vote and of the
            // nominees.
            if (!FindByName(nom, goalie))
                continue;
        } else {
            OpenLeagueQuery2(comeback ? kComebackOther : kCommunityOther, {team});
            if (Run.SecondRecordset.RecordCount() == 0)
                continue;
        }
        Run.SecondRecordset.MoveFirst();
        visit(team, Run.SecondRecordset, goalie);
    }
}

QString Mood(int emotion)
{
    // The default takes every value outside -1 to 2, not just -2.
    switch (emotion) {
    case 2: return QString::fromUtf8("très inspiré.");
    case 1: return QString::fromUtf8("inspiré.");
    case 0: return QString::fromUtf8("heureux.");
    case -1: return QString::fromUtf8("triste.");
    default: return QString::fromUtf8("perturbé.");
    }
}

// "augmentation de 5 points", "même nombre de points.", "diminution de 3 points"; wins end with a dot.
QString Change(int d, bool wins)
{
    // The full stop is part of the victory unit only, so callers add no punctuation of their own.
    const QString unit = wins ? QStringLiteral(" victoires.") : QStringLiteral(" points");
    if (d > 0)
        return QStringLiteral("augmentation de ") + QString::number(d) + unit;
    if (d == 0)
        return wins ? QString::fromUtf8("même nombre de victoires.") : QString::fromUtf8("même nombre de points.");
    // The sign is dropped because the word already says it: -3 gives "diminution de 3 points".
    return QStringLiteral("diminution de ") + QString::number(-d) + unit;
}

}  // namespace

QString BallotField(int step)
{
    // The empty string for a step out of range is what RecordBallotAnswer checks before it writes.
    return step >= 0 && step < kBallotSteps ? QString::fromLatin1(kFields[step]) : QString();
}

QString BallotTitle(int step)
{
    // In step order, like kFields. The two defence votes of a team share a title (13 and 14, 19
    // and 20); only their questions tell them apart.
    static const char* titles[kBallotSteps] = {
        "Candidat + beau retour",
        "Candidat Implication Communauté",
        "Recrue de l'année",
        "Entraîneur de l'année",
        "+ beau retour",
        "Implication dans la communauté",
        "Meilleur avant-défensif",
        "Joueur le + gentilhomme",
        "Meilleur défenseur",
        "Meilleur gardien",
        "Centre de la 1ère équipe d'étoile",
        "Ailier gauche de la 1ère équipe d'étoile",
        "Ailier droit de la 1ère équipe d'étoile",
        "Défenseurs de la 1ère équipe d'étoile",
        "Défenseurs de la 1ère équipe d'étoile",
        "Gardien de la 1ère équipe d'étoile",
        "Centre de la 2ème équipe d'étoile",
        "Ailier gauche de la 2ème équipe d'étoile",
        "Ailier droit de la 2ème équipe d'étoile",
        "Défenseurs de la 2ème équipe d'étoile",
        "Défenseurs de la 2ème équipe d'étoile",
        "Gardien de la 2ème équipe d'étoile",
        "Joueur le + utile"};
    return step >= 0 && step < kBallotSteps ? QString::fromUtf8(titles[step]) : QString();
}

QString BallotQuestion(int step)
{
    // Starts at step 2, so the index is step - 2: step 4 reads entry 2, "au plus beau retour".
    static const char* trophies[] = {
        "à la recrue par excellence dans la DUV",     "à l'entraîneur par excellence dans la DUV",
        "au plus beau retour dans la DUV",            "à l'implication dans la communauté",
        "au meilleur avant-défensif dans la DUV",     "au joueur le plus gentilhomme dans la DUV",
        "au meilleur défenseur dans la DUV",          "au meilleur gardien dans la DUV"};
    // One set of six serves both teams through (step - 10) % 6: step 14 and step 20 both give 4,
    // "autre défenseur". The team itself comes from step <= 15.
    static const char* places[] = {"centre", "ailier gauche", "ailier droit", "défenseur", "autre défenseur",
                                   "gardien"};
    switch (step) {
    case 0:
        return QString::fromUtf8("Quel joueur de votre équipe aimeriez-vous mettre en nomination dans la catégorie "
                                 "meilleur retour ?");
    case 1:
        return QString::fromUtf8("Quel joueur de votre équipe aimeriez-vous mettre en nomination dans la catégorie de "
                                 "la meilleure implication dans la communauté ?");
    case 22:
        return QString::fromUtf8("Quel joueur mérite, selon vous, d'être nommé joueur le plus utile dans la DUV cette "
                                 "année ?");
    default: break;
    }
    if (step >= 2 && step <= 9)
        return QString::fromUtf8(step == 3 ? "Quel entraîneur" : "Quel joueur")
               + QString::fromUtf8(" mérite, selon vous, de remporter le trophée remis ")
               + QString::fromUtf8(trophies[step - 2]) + QString::fromUtf8(" cette année ?");
    if (step >= 10 && step <= 21)
        return QStringLiteral("Quel ") + QString::fromUtf8(places[(step - 10) % 6])
               + QString::fromUtf8(" mérite, selon vous, d'être nommé sur la ")
               + QString::fromUtf8(step <= 15 ? "1ère" : "2ème") + QString::fromUtf8(" équipe d'étoile de la DUV cette année ?");
    return QString();
}

QString BallotSkaterLine(const Recordset& rs)
{
    return S(rs, "Nom") + QStringLiteral(" (") + S(rs, "Position") + QStringLiteral("), ") + S(rs, "CurMatch")
           + QStringLiteral(" PJ, ") + S(rs, "CurButs") + QStringLiteral(" buts, ") + S(rs, "CurPasses")
           + QStringLiteral(" assistances pour ") + S(rs, "CurPoints") + QStringLiteral(" points et ")
           + S(rs, "CurPIM") + QString::fromUtf8(" minutes de pénalité.");
}

QString BallotGoalieLine(const Recordset& rs)
{
    return S(rs, "Nom") + QStringLiteral(" (G), ") + S(rs, "CurMatch") + QStringLiteral(" PJ, ") + S(rs, "CurV")
           + QStringLiteral("-") + S(rs, "CurD") + QStringLiteral("-") + S(rs, "CurDF") + QStringLiteral("-")
           + S(rs, "CurDP") + QStringLiteral(", moyenne de ") + AverageText(rs[QStringLiteral("CurMBA")])
           + QString::fromUtf8(", PCT d'arrêt de ") + SavePercentText(rs[QStringLiteral("CurPCT")].toDouble())
           + QStringLiteral(" et ") + S(rs, "CurBL") + QStringLiteral(" BL.");
}

QString DefensiveForwardLine(const Recordset& rs)
{
    // The number is needed only to decide on the plus sign; a negative value brings its own minus.
    // So 12 shows as +12, -3 as -3 and 0 as 0.
    const int pm = I(rs, "CurPlusMinus");
    return S(rs, "Nom") + QStringLiteral(" (") + S(rs, "Position") + QStringLiteral("), ") + S(rs, "CurMatch")
           + QStringLiteral(" PJ, ") + S(rs, "CurButs") + QStringLiteral(" buts, ") + S(rs, "CurPasses")
           + QStringLiteral(" assistances pour ") + S(rs, "CurPoints")
           + QString::fromUtf8(pm > 0 ? " points, différentiel de +" : " points, différentiel de ")
           + S(rs, "CurPlusMinus") + QStringLiteral(".");
}

QString CoachLine(const Recordset& coach, const QString& rankConf)
{
    // The rank arrives as bare text and the ordinal ending is added here: "3" becomes "3e dans sa
    // conférence."
    return S(coach, "Nom") + QStringLiteral(" (") + S(coach, "Equipe") + QStringLiteral("), ")
           + S(coach, "CurWins") + QStringLiteral(" victoires en ") + S(coach, "CurGames")
           + QStringLiteral(" parties. ") + rankConf + QString::fromUtf8("e dans sa conférence.");
}

QString MoodLine(const Recordset& rs, bool goalie)
{
    // Goalies get a fixed (G), so Position is read from skater rows only.
    if (goalie)
        return S(rs, "Nom") + QStringLiteral(" (G), ") + Mood(I(rs, "Emotion"));
    return S(rs, "Nom") + QStringLiteral(" (") + S(rs, "Position") + QStringLiteral("), ") + Mood(I(rs, "Emotion"));
}

QString ComebackCandidateLine(const Recordset& rs, bool goalie)
{
    const QString head = S(rs, "Nom") + (goalie ? QStringLiteral(" (G)") : QStringLiteral(" (") + S(rs, "Position")
                                                                                + QStringLiteral(")"));
    // Under 40 matches last season the comparison is replaced by a notice: 39 is turned away, 40
    // is compared. The player still gets a line in the list, with his name attached.
    if (I(rs, "LastMatch") < 40)
        return head + QStringLiteral(", ne se qualifie pas...");
    // Goalies are measured in wins and skaters in points, and the same flag picks the unit: 30
    // wins after 25 reads "augmentation de 5 victoires."
    const int d = goalie ? I(rs, "CurV") - I(rs, "LastV") : I(rs, "CurPoints") - I(rs, "LastPoints");
    return head + QStringLiteral(", ") + Change(d, goalie);
}

QString ComebackVoteLine(const Recordset& rs, bool goalie, const QString& team)
{
    const QString head = S(rs, "Nom") + (goalie ? QStringLiteral(" (G)") : QStringLiteral(" (") + S(rs, "Position")
                                                                                + QStringLiteral(")"));
    // There is no minimum of matches here: other clubs' candidates were already filtered by
    // kComebackOther, and the user's is compared whatever his LastMatch.
    const int d = goalie ? I(rs, "CurV") - I(rs, "LastV") : I(rs, "CurPoints") - I(rs, "LastPoints");
    return head + QStringLiteral(" de ") + team + QStringLiteral(", ") + Change(d, goalie);
}

std::vector<BallotLine> BallotCandidates(int step, const QString& userTeam)
{
    std::vector<BallotLine> lines;
    const auto skater = [](const Recordset& rs) { return BallotSkaterLine(rs); };
    const auto goalie = [](const Recordset& rs) { return BallotGoalieLine(rs); };
    // Shared by the steps that list one position without leaving anybody out; the others need
    // their own text for the extra conditions.
    const QString skatersBy = QStringLiteral("Select * From tblJoueurs Where Position = ? Order By CurStar Desc");
    const QString goaliesByStar = QStringLiteral("Select * From tblGardiens Order By CurStar Desc");
    switch (step) {
    case 0:
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where Equipe = ? And CurMatch > 0 "
                                "Order By (CurPoints - LastPoints) Desc"),
                 {userTeam}, 0, [](const Recordset& rs) { return ComebackCandidateLine(rs, false); });
        AddLines(lines,
                 QStringLiteral("Select * From tblGardiens Where Equipe = ? And CurMatch > 0 "
                                "Order By (CurV - LastV) Desc"),
                 {userTeam}, 0, [](const Recordset& rs) { return ComebackCandidateLine(rs, true); });
        break;
    case 1:
        AddLines(lines, QStringLiteral("Select * From tblJoueurs Where Equipe = ? And CurMatch > 0"), {userTeam}, 0,
                 [](const Recordset& rs) { return MoodLine(rs, false); });
        AddLines(lines, QStringLiteral("Select * From tblGardiens Where Equipe = ? And CurMatch > 0"), {userTeam}, 0,
                 [](const Recordset& rs) { return MoodLine(rs, true); });
        break;
    case 2:
        // Skaters and goalies come from separate tables, each with its own cap, so this step
        // offers at most 20 lines: 15 and 5.
        AddLines(lines, QStringLiteral("Select * From tblJoueurs Where Experience = 0 Order By CurStar Desc"), {}, 15,
                 skater);
        AddLines(lines,
                 QStringLiteral("Select * From tblGardiens Where Experience = 0 And CurMatch > 10 "
                                "Order By CurStar Desc"),
                 {}, 5, goalie);
        break;
    case 3: {
        OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Rank = 1"));
        // The coaches are walked from a separate variable while each club's rank is looked up on
        // the second slot.
        Recordset coaches = Run.MainRecordset;
        if (coaches.RecordCount() > 0)
            for (coaches.MoveFirst(); !coaches.IsEOF(); coaches.MoveNext()) {
                // Coaches whose Equipe is "FA" are passed over before the club lookup.
                if (coaches["Equipe"].toString() == QLatin1String("FA"))
                    continue;
                OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {coaches["Equipe"]});
                // The comma expression moves to the first row before RankConf is read; a club that
                // is not found gives an empty rank, and the coach is still listed.
                const QString rank = Run.SecondRecordset.RecordCount() > 0
                                         ? (Run.SecondRecordset.MoveFirst(), S(Run.SecondRecordset, "RankConf"))
                                         : QString();
                lines.push_back({CoachLine(coaches, rank), coaches["Nom"].toString()});
            }
        break;
    }
    case 4:
    case 5: {
        const bool comeback = step == 4;
        // Both votes walk the clubs the same way and differ only in the text of the line; the
        // recorded name is the row's Nom in either case.
        ForEachClubCandidate(comeback, userTeam, [&](const QString& team, const Recordset& row, bool isGoalie) {
            lines.push_back({comeback ? ComebackVoteLine(row, isGoalie, team) : MoodLine(row, isGoalie),
                             row["Nom"].toString()});
        });
        break;
    }
    case 6:
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where CurPoints < 50 And CurMatch > 70 And Position <> 'D' "
                                "And Overall >= 58 Order By CurPlusMinus Desc"),
                 {}, 15, [](const Recordset& rs) { return DefensiveForwardLine(rs); });
        break;
    case 7:
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where CurPIM < 31 And CurPoints < 85 "
                                "Order By CurPoints Desc"),
                 {}, 15, skater);
        break;
    case 8:
    case 13: AddLines(lines, skatersBy, {"D"}, 15, skater); break;
    case 9:
    case 15: AddLines(lines, goaliesByStar, {}, 15, goalie); break;
    case 10: AddLines(lines, skatersBy, {"C"}, 15, skater); break;
    case 11: AddLines(lines, skatersBy, {"LW"}, 15, skater); break;
    case 12: AddLines(lines, skatersBy, {"RW"}, 15, skater); break;
    case 14:
        // The defenceman chosen at step 13 is left out, so that answer has to be recorded before
        // this list is built. The cap falls from 15 to 14 to match the one name removed.
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where Position = 'D' And Nom <> ? Order By CurStar Desc"),
                 {VotesField("VoteEtoile1D1")}, 14, skater);
        break;
    case 16:
    case 17:
    case 18: {
        // Both arrays are indexed by step - 16 and must stay parallel: step 17 gives "LW" and
        // leaves out the VoteEtoile1LW choice.
        static const char* positions[] = {"C", "LW", "RW"};
        static const char* firsts[] = {"VoteEtoile1C", "VoteEtoile1LW", "VoteEtoile1RW"};
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where Position = ? And Nom <> ? Order By CurStar Desc"),
                 {positions[step - 16], VotesField(firsts[step - 16])}, 14, skater);
        break;
    }
    case 19:
        // Both first-team defencemen are excluded, hence 13 lines at most.
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where Position = 'D' And Nom <> ? And Nom <> ? "
                                "Order By CurStar Desc"),
                 {VotesField("VoteEtoile1D1"), VotesField("VoteEtoile1D2")}, 13, skater);
        break;
    case 20:
        // The other second-team defenceman is excluded as well, which brings the cap to 12; step
        // 19 must be recorded before this one is listed.
        AddLines(lines,
                 QStringLiteral("Select * From tblJoueurs Where Position = 'D' And Nom <> ? And Nom <> ? "
                                "And Nom <> ? Order By CurStar Desc"),
                 {VotesField("VoteEtoile1D1"), VotesField("VoteEtoile1D2"), VotesField("VoteEtoile2D1")}, 12, skater);
        break;
    case 21:
        AddLines(lines, QStringLiteral("Select * From tblGardiens Where Nom <> ? Order By CurStar Desc"),
                 {VotesField("VoteEtoile1G")}, 14, goalie);
        break;
    case 22:
        AddLines(lines, QStringLiteral("Select * From tblJoueurs Order By CurStar Desc"), {}, 15, skater);
        AddLines(lines, goaliesByStar, {}, 5, goalie);
        break;
    default: break;
    }
    return lines;
}

BallotAnswer RecordBallotAnswer(int step, const QString& nom, const QString& userTeam)
{
    const QString field = BallotField(step);
    // A step outside 0 to 22 has no field: nothing is written and the result is still Recorded.
    if (field.isEmpty())
        return BallotAnswer::Recorded;
    if (step == 4 || step == 5) {
        bool goalie = false;
        // The refusal needs a player who is found and belongs to the user's club; a name in
        // neither table goes on to be recorded. The check runs on the second slot and comes before
        // the ballot row is opened, so a refusal leaves tblVotes untouched.
        if (FindByName(nom, goalie)) {
            Run.SecondRecordset.MoveFirst();
            if (Run.SecondRecordset["Equipe"].toString() == userTeam)
                return BallotAnswer::OwnTeamRefused;
        }
    }
    // Held by reference so that Edit, Set and Update act on the main slot's own cursor; no other
    // main-slot query may come between them.
    Recordset& votes = VotesRow(1);
    votes.Edit();
    votes.Set(field, nom);
    votes.Update();
    return BallotAnswer::Recorded;
}

void NomineeRanking::offer(const QString& nom, double score)
{
    // Each branch shifts the lower places down and drops the last. With 20, 10 and 5 held, a 12
    // gives 20, 12, 10; a second 10 fails the test against the first and takes third place, giving
    // 20, 10, 10. The braced lists are built in full before being assigned, so the old values are
    // read before they are overwritten.
    if (score > scores[0]) {
        names = {nom, names[0], names[1]};
        scores = {score, scores[0], scores[1]};
    } else if (score > scores[1]) {
        names = {names[0], nom, names[1]};
        scores = {scores[0], score, scores[1]};
    } else if (score > scores[2]) {
        names[2] = nom;
        scores[2] = score;
    }
}

// Depends on steps 0 and 1 having been answered, since the user's club enters through those two
// recorded names.
void ComputeBallotNominees(const QString& userTeam)
{
    // Lives until the function returns, so the writes for both awards fall under the same
    // transaction.
    LeagueTransaction transaction;
    for (const bool comeback : {true, false}) {
        // Created anew for each award, so comeback scores cannot carry over into the community
        // ranking.
        NomineeRanking ranking;
        ForEachClubCandidate(comeback, userTeam, [&](const QString&, const Recordset& row, bool goalie) {
            // Comeback scores set a goalie's gain in wins directly against a skater's gain in
            // points. Community scores count Emotion by the hundred, with plus-minus as the finer
            // measure: Emotion 2 at -5 gives 195, ahead of Emotion 1 at +30 with 130. A goalie has
            // no plus-minus part and scores 100 times Emotion.
            double score = 0;
            if (comeback)
                score = goalie ? I(row, "CurV") - I(row, "LastV") : I(row, "CurPoints") - I(row, "LastPoints");
            else
                score = (goalie ? 0 : I(row, "CurPlusMinus")) + 100 * I(row, "Emotion");
            ranking.offer(row["Nom"].toString(), score);
        });
        // Opened only after the walk over the clubs, which uses the main slot for its own list; a
        // ballot row fetched earlier would have been replaced.
        Recordset& votes = VotesRow(1);
        votes.Edit();
        // The field number is the rank, so index 0, the best score, goes to the field ending in 1.
        // All three are written on each run, and unfilled places store NA over any earlier name.
        const QString stem = comeback ? QStringLiteral("NomineMasterton") : QStringLiteral("NomineClancy");
        for (int i = 0; i < 3; ++i)
            votes.Set(stem + QString::number(i + 1), ranking.names[i]);
        votes.Update();
    }
}
