#include "demo/DemoKit.h"
#include "demo/DemoInjuries.h"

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
    const Club* clubs[2] = {nullptr, nullptr};
    for (const Club& c : m_clubs) {
        if (c.key == g.home)
            clubs[0] = &c;
        if (c.key == g.away)
            clubs[1] = &c;
    }
    // Strengths differ by up to about ten points; that moves the expected goals by a fifth.
    const double diff = (clubs[0]->strength - clubs[1]->strength) / 10.0;
    const double lambda[2] = {2.8 * std::exp(0.2 * diff + 0.04), 2.8 * std::exp(-0.2 * diff - 0.04)};
    int goals[2] = {dice.poisson(lambda[0]), dice.poisson(lambda[1])};
    int winner = goals[0] > goals[1] ? 0 : 1;
    if (goals[0] == goals[1]) {
        winner = dice.chance(0.5 + diff * 0.1) ? 0 : 1;
        if (dice.chance(0.55))
            g.overtime = true;
        else
            g.shootout = true;
    }
    // Goals in time order: regulation minutes, then the overtime winner.
    struct Goal { double minute; int side; };
    std::vector<Goal> seq;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < goals[s]; ++i)
            seq.push_back({dice.uniform() * 60.0, s});
    std::sort(seq.begin(), seq.end(), [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
    if (g.overtime) {
        seq.push_back({60.0 + dice.uniform() * 5.0, winner});
        ++goals[winner];
    }
    g.scoreHome = goals[0] + (g.shootout && winner == 0 ? 1 : 0);
    g.scoreAway = goals[1] + (g.shootout && winner == 1 ? 1 : 0);
    const auto periods = periodsOf(g.round);
    const int loser = 1 - winner;
    const int score[2] = {g.scoreHome, g.scoreAway};

    // The skaters who dress: the 18 regulars, with the odd extra taking a regular's place.
    struct Dressed { Player* p; double ice; };
    std::vector<Dressed> side[2];
    Player* goalie[2] = {nullptr, nullptr};
    for (int s = 0; s < 2; ++s) {
        const QString& key = s == 0 ? g.home : g.away;
        std::vector<Player*> regulars, extras;
        for (Player* p : m_skatersOf[key]) {
            if (p->injury)
                continue;
            if (p->lineNormal >= 1 && p->lineNormal <= 18)
                regulars.push_back(p);
            else if (p->lineNormal >= 19 && p->lineNormal <= 22)
                extras.push_back(p);
        }
        std::sort(regulars.begin(), regulars.end(), [](Player* a, Player* b) { return a->lineNormal < b->lineNormal; });
        std::sort(extras.begin(), extras.end(), [](Player* a, Player* b) { return a->lineNormal < b->lineNormal; });
        // An injured regular's place goes to the first extra.
        while (regulars.size() < 18 && !extras.empty()) {
            regulars.push_back(extras.front());
            extras.erase(extras.begin());
        }
        for (Player* p : regulars)
            side[s].push_back({p, p->lineNormal <= 5 ? 1.5 : p->lineNormal <= 10 ? 1.2 : p->lineNormal <= 15 ? 0.9 : 0.6});
        for (Player* e : extras) {
            if (!dice.chance(0.25))
                continue;
            const bool def = e->position == QLatin1String("D");
            std::vector<int> same;
            for (size_t i = 0; i < side[s].size(); ++i)
                if ((side[s][i].p->position == QLatin1String("D")) == def && side[s][i].p->lineNormal <= 18)
                    same.push_back(int(i));
            side[s][size_t(dice.pick(same))].p = e;
        }
        std::vector<Player*> goalies;
        for (Player* gk : m_goaliesOf[key])
            if (!gk->injury)
                goalies.push_back(gk);
        if (goalies.empty())
            goalies = m_goaliesOf[key];
        goalie[s] = goalies.size() > 1 && !dice.chance(0.72) ? goalies[1] : goalies[0];
    }
    auto add = [&](Player* p, int stat, double v) {
        m_touched.insert(p);
        for (int per : periods)
            p->stats[size_t(per)][size_t(stat)] += v;
    };
    for (int s = 0; s < 2; ++s)
        for (const Dressed& d : side[s])
            add(d.p, sMatch, 1);

    // Special teams and shots.
    int ppAtt[2], ppGoals[2] = {0, 0}, shots[2];
    for (int s = 0; s < 2; ++s) {
        ppAtt[s] = std::max(1, dice.poisson(3.6));
        shots[s] = std::max(goals[s] + 12, RoundEven(dice.normal(30 + 2 * (s == 0 ? diff : -diff), 5)));
    }
    int lead[2] = {0, 0};
    bool gwgDone = false;
    // Ordered by name: the draws that break ties must not follow where the players lie in memory.
    struct ByName {
        bool operator()(const Player* a, const Player* b) const
        {
            return a->nom != b->nom ? a->nom < b->nom : a->goalie < b->goalie;
        }
    };
    std::map<Player*, double, ByName> rating;
    for (const Goal& goal : seq) {
        const int s = goal.side, o = 1 - s;
        QString kind = QStringLiteral("EV");
        if (ppGoals[s] < ppAtt[s] && dice.chance(0.22))
            kind = QStringLiteral("PP");
        else if (dice.chance(0.03))
            kind = QStringLiteral("SH");
        if (kind == QLatin1String("PP"))
            ++ppGoals[s];
        std::vector<double> w;
        for (const Dressed& d : side[s]) {
            const Player* p = d.p;
            const double off = p->attr[TirPoig] + p->attr[LancerFrap] + p->attr[ContRond];
            w.push_back(off * off * d.ice * (p->position == QLatin1String("D") ? 0.3 : 1.0));
        }
        const int scorerIdx = dice.weighted(w);
        Player* scorer = side[s][size_t(scorerIdx)].p;
        add(scorer, sButs, 1);
        add(scorer, sShots, 1);
        add(scorer, sPoints, 1);
        rating[scorer] += 3;
        std::vector<Player*> onIce{scorer};
        const int assists = dice.weighted({15, 30, 55});
        std::vector<double> aw;
        for (const Dressed& d : side[s]) {
            const double pass = d.p->attr[QualPass] + d.p->attr[ContRond];
            aw.push_back(d.p == scorer ? 0 : pass * pass * d.ice * (d.p->position == QLatin1String("D") ? 0.8 : 1.0));
        }
        for (int a = 0; a < assists; ++a) {
            const int i = dice.weighted(aw);
            aw[size_t(i)] = 0;
            Player* p = side[s][size_t(i)].p;
            add(p, sPasses, 1);
            add(p, sPoints, 1);
            rating[p] += 2;
            if (kind == QLatin1String("PP"))
                add(p, sBANA, 1);
            if (kind == QLatin1String("SH"))
                add(p, sBDNA, 1);
            onIce.push_back(p);
        }
        if (kind == QLatin1String("PP"))
            add(scorer, sBAN, 1);
        if (kind == QLatin1String("SH"))
            add(scorer, sBDN, 1);
        ++lead[s];
        if (lead[s] == lead[o])
            add(scorer, sBE, 1);  // the tying goal
        if (!gwgDone && s == winner && lead[s] == score[loser] + 1 && !g.shootout) {
            add(scorer, sBG, 1);
            gwgDone = true;
        }
        // A late goal into an empty net is an ordinary goal; whether it was is still drawn, so
        // that the later draws of a seed's games stay where they are.
        if (s == winner && goal.minute > 57 && lead[s] - lead[o] >= 2)
            dice.chance(0.4);
        if (kind != QLatin1String("PP")) {
            // Five on the ice each way; the line's ice time decides who else was out.
            std::vector<double> fw, ow;
            for (const Dressed& d : side[s])
                fw.push_back(std::find(onIce.begin(), onIce.end(), d.p) == onIce.end() ? d.ice : 0);
            while (onIce.size() < 5) {
                const int i = dice.weighted(fw);
                fw[size_t(i)] = 0;
                onIce.push_back(side[s][size_t(i)].p);
            }
            for (Player* p : onIce)
                add(p, sPlusMinus, 1);
            for (const Dressed& d : side[o])
                ow.push_back(d.ice);
            for (int k = 0; k < 5; ++k) {
                const int i = dice.weighted(ow);
                ow[size_t(i)] = 0;
                add(side[o][size_t(i)].p, sPlusMinus, -1);
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        // Shots not turned into goals, penalties and hits.
        int left = shots[s] - goals[s];
        std::vector<double> sw, pw, hw;
        for (const Dressed& d : side[s]) {
            const double t = d.p->attr[TirPoig] + d.p->attr[LancerFrap];
            sw.push_back(t * t * d.ice * (d.p->position == QLatin1String("D") ? 0.6 : 1.0));
            pw.push_back(std::pow(d.p->attr[Robust] + d.p->attr[Bagarre] + 2.0, 1.5));
            hw.push_back(double(d.p->attr[Robust] * d.p->attr[Robust]) * d.ice);
        }
        for (; left > 0; --left)
            add(side[s][size_t(dice.weighted(sw))].p, sShots, 1);
        for (int k = 0; k < ppAtt[1 - s]; ++k)
            add(side[s][size_t(dice.weighted(pw))].p, sPIM, 2);
        for (int k = dice.poisson(21); k > 0; --k)
            side[s][size_t(dice.weighted(hw))].p->hits += g.camp ? 0 : 1;
    }
    if (dice.chance(0.15)) {
        Player* f[2];
        for (int s = 0; s < 2; ++s) {
            std::vector<double> bw;
            for (const Dressed& d : side[s])
                bw.push_back(double(d.p->attr[Bagarre] * d.p->attr[Bagarre]));
            f[s] = side[s][size_t(dice.weighted(bw))].p;
        }
        const double edge = (f[0]->attr[Bagarre] - f[1]->attr[Bagarre]) / 20.0;
        const double x = dice.uniform();
        const int seconds = dice.between(15, 75);
        for (int s = 0; s < 2; ++s) {
            add(f[s], sPIM, 5);
            if (g.camp)
                continue;
            f[s]->fights += 1;
            f[s]->fightSeconds += seconds;
        }
        if (g.camp) {
        } else if (x < 0.45 + edge)
            f[0]->fightsWin++, f[1]->fightsLoss++;
        else if (x > 0.55 + edge)
            f[1]->fightsWin++, f[0]->fightsLoss++;
        else
            f[0]->fightsTie++, f[1]->fightsTie++;
    }
    // Goalies.
    const int minutes = g.overtime || g.shootout ? 65 : 60;
    for (int s = 0; s < 2; ++s) {
        Player* gk = goalie[s];
        m_touched.insert(gk);
        const int against = goals[1 - s];
        for (int per : periods) {
            auto& st = gk->stats[size_t(per)];
            st[gMatch] += 1;
            st[gMinutes] += minutes;
            st[gBC] += against;
            st[gBCF] += against;
            st[gTirs] += shots[1 - s];
            if (s == winner) {
                st[gV] += 1;
                if (against == 0)
                    st[gBL] += 1;
            } else if (g.shootout) {
                st[gDF] += 1;
            } else if (g.overtime) {
                st[gDP] += 1;
            } else {
                st[gD] += 1;
            }
        }
        rating[gk] += s == winner ? (against == 0 ? 6 : against <= 2 ? 4 : 1) : 0;
    }
    // A shoot-out's deciding goal: the winner's shooter who scores it is credited with it, as a
    // shoot-out goal only (it adds one to the score, not to anybody's goals). It draws from a
    // stream of its own, so the rest of the game is what it would be without it.
    if (g.shootout) {
        Dice shootout((m_o.seed * 2654435761u) ^ (kShootoutStream + quint32(g.noAuto) * 40503u));
        std::vector<double> sw;
        bool unit = false;
        for (const Dressed& d : side[winner])
            unit = unit || (d.p->lineF >= 1 && d.p->lineF <= 5);
        for (const Dressed& d : side[winner]) {
            const double hands = d.p->attr[TirPoig] + d.p->attr[Revers] + d.p->attr[ContRond] + 1.0;
            const bool shooter = !unit || (d.p->lineF >= 1 && d.p->lineF <= 5);
            sw.push_back(shooter ? hands * hands : 0.0);
        }
        add(side[winner][size_t(shootout.weighted(sw))].p, sBF, 1);
    }
    // Three stars: 3, 2 and 1 points.
    std::vector<std::pair<double, Player*>> stars;
    for (auto& [p, r] : rating)
        stars.push_back({r + dice.uniform(), p});
    std::sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < std::min<size_t>(3, stars.size()); ++i)
        add(stars[i].second, stars[i].second->goalie ? int(gStar) : int(sStar), 3 - int(i));

    // Standings and the home club's gate.
    if (g.camp)
        return;
    // Now and then a skater is hurt, out for a few turns.
    for (int s = 0; s < 2; ++s) {
        std::vector<double> hw;
        for (const Dressed& d : side[s])
            hw.push_back(d.ice * (d.p->injury ? 0 : 1));
        const std::optional<DemoInjury> injury = DrawDemoInjury(dice, hw);
        if (!injury)
            continue;
        Player* hurt = side[s][injury->man].p;
        hurt->injury = true;
        hurt->injuryTime = injury->weeks;
        hurt->injuryType = injury->type;
        m_touched.insert(hurt);
    }
    homeGameMoney(club(g.home), dice);
    const QString keys[2] = {g.home, g.away};
    for (int s = 0; s < 2; ++s) {
        const int o = 1 - s;
        char result = s == winner ? 'V' : (g.overtime || g.shootout) ? 'O' : 'D';
        m_results[keys[s]].push_back(result);
        auto& mu = m_matchup[{keys[s], keys[o]}];
        mu[s == winner ? 0 : 1] += 1;
        mu[2] += score[s];
        mu[3] += score[o];
        for (int per : periods) {
            if (per > pWeek)
                continue;
            TeamLine& t = m_lines[keys[s]][size_t(per)];
            ++t.match;
            t.bp += score[s];
            t.bc += score[o];
            const bool home = s == 0;
            if (s == winner) {
                ++t.v;
                ++(home ? t.vHome : t.vAway);
            } else if (g.shootout) {
                ++t.df;
                ++(home ? t.dfHome : t.dfAway);
            } else if (g.overtime) {
                ++t.dp;
                ++(home ? t.dpHome : t.dpAway);
            } else {
                ++t.d;
                ++(home ? t.dHome : t.dAway);
            }
            t.ppg += ppGoals[s];
            t.ppga += ppGoals[o];
            t.ppgAtt += ppAtt[s];
            t.ppaAtt += ppAtt[o];
            t.shotsFor += shots[s];
            t.shotsAgainst += shots[o];
            for (const Goal& goal : seq) {
                const int seg = goal.minute < 20 ? 0 : goal.minute < 40 ? 1 : goal.minute < 50 ? 2 : goal.minute < 60 ? 3 : 4;
                if (goal.side == s)
                    ++t.bpSeg[size_t(seg)];
                else
                    ++t.bcSeg[size_t(seg)];
            }
        }
    }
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
