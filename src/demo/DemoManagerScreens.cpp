#include "demo/DemoManagerScreens.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "engine/InjuryRecovery.h"
#include "season/Bracket.h"
#include "team/FarmMoves.h"
#include "team/InjuryReturn.h"
#include "team/LineModel.h"
#include "upkeep/RosterMinimums.h"
#include "upkeep/WaiverDecision.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// One skater of the club as the manager weighs him.
struct DemoManaged {
    QString nom, position;
    int overall = 0, place = 0;
    bool injured = false, ballot = false;

    bool plays() const { return !injured && !ballot && place >= 1 && IsDressedLine(place); }
    bool available() const { return !injured && !ballot; }
    // The weakest first, the deepest of equals first.
    bool weakerThan(const DemoManaged& o) const
    {
        return std::tuple(overall, -place, nom) < std::tuple(o.overall, -o.place, o.nom);
    }
};

using DemoManagedClub = std::map<QString, DemoManaged>;

DemoManagedClub demoManagedClub(const QString& club)
{
    DemoManagedClub out;
    for (Recordset rs = LeagueConnection()->Query(
             QStringLiteral("SELECT Nom, Position, Overall, LineNormal, Injury, Ballot FROM tblJoueurs "
                            "WHERE Equipe = ?"),
             {club});
         !rs.IsEOF(); rs.MoveNext()) {
        DemoManaged s;
        s.nom = rs["Nom"].toString();
        s.position = rs["Position"].toString();
        s.overall = rs["Overall"].toInt();
        s.place = rs["LineNormal"].toInt();
        s.injured = rs["Injury"].toBool();
        s.ballot = rs["Ballot"].toBool();
        out[s.nom] = s;
    }
    return out;
}

// The places of a position on the lines: four centres, left and right wings, six defencemen.
int demoManagedPlaces(const QString& position) { return position == QLatin1String("D") ? 6 : 4; }

// The position whose role a line place is (1 C, 2 LW, 3 RW, 4 and 5 D, and so on each line);
// empty for the extras and the farm.
QString demoManagedPlacePosition(int place)
{
    if (place < 1 || place > LastLinePlace)
        return {};
    static const char* const roles[] = {"C", "LW", "RW", "D", "D"};
    return QLatin1String(roles[(place - 1) % 5]);
}

// The healthy men of each position among those who play.
std::map<QString, int> demoManagedCounts(const std::vector<const DemoManaged*>& playing)
{
    std::map<QString, int> counts;
    for (const DemoManaged* s : playing)
        ++counts[s->position];
    return counts;
}

bool demoManagedSpare(const std::map<QString, int>& counts, const QString& position)
{
    const auto it = counts.find(position);
    return it != counts.end() && it->second > demoManagedPlaces(position);
}

// The weakest man of his position among `playing`.
bool demoManagedWeakestOfHisPosition(const DemoManaged& s, const std::vector<const DemoManaged*>& playing)
{
    for (const DemoManaged* o : playing)
        if (o != &s && o->position == s.position && o->weakerThan(s))
            return false;
    return true;
}

void demoManagedSortWeakestFirst(std::vector<const DemoManaged*>& men)
{
    std::sort(men.begin(), men.end(), [](const DemoManaged* a, const DemoManaged* b) { return a->weakerThan(*b); });
}

// The manager's weighing of the waivers, on the club as it stands. A club may claim the veteran:
// he is then lost, but he is a weak man the farm would have kept, and the man he blocked plays.
bool demoManagedPutsOnWaivers(const DemoManaged& veteran, int better, const DemoManagedClub& club)
{
    // The league's last waivers pass of the season runs in its last turn, before the manager's: a
    // veteran put on them from then on would sit out the playoffs, neither dressed nor on the farm,
    // unclaimed.
    if (better <= veteran.overall || Run.CurrentRound >= kFirstPlayoffRound - 1)
        return false;
    double sum = 0;
    int playing = 0, samePosition = 0;
    for (const auto& [nom, s] : club) {
        if (s.plays()) {
            sum += s.overall;
            ++playing;
        }
        if (s.available() && s.position == veteran.position)
            ++samePosition;
    }
    if (playing == 0 || veteran.overall >= sum / playing)
        return false;
    return samePosition - 1 >= RosterMinimum(veteran.position);
}

// Whom the manager sends down: the first of `first` (in order) who goes down without waivers,
// else the first of them he puts on waivers to make room for a man of `better` Overall, else the
// first of `then` who goes down without waivers; null when none.
const DemoManaged* demoManagedChoose(const std::vector<const DemoManaged*>& first, const std::vector<const DemoManaged*>& then,
                                     int better, const DemoManagedClub& club,
                                     const std::function<bool(const QString&)>& throughWaivers, bool& waivers)
{
    waivers = false;
    for (const DemoManaged* s : first)
        if (!throughWaivers(s->nom))
            return s;
    for (const DemoManaged* s : first)
        if (demoManagedPutsOnWaivers(*s, better, club)) {
            waivers = true;
            return s;
        }
    for (const DemoManaged* s : then)
        if (!throughWaivers(s->nom))
            return s;
    return nullptr;
}

// A call-up the manager makes: who comes up, who goes down, and whether through waivers.
struct DemoCallUp {
    QString up, down;
    bool waivers = false;
};

}  // namespace

bool DemoManagerPutsOnWaivers(const QString& veteran, int better)
{
    const DemoManagedClub club = demoManagedClub(Run.UserTeam);
    const auto it = club.find(veteran);
    return it != club.end() && demoManagedPutsOnWaivers(it->second, better, club);
}

void DecideDemoInjuryReturn()
{
    const QString returning = Run.PlayerName;
    const QString clubKey = Run.UserTeam;
    auto db = LeagueConnection();
    const DemoManagedClub club = demoManagedClub(clubKey);
    const auto self = club.find(returning);
    if (self == club.end())
        return;
    const DemoManaged& back = self->second;
    const int place = back.place;

    // Nobody took his place while he was out (he was hurt in the last games): he plays there again.
    if (place >= 1 && IsDressedLine(place)
        && db->Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND Nom <> ? "
                                     "AND LineNormal = ?"),
                      {clubKey, returning, place})
                   .toInt()
               == 0)
        return;

    // The list the screen shows holds the hurt, who keep their places, and men with no place yet:
    // the manager looks at the healthy skaters who play.
    std::vector<const DemoManaged*> playing;
    for (const QString& line : ReturnChoiceLines(clubKey, true)) {
        const auto it = club.find(DialogLinePlayer(line));
        if (it != club.end() && it->first != returning && it->second.plays())
            playing.push_back(&it->second);
    }
    demoManagedSortWeakestFirst(playing);
    const std::map<QString, int> counts = demoManagedCounts(playing);
    const bool needed = counts.count(back.position) == 0 || counts.at(back.position) < demoManagedPlaces(back.position);

    // The men he may replace, in the manager's order: a man out of his position on a place of
    // his; while his position is short, the weakest of a position with men to spare; the weakest
    // of his own position, when weaker; the weakest of a position with men to spare, when weaker.
    // Failing those, any weaker man of his position who goes down without waivers: the club is
    // the stronger for it.
    std::vector<const DemoManaged*> first, then;
    auto add = [&first](const DemoManaged* s) {
        if (std::find(first.begin(), first.end(), s) == first.end())
            first.push_back(s);
    };
    for (const DemoManaged* s : playing)
        if (s->position != back.position && demoManagedPlacePosition(s->place) == back.position)
            add(s);
    if (needed)
        for (const DemoManaged* s : playing)
            if (demoManagedSpare(counts, s->position) && demoManagedWeakestOfHisPosition(*s, playing))
                add(s);
    // Of any position only when none of his plays.
    const bool anyOfHis = counts.count(back.position) > 0;
    for (const DemoManaged* s : playing)
        if (s->overall < back.overall && (s->position == back.position || !anyOfHis) && demoManagedWeakestOfHisPosition(*s, playing))
            add(s);
    for (const DemoManaged* s : playing)
        if (s->overall < back.overall && s->position != back.position && demoManagedSpare(counts, s->position)
            && demoManagedWeakestOfHisPosition(*s, playing))
            add(s);
    for (const DemoManaged* s : playing)
        if (s->overall < back.overall && (s->position == back.position || !anyOfHis)
            && std::find(first.begin(), first.end(), s) == first.end())
            then.push_back(s);
    bool waivers = false;
    if (const DemoManaged* down = demoManagedChoose(first, then, back.overall, club,
                                                    [](const QString& nom) { return ReturnNeedsWaivers(nom, true); }, waivers)) {
        // "Remplacer ce joueur", and yes to the waivers question when it comes.
        ReturnInPlaceOf(returning, down->nom, clubKey, true, waivers);
        return;
    }
    // "Aux mineures": nobody he should replace goes down as the manager would have him go.
    SendReturningDown(returning, clubKey, true);
}

int ManageDemoFarm()
{
    const QString clubKey = Run.UserTeam;
    std::set<std::pair<QString, QString>> refused;
    int made = 0;
    // Each call-up either fills a position's places or dresses a stronger man; a few dozen at most.
    for (int round = 0; round < 40; ++round) {
        const DemoManagedClub club = demoManagedClub(clubKey);
        // The farm screen's call-up list, and the dialog's list of the club's skaters.
        std::vector<const DemoManaged*> farm, playing;
        for (const QString& line : CallUpOrderLines(clubKey, PlayerKind::Skater)) {
            const auto it = club.find(DialogLinePlayer(line));
            if (it != club.end())
                farm.push_back(&it->second);
        }
        for (const QString& line : ClubPlayerLines(clubKey, PlayerKind::Skater)) {
            const auto it = club.find(DialogLinePlayer(line));
            if (it != club.end() && it->second.plays())
                playing.push_back(&it->second);
        }
        std::stable_sort(farm.begin(), farm.end(), [](const DemoManaged* a, const DemoManaged* b) { return a->overall > b->overall; });
        demoManagedSortWeakestFirst(playing);
        const std::map<QString, int> counts = demoManagedCounts(playing);
        auto throughWaivers = [](const QString& nom) { return CallUpGoesThroughWaivers(PlayerKind::Skater, nom); };
        auto notRefused = [&](const DemoManaged* up, std::vector<const DemoManaged*> men) {
            men.erase(std::remove_if(men.begin(), men.end(),
                                     [&](const DemoManaged* s) { return refused.count({up->nom, s->nom}) > 0; }),
                      men.end());
            return men;
        };

        std::optional<DemoCallUp> move;
        // A position short of men among those who play, with a man of it on the farm: the best of
        // them for the weakest of a position with men to spare, else any man to spare.
        for (const DemoManaged* up : farm) {
            const auto count = counts.find(up->position);
            if (move || (count != counts.end() && count->second >= demoManagedPlaces(up->position)))
                continue;
            std::vector<const DemoManaged*> weakest, spare;
            for (const DemoManaged* s : playing)
                if (demoManagedSpare(counts, s->position))
                    (demoManagedWeakestOfHisPosition(*s, playing) ? weakest : spare).push_back(s);
            bool waivers = false;
            if (const DemoManaged* down = demoManagedChoose(notRefused(up, weakest), notRefused(up, spare), up->overall, club,
                                                            throughWaivers, waivers))
                move = DemoCallUp{up->nom, down->nom, waivers};
        }
        // A farm man stronger than the weakest man of his position who plays, the best first: for
        // that man, or the weakest of a position with men to spare when he is weaker; failing
        // those, for another weaker man of his position who goes down without waivers.
        for (const DemoManaged* up : farm) {
            if (move)
                break;
            std::vector<const DemoManaged*> weakest, others;
            bool stronger = false;
            for (const DemoManaged* s : playing) {
                if (s->overall >= up->overall)
                    continue;
                const bool his = s->position == up->position;
                stronger = stronger || his;
                if (demoManagedWeakestOfHisPosition(*s, playing) && (his || demoManagedSpare(counts, s->position)))
                    weakest.push_back(s);
                else if (his)
                    others.push_back(s);
            }
            if (!stronger)
                continue;
            bool waivers = false;
            if (const DemoManaged* down = demoManagedChoose(notRefused(up, weakest), notRefused(up, others), up->overall, club,
                                                            throughWaivers, waivers))
                move = DemoCallUp{up->nom, down->nom, waivers};
        }
        if (!move)
            break;
        // "Monter le joueur", the man sent down picked in the dialog, and the manager's answer
        // to the waivers question.
        const CallUpResult result =
            CallUpWith(clubKey, PlayerKind::Skater, move->up, move->down, [&] { return move->waivers; });
        if (result == CallUpResult::Done)
            ++made;
        else
            refused.insert({move->up, move->down});
    }
    return made;
}

DemoManagerScreens::DemoManagerScreens()
    : m_returnInjury(SetReturnInjuryHook(DecideDemoInjuryReturn)), m_waiverFax(SetWaiverFaxHook([] {}))
{
}

DemoManagerScreens::~DemoManagerScreens()
{
    SetReturnInjuryHook(std::move(m_returnInjury));
    SetWaiverFaxHook(std::move(m_waiverFax));
}
