#include "demo/DemoKit.h"
#include "demo/DemoGamePlay.h"

namespace demo {

std::vector<int> Maker::periodsOf(int round) const
{
    // Camp games count for nothing in the season: while the camp lasts, they are the month's and
    // the week's figures the camp stories read, and the season's opening turn clears them.
    if (round < kFirstRegularRound)
        return {pMonth, pWeek};
    return {pCur, pMonth, pWeek, pCar};
}

// One week of the season: its games in calendar order, then its charges.
void Maker::playWeek(int week)
{
    for (Game& g : m_games) {
        if (g.round != week)
            continue;
        g.done = true;
        playGame(g);
        // The farm clubs play as many games as their big clubs, on the same days.
        if (!g.camp && g.round >= kFirstRegularRound) {
            playFarmGame(g.home);
            playFarmGame(g.away);
        }
    }
    weekExpenses(week);
}

// One game of a club's farm club: each healthy skater on the farm plays it; one of its healthy
// goalies, the first in the farm order six games in ten, the second three, the third one, has
// its decision. Its k-th game is won when the club's share of wins over k + 1 games rounds to
// one more than over k, so that its wins are those of its record.
void Maker::playFarmGame(const QString& key)
{
    const int k = m_farmPlayed[key]++;
    for (Player* p : m_skatersOf[key])
        if (!p->injury && p->lineNormal >= 23)
            ++p->farmGames;
    std::vector<Player*> goalies;
    for (Player* g : m_goaliesOf[key])
        if (!g->injury && g->benchPos >= 3)
            goalies.push_back(g);
    if (goalies.empty())
        return;
    std::stable_sort(goalies.begin(), goalies.end(), [](const Player* a, const Player* b) {
        return a->benchPos != b->benchPos ? a->benchPos < b->benchPos : a->nom < b->nom;
    });
    const int slot = k % 10;
    size_t which = slot < 6 ? 0 : slot < 9 ? 1 : 2;
    if (which >= goalies.size())
        which = 0;
    if (m_farmRates.empty())
        m_farmRates = farmWinRates();
    const double rate = m_farmRates.at(key);
    Player* g = goalies[which];
    ++g->farmGames;
    if (RoundEven((k + 1) * rate) > RoundEven(k * rate))
        ++g->farmWins;
}

void Maker::playGame(Game& g)
{
    // Each game draws from its own stream: its result is the same whatever week the league is
    // made for.
    Dice dice((m_o.seed * 2654435761u) ^ (kGameStream + quint32(g.noAuto) * 40503u));
    DemoGamePlay game(g, dice, periodsOf(g.round), m_touched);
    game.drawScore((club(g.home).strength - club(g.away).strength) / 10.0);
    game.dress(0, m_skatersOf[g.home], m_goaliesOf[g.home]);
    game.dress(1, m_skatersOf[g.away], m_goaliesOf[g.away]);
    game.drawPowerPlaysAndShots();
    game.playGoals();
    game.playShotsPenaltiesAndHits();
    game.playFight();
    game.creditGoalies();
    if (g.shootout) {
        Dice shootout((m_o.seed * 2654435761u) ^ (kShootoutStream + quint32(g.noAuto) * 40503u));
        game.creditShootoutGoal(shootout);
    }
    game.giveStars();
    // A camp game counts for no standings, brings no gate and hurts nobody.
    if (g.camp)
        return;
    game.hurtMen();
    homeGameMoney(club(g.home), dice);
    game.recordStandings(m_results, m_matchup, m_lines);
}

// Last season's and career figures: made up from each player's level, since no game of those
// seasons is in the file. With `minors`, the minor-league figures of this season instead, which
// follow the number of games played so far.
void Maker::pastStatistics(bool minors)
{
    int teamGames = 0;
    for (const Game& g : m_games)
        if (g.done && !g.camp && (g.home == m_clubs.front().key || g.away == m_clubs.front().key))
            ++teamGames;
    // The minors draw from a stream of their own: the same players whatever week it is.
    Dice minorDice(m_o.seed ^ 0x313Eu);
    Dice& dice = minors ? minorDice : m_dice;
    if (minors)
        farmGoalieStatistics(minorDice);
    for (Player& p : m_players) {
        const bool prospect = p.equipe.startsWith(QLatin1String("Prospect"));
        auto& last = p.stats[pLast];
        auto& car = p.stats[pCar];
        auto& min = p.stats[pMin];
        if (p.goalie) {
            auto season = [&](std::array<double, 15>& st, int games, double level) {
                st[gMatch] = games;
                st[gMinutes] = games * 60;
                st[gV] = RoundEven(games * (0.35 + level * 0.2));
                st[gDF] = RoundEven(games * 0.06);
                st[gDP] = RoundEven(games * 0.06);
                st[gD] = games - st[gV] - st[gDF] - st[gDP];
                st[gTirs] = games * dice.between(26, 32);
                st[gBC] = RoundEven(st[gTirs] * (0.115 - level * 0.03));
                st[gBCF] = st[gBC];
                st[gBL] = RoundEven(games * 0.05 * level);
                st[gStar] = RoundEven(games * 0.4 * level);
            };
            const double level = std::max(0.0, (p.overall - 50) / 40.0);
            if (minors) {
                // A farm club's goalies have the games they played there (above); a prospect
                // plays elsewhere.
                if (!p.gone && prospect) {
                    season(min, std::max(0, RoundEven(teamGames * 0.8)), level + 0.2);
                    min[gV] = std::round(min[gV]), min[gBC] = std::round(min[gBC]);
                }
                continue;
            }
            if (p.experience > 0 && !prospect)
                season(last, p.benchPos == 1 ? dice.between(45, 68) : dice.between(8, 30), level);
            for (int i = 0; i < 11; ++i)
                car[size_t(i)] = last[size_t(i)] * std::max(1, p.experience) * (0.6 + 0.3 * dice.uniform())
                                 + p.stats[pCur][size_t(i)];
            for (auto* st : {&last, &car}) {
                auto& s = *st;
                s[gV] = std::round(s[gV]), s[gBC] = std::round(s[gBC]);
            }
            continue;
        }
        const bool d = p.position == QLatin1String("D");
        const double off = (p.attr[TirPoig] + p.attr[LancerFrap] + p.attr[ContRond]) / 3.0;
        const double gpg = std::max(0.02, (0.05 + (off - 8) / 12 * 0.4) * (d ? 0.35 : 1.0));
        auto season = [&](std::array<double, 15>& st, int games) {
            st[sMatch] = games;
            st[sButs] = RoundEven(games * gpg * (0.8 + 0.4 * dice.uniform()));
            st[sPasses] = RoundEven(games * gpg * (d ? 2.6 : 1.5) * (0.8 + 0.4 * dice.uniform()));
            st[sPoints] = st[sButs] + st[sPasses];
            st[sPlusMinus] = RoundEven(dice.normal(0, 8));
            st[sPIM] = RoundEven(games * (0.2 + p.attr[Bagarre] / 20.0));
            st[sShots] = RoundEven(st[sButs] * 9 + games * 0.5);
            st[sBAN] = RoundEven(st[sButs] * 0.25);
            st[sBANA] = RoundEven(st[sPasses] * 0.3);
            st[sBDN] = RoundEven(st[sButs] * 0.03);
            st[sBG] = RoundEven(st[sButs] * 0.15);
            st[sBE] = RoundEven(st[sButs] * 0.17);
            // A shoot-out decides about one game in twelve: one or two of a scorer's goals a season.
            st[sBF] = RoundEven(st[sButs] * 0.025);
            st[sStar] = RoundEven(st[sPoints] * 0.5);
        };
        if (minors) {
            // A prospect plays elsewhere; anyone else, the games of the farm clubs he was on.
            if (!p.gone && prospect)
                season(min, RoundEven(teamGames * (0.6 + 0.4 * dice.uniform())));
            else if (p.farmGames > 0)
                season(min, p.farmGames);
            else
                min.fill(0);
            continue;
        }
        if (p.experience > 0 && !prospect && p.equipe != QLatin1String("FA"))
            season(last, p.lineNormal < 23 ? dice.between(55, 82) : dice.between(0, 25));
        else if (p.experience > 0 && p.equipe == QLatin1String("FA"))
            season(last, dice.between(10, 60));
        for (int i = 0; i < kSkStats; ++i)
            car[size_t(i)] = std::round(last[size_t(i)] * std::max(1, p.experience) * (0.6 + 0.3 * dice.uniform()))
                             + p.stats[pCur][size_t(i)];
        car[sPoints] = car[sButs] + car[sPasses];
    }
}

// The farm games a goalie played: one decision a game, the wins his farm club's, and a game
// lasts sixty minutes, sixty-five when it goes to overtime.
void Maker::farmGoalieStatistics(Dice& dice)
{
    for (Player& p : m_players) {
        if (!p.goalie || p.equipe.startsWith(QLatin1String("Prospect")))
            continue;
        auto& st = p.stats[pMin];
        st.fill(0);
        if (p.farmGames == 0)
            continue;
        const int g = p.farmGames, v = std::min(p.farmWins, g);
        const double level = std::max(0.0, (p.overall - 50) / 40.0) + 0.2;
        const int lost = g - v;
        const int shootout = std::min(lost, RoundEven(g * 0.06));
        const int overtime = std::min(lost - shootout, RoundEven(g * 0.06));
        const int overtimeWins = std::min(v, RoundEven(g * 0.06));
        st[gMatch] = g;
        st[gV] = v;
        st[gDF] = shootout;
        st[gDP] = overtime;
        st[gD] = lost - shootout - overtime;
        st[gMinutes] = 60 * g + 5 * (shootout + overtime + overtimeWins);
        st[gTirs] = g * dice.between(26, 32);
        st[gBC] = std::round(st[gTirs] * (0.115 - level * 0.03));
        st[gBCF] = st[gBC];
        st[gBL] = std::min(v, RoundEven(g * 0.05 * level));
    }
}

}  // namespace demo
