/*
 * Keeps a club's captain, assistants and team rules in one table row, and elects the three leaders
 * by a dice-driven vote. Nearly all steps share the single recordset of Run.MainRecordset: each
 * query replaces what the previous one left there, so values must be copied out before the next
 * query and ClubRow must run last before the row is edited. The writers open a LeagueTransaction
 * first and commit at the end. A vote picks candidates, maps the roll to a band, then writes moods
 * and leaders together; fewer than six candidates leaves everything untouched.
 */
#include "team/Responsibilities.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"

namespace {

// The club's row current on the main slot; added when `create` and the club has none.
bool ClubRow(const QString& club, bool create)
{
    // Callers read or edit through Run.MainRecordset straight after this call, so a true result
    // also means the club's row is the current one there.
    OpenLeagueQuery(QStringLiteral("Select * From tblResponsabilites Where Equipe = ?"), {club});
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        return true;
    }
    if (!create)
        return false;
    rs.AddNew();
    rs.Set(QStringLiteral("Equipe"), club);
    // The three leader fields start as "Aucun" so that later comparisons and lookups have a name
    // to work on; the rule fields are left unset here.
    for (const QString& f : LeaderFields())
        rs.Set(f, kNoLeader);
    rs.Update();
    // Queried again so that the added row is the current one, just as when it already existed.
    OpenLeagueQuery(QStringLiteral("Select * From tblResponsabilites Where Equipe = ?"), {club});
    rs.MoveFirst();
    return true;
}

// Edits whatever row is current on the main slot, so ClubRow must come directly before it, with no
// other query in between.
void WriteField(const QString& field, const QString& value)
{
    Run.MainRecordset.Edit();
    Run.MainRecordset.Set(field, value);
    Run.MainRecordset.Update();
}

// Leaves the skater's row on the main slot in place of the club's row, and does nothing when the
// name is not found.
void SetEmotion(const QString& name, int emotion)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {name});
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    Run.MainRecordset.MoveFirst();
    Run.MainRecordset.Edit();
    Run.MainRecordset.Set(QStringLiteral("Emotion"), emotion);
    Run.MainRecordset.Update();
}

std::optional<std::array<QString, 6>> VoteCandidates(const QString& club)
{
    // The 23 best by Overall, every skater tied with the 23rd kept; then by Leadership.
    OpenLeagueQuery(QStringLiteral(
                        "Select * From tblJoueurs Where Equipe = ?1 And Overall >= "
                        "coalesce((Select Overall From tblJoueurs Where Equipe = ?1 Order By Overall Desc "
                        "Limit 1 Offset 22), -2147483648) "
                        "Order By Leadership Desc, rowid"),
                    {club});
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() < 6)
        return std::nullopt;
    std::array<QString, 6> names;
    rs.MoveFirst();
    for (size_t i = 0; i < 6; ++i, rs.MoveNext())
        names[i] = rs["Nom"].toString();
    return names;
}

// Takes the names by value because the exchange reorders them. Votes belong to places, not to
// people: with a roll of 30 the second candidate moves to first place and is shown with 8 votes,
// the former first with 7.
VoteResult ApplyVote(const QString& club, std::array<QString, 6> names, int roll)
{
    const VoteBand band = VoteBandForRoll(roll);
    LeagueTransaction tx;
    if (band.swapA > 0) {
        std::swap(names[size_t(band.swapA - 1)], names[size_t(band.swapB - 1)]);
        // The names have already changed places, so the one who moved up gets 2 and the one who
        // moved down gets -2.
        SetEmotion(names[size_t(band.swapA - 1)], 2);
        SetEmotion(names[size_t(band.swapB - 1)], -2);
    }
    // Must follow SetEmotion, whose queries take over the main slot; otherwise the leaders would
    // be set on the wrong row.
    ClubRow(club, true);
    Run.MainRecordset.Edit();
    for (size_t i = 0; i < 3; ++i)
        Run.MainRecordset.Set(LeaderFields()[i], names[i]);
    Run.MainRecordset.Update();
    tx.Commit();
    VoteResult result;
    result.ok = true;
    result.names = names;
    result.votes = band.votes;
    return result;
}

}  // namespace

// The order matters: WriteTeamRule and the view's rules array both use a rule's position here as
// its number.
const std::array<TeamRule, 5>& TeamRules()
{
    static const std::array<TeamRule, 5> rules{{
        {QStringLiteral("Hopitaux"),
         {QStringLiteral("Très Fréquent"), QStringLiteral("Fréquent"), QStringLiteral("Occasionnellement"),
          QStringLiteral("Rarement"), QStringLiteral("Très Rarement")}},
        {QStringLiteral("Medias"),
         {QStringLiteral("Très Disponible"), QStringLiteral("Disponible"), QStringLiteral("Occasionnellement"),
          QStringLiteral("Peu disponible"), QStringLiteral("Non Disponible")}},
        {QStringLiteral("Chambreurs"),
         {QStringLiteral("Même âge"), QStringLiteral("Âge différent"), QStringLiteral("Même humeur"),
          QStringLiteral("Humeur différente"), QStringLiteral("Aléatoire")}},
        {QStringLiteral("Couvrefeu"),
         {QStringLiteral("Aucun couvre-feu"), QStringLiteral("Très tard"), QStringLiteral("Tôt"),
          QStringLiteral("Très tôt")}},
        {QStringLiteral("Vestimentaire"),
         {QStringLiteral("Veston cravate"), QStringLiteral("Cravate"), QStringLiteral("Propre"),
          QStringLiteral("Aucun code")}},
    }};
    return rules;
}

// The position is the role number in ChooseLeader, and the first three places of a vote fill these
// fields in the same order.
const std::array<QString, 3>& LeaderFields()
{
    static const std::array<QString, 3> fields{QStringLiteral("Capitaine"), QStringLiteral("Assist1"),
                                               QStringLiteral("Assist2")};
    return fields;
}

ResponsibilitiesView LoadResponsibilities(const QString& club)
{
    ResponsibilitiesView view;
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By Nom"), {club});
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    Recordset& players = Run.MainRecordset;
    const int count = players.RecordCount();
    if (count > 0)
        players.MoveFirst();
    for (int i = 0; i < count; ++i, players.MoveNext())
        view.skaters << players["Nom"].toString();

    // Does not create a row: a club without one is shown with three "Aucun" and nothing is
    // written.
    view.hasRow = ClubRow(club, false);
    if (!view.hasRow) {
        view.leaders.fill(kNoLeader);
        return view;
    }
    for (size_t i = 0; i < 5; ++i)
        view.rules[i] = Run.MainRecordset[TeamRules()[i].field].toString();
    // Copied out before the checks below, because each check replaces the club's row on the main
    // slot.
    std::array<QString, 3> stored;
    for (size_t i = 0; i < 3; ++i)
        stored[i] = Run.MainRecordset[LeaderFields()[i]].toString();

    for (size_t i = 0; i < 3; ++i) {
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Nom = ?"), {club, stored[i]});
        // A stored "Aucun" normally matches no skater and so simply stays "Aucun".
        view.leaders[i] = Run.MainRecordset.RecordCount() > 0 ? stored[i] : kNoLeader;
    }
    LeagueTransaction tx;
    // Brings the club's row back after the three lookups, ready for the edit.
    ClubRow(club, false);
    Run.MainRecordset.Edit();
    for (size_t i = 0; i < 3; ++i)
        Run.MainRecordset.Set(LeaderFields()[i], view.leaders[i]);
    Run.MainRecordset.Update();
    tx.Commit();
    return view;
}

void WriteTeamRule(const QString& club, int rule, const QString& value)
{
    LeagueTransaction tx;
    ClubRow(club, true);
    // at() throws for a rule number outside 0 to 4, and the commit is then not reached.
    WriteField(TeamRules().at(size_t(rule)).field, value);
    tx.Commit();
}

QString ChooseLeader(const QString& club, int role, const QString& name)
{
    LeagueTransaction tx;
    ClubRow(club, true);
    QString written = name;
    // Compares with the two other roles only, so choosing the present holder again keeps him. If
    // Assist1 holds the name and role 0 is asked for it, role 0 becomes "Aucun" and Assist1 is
    // unchanged.
    for (size_t other = 0; other < 3; ++other)
        if (int(other) != role && Run.MainRecordset[LeaderFields()[other]].toString() == name)
            written = kNoLeader;
    WriteField(LeaderFields().at(size_t(role)), written);
    tx.Commit();
    return written;
}

// Each test relies on the ones before it: 20 falls in the first band, 21 to 40 in the second, and
// anything from 81 up in the last. Only the second and third bands exchange places.
VoteBand VoteBandForRoll(int roll)
{
    if (roll < 21)
        return {{10, 6, 3, 2, 1, 1}, 0, 0};
    if (roll < 41)
        return {{8, 7, 5, 1, 1, 1}, 1, 2};
    if (roll < 61)
        return {{6, 5, 4, 3, 3, 2}, 3, 4};
    if (roll < 81)
        return {{12, 5, 3, 2, 2, 1}, 0, 0};
    return {{14, 4, 2, 1, 1, 1}, 0, 0};
}

VoteResult RunLockerRoomVote(const QString& club, int roll)
{
    const auto names = VoteCandidates(club);
    if (!names)
        return {};
    return ApplyVote(club, *names, roll);
}

VoteResult RunLockerRoomVote(const QString& club)
{
    const auto names = VoteCandidates(club);
    if (!names)
        return {};
    // The roll is drawn after the candidate check, so a club with too few candidates uses up no
    // random number.
    return ApplyVote(club, *names, PercentRoll());
}

// Meant for a result with ok set; otherwise the six names are empty and the votes are 0.
QString VoteResultMessage(const VoteResult& result)
{
    QString text = QStringLiteral("Résultat du vote : \r\n");
    for (size_t i = 0; i < 6; ++i)
        text += QStringLiteral("\r\n") + QString::number(i + 1) + QStringLiteral(". ") + result.names[i]
                + QStringLiteral(" : ") + QString::number(result.votes[i]);
    return text;
}
