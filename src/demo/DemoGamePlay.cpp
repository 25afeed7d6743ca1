/*
 * Plays one demo game by drawing the score first and then sharing it out among the men who
 * dressed, so that players' and clubs' figures agree with the result. Side 0 is the home club and
 * side 1 the visitors throughout. The score and both line-ups must exist before the power plays,
 * shots and goals are drawn; the shots, goalies, stars and standings then read what those steps
 * left in the members. The random choices come from seeded dice, so adding, dropping or moving a
 * draw changes everything drawn after it.
 */
#include "demo/DemoGamePlay.h"

#include "demo/DemoInjuries.h"

namespace demo {

namespace {

bool demoGamePlayDefence(const Player* p) { return p->position == QLatin1String("D"); }

// A regular's share of ice time by his place: the first lines play most.
double demoGamePlayIce(int line) { return line <= 5 ? 1.5 : line <= 10 ? 1.2 : line <= 15 ? 0.9 : 0.6; }

}  // namespace

// The game, the dice and the touched set are held by reference and must outlive this object. Each
// figure is added once to every period listed in periods.
DemoGamePlay::DemoGamePlay(Game& game, Dice& dice, std::vector<int> periods, std::set<Player*>& touched)
    : m_g(game), m_dice(dice), m_periods(std::move(periods)), m_touched(touched)
{
}

void DemoGamePlay::add(Player* p, int stat, double v)
{
    m_touched.insert(p);
    for (int per : m_periods)
        p->stats[size_t(per)][size_t(stat)] += v;
}

void DemoGamePlay::drawScore(double strengthDiff)
{
    m_diff = strengthDiff;
    // Strengths differ by up to about ten points; that moves the expected goals by a fifth.
    const double lambda[2] = {2.8 * std::exp(0.2 * m_diff + 0.04), 2.8 * std::exp(-0.2 * m_diff - 0.04)};
    // The 0.04 is the home side's edge: with equal strengths it expects about 2.91 goals against
    // 2.69, and with a difference of 1 about 3.56 against 2.20.
    m_goals[0] = m_dice.poisson(lambda[0]);
    m_goals[1] = m_dice.poisson(lambda[1]);
    m_winner = m_goals[0] > m_goals[1] ? 0 : 1;
    // A tie after regulation is settled here: the stronger side is favoured, at 0.6 for a home
    // side one unit better, and 55 % of such games end in overtime, the others in a shoot-out.
    if (m_goals[0] == m_goals[1]) {
        m_winner = m_dice.chance(0.5 + m_diff * 0.1) ? 0 : 1;
        if (m_dice.chance(0.55))
            m_g.overtime = true;
        else
            m_g.shootout = true;
    }
    // This must come before the scores are set, because it adds the overtime goal to m_goals.
    placeGoals();
    // A shoot-out win adds one to the score but not to m_goals: 3-3 becomes 4-3 on the board while
    // the scorers and goalies still share 3-3. After overtime both read 4-3.
    m_g.scoreHome = m_goals[0] + (m_g.shootout && m_winner == 0 ? 1 : 0);
    m_g.scoreAway = m_goals[1] + (m_g.shootout && m_winner == 1 ? 1 : 0);
    m_score[0] = m_g.scoreHome;
    m_score[1] = m_g.scoreAway;
}

// Goals in time order: regulation minutes, then the overtime winner.
void DemoGamePlay::placeGoals()
{
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < m_goals[s]; ++i)
            m_seq.push_back({m_dice.uniform() * 60.0, s});
    std::sort(m_seq.begin(), m_seq.end(), [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
    // The overtime goal falls at minute 60 or later, so appending it after the sort keeps the
    // sequence in time order.
    if (m_g.overtime) {
        m_seq.push_back({60.0 + m_dice.uniform() * 5.0, m_winner});
        ++m_goals[m_winner];
    }
}

void DemoGamePlay::dress(int side, const std::vector<Player*>& skaters, const std::vector<Player*>& goalies)
{
    dressSkaters(side, skaters);
    std::vector<Player*> healthy;
    for (Player* gk : goalies)
        if (!gk->injury)
            healthy.push_back(gk);
    // When every goalie is hurt the full list is used again, so a club needs at least one goalie.
    if (healthy.empty())
        healthy = goalies;
    // The first healthy goalie starts 72 % of the time and the second otherwise; with a single
    // choice no dice are drawn.
    m_goalie[side] = healthy.size() > 1 && !m_dice.chance(0.72) ? healthy[1] : healthy[0];
    // Games played are credited only once the line-up is settled, so a regular who lost his place
    // to an extra gets none.
    for (const Dressed& d : m_side[side])
        add(d.p, sMatch, 1);
}

// The skaters who dress: the 18 regulars, with the odd extra taking a regular's place.
void DemoGamePlay::dressSkaters(int side, const std::vector<Player*>& skaters)
{
    std::vector<Player*> regulars, extras;
    for (Player* p : skaters) {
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
        // A promoted extra keeps his own line number, above 18, and so gets the smallest share of
        // ice time, 0.6.
        regulars.push_back(extras.front());
        extras.erase(extras.begin());
    }
    std::vector<Dressed>& dressed = m_side[side];
    for (Player* p : regulars)
        dressed.push_back({p, demoGamePlayIce(p->lineNormal)});
    for (Player* e : extras) {
        if (!m_dice.chance(0.25))
            continue;
        const bool def = demoGamePlayDefence(e);
        std::vector<int> same;
        for (size_t i = 0; i < dressed.size(); ++i)
            if (demoGamePlayDefence(dressed[i].p) == def && dressed[i].p->lineNormal <= 18)
                same.push_back(int(i));
        dressed[size_t(m_dice.pick(same))].p = e;
    }
}

void DemoGamePlay::drawPowerPlaysAndShots()
{
    for (int s = 0; s < 2; ++s) {
        m_ppAtt[s] = std::max(1, m_dice.poisson(3.6));
        // The floor of 12 shots above the goals keeps the remainder handed out later positive.
        // With a difference of 1 the averages are 32 and 28.
        m_shots[s] = std::max(m_goals[s] + 12, RoundEven(m_dice.normal(30 + 2 * (s == 0 ? m_diff : -m_diff), 5)));
    }
}

void DemoGamePlay::playGoals()
{
    for (const Goal& goal : m_seq)
        playGoal(goal);
}

// A goal: what it was, who scored it and who set it up, the game-winner or the tying goal, and
// who was on the ice.
void DemoGamePlay::playGoal(const Goal& goal)
{
    const int s = goal.side, o = 1 - s;
    const Kind kind = drawKind(s);
    Player* scorer = creditScorer(s);
    // The scorer has to stay first in onIce: creditAssists recognises him by that place and gives
    // him no weight.
    std::vector<Player*> onIce{scorer};
    creditAssists(s, kind, onIce);
    if (kind == Kind::PowerPlay)
        add(scorer, sBAN, 1);
    if (kind == Kind::ShortHanded)
        add(scorer, sBDN, 1);
    // m_lead counts each side's goals so far, this one included, so equal counts mean that this
    // goal tied the game.
    ++m_lead[s];
    if (m_lead[s] == m_lead[o])
        add(scorer, sBE, 1);  // the tying goal
    // The winning goal is the one that takes the winner past the loser's final total: in a 4-2
    // game, the winner's third. A shoot-out game has none.
    if (!m_gwgDone && s == m_winner && m_lead[s] == m_score[1 - m_winner] + 1 && !m_g.shootout) {
        add(scorer, sBG, 1);
        m_gwgDone = true;
    }
    // A late goal into an empty net is an ordinary goal; whether it was is still drawn, so that
    // the later draws of a seed's games stay where they are.
    if (s == m_winner && goal.minute > 57 && m_lead[s] - m_lead[o] >= 2)
        m_dice.chance(0.4);
    // Power-play goals bring no plus or minus; even-strength and short-handed goals do.
    if (kind != Kind::PowerPlay)
        creditPlusMinus(s, onIce);
}

DemoGamePlay::Kind DemoGamePlay::drawKind(int side)
{
    // A side never scores more power-play goals than it had power plays. Once they are used up,
    // the first draw is skipped and only the 3 % short-handed chance remains.
    if (m_ppGoals[side] < m_ppAtt[side] && m_dice.chance(0.22)) {
        ++m_ppGoals[side];
        return Kind::PowerPlay;
    }
    return m_dice.chance(0.03) ? Kind::ShortHanded : Kind::Even;
}

Player* DemoGamePlay::creditScorer(int side)
{
    std::vector<double> w;
    for (const Dressed& d : m_side[side]) {
        const Player* p = d.p;
        const double off = p->attr[TirPoig] + p->attr[LancerFrap] + p->attr[ContRond];
        // Squaring favours the best shooters: a total of 45 weighs 2.25 times a total of 30 at
        // equal ice time. The weights run parallel to m_side[side], since the index drawn is used
        // on it.
        w.push_back(off * off * d.ice * (demoGamePlayDefence(p) ? 0.3 : 1.0));
    }
    Player* scorer = m_side[side][size_t(m_dice.weighted(w))].p;
    add(scorer, sButs, 1);
    // The goal counts as a shot here, which is why playShotsPenaltiesAndHits shares out only the
    // shots beyond the goals.
    add(scorer, sShots, 1);
    add(scorer, sPoints, 1);
    m_rating[scorer] += 3;
    return scorer;
}

void DemoGamePlay::creditAssists(int side, Kind kind, std::vector<Player*>& onIce)
{
    // The index drawn is the number of assists: none 15 %, one 30 %, two 55 %.
    const int assists = m_dice.weighted({15, 30, 55});
    std::vector<double> aw;
    for (const Dressed& d : m_side[side]) {
        const double pass = d.p->attr[QualPass] + d.p->attr[ContRond];
        aw.push_back(d.p == onIce.front() ? 0 : pass * pass * d.ice * (demoGamePlayDefence(d.p) ? 0.8 : 1.0));
    }
    for (int a = 0; a < assists; ++a) {
        const int i = m_dice.weighted(aw);
        // Clearing the weight keeps one man from getting both assists on a goal.
        aw[size_t(i)] = 0;
        Player* p = m_side[side][size_t(i)].p;
        add(p, sPasses, 1);
        add(p, sPoints, 1);
        m_rating[p] += 2;
        if (kind == Kind::PowerPlay)
            add(p, sBANA, 1);
        if (kind == Kind::ShortHanded)
            add(p, sBDNA, 1);
        onIce.push_back(p);
    }
}

// Five on the ice each way; the line's ice time decides who else was out.
void DemoGamePlay::creditPlusMinus(int side, std::vector<Player*>& onIce)
{
    std::vector<double> fw, ow;
    for (const Dressed& d : m_side[side])
        fw.push_back(std::find(onIce.begin(), onIce.end(), d.p) == onIce.end() ? d.ice : 0);
    // Scorer and assistants make three at most, and the rest are drawn by ice time from those not
    // yet out, so a side needs at least five dressed skaters.
    while (onIce.size() < 5) {
        const int i = m_dice.weighted(fw);
        fw[size_t(i)] = 0;
        onIce.push_back(m_side[side][size_t(i)].p);
    }
    for (Player* p : onIce)
        add(p, sPlusMinus, 1);
    const int other = 1 - side;
    for (const Dressed& d : m_side[other])
        ow.push_back(d.ice);
    // The side scored on has no one named by the goal, so all five are drawn by ice time, each man
    // at most once.
    for (int k = 0; k < 5; ++k) {
        const int i = m_dice.weighted(ow);
        ow[size_t(i)] = 0;
        add(m_side[other][size_t(i)].p, sPlusMinus, -1);
    }
}

// Shots not turned into goals, penalties and hits.
void DemoGamePlay::playShotsPenaltiesAndHits()
{
    for (int s = 0; s < 2; ++s) {
        int left = m_shots[s] - m_goals[s];
        std::vector<double> sw, pw, hw;
        for (const Dressed& d : m_side[s]) {
            const double t = d.p->attr[TirPoig] + d.p->attr[LancerFrap];
            sw.push_back(t * t * d.ice * (demoGamePlayDefence(d.p) ? 0.6 : 1.0));
            // The added 2 keeps even a man with no Robust or Bagarre able to take a penalty.
            pw.push_back(std::pow(d.p->attr[Robust] + d.p->attr[Bagarre] + 2.0, 1.5));
            hw.push_back(double(d.p->attr[Robust] * d.p->attr[Robust]) * d.ice);
        }
        for (; left > 0; --left)
            add(m_side[s][size_t(m_dice.weighted(sw))].p, sShots, 1);
        // Each power play of the other side is one two-minute penalty here, so penalties and power
        // plays agree.
        for (int k = 0; k < m_ppAtt[1 - s]; ++k)
            add(m_side[s][size_t(m_dice.weighted(pw))].p, sPIM, 2);
        // In a camp game the hits are still drawn but add nothing, which leaves later draws
        // unchanged.
        for (int k = m_dice.poisson(21); k > 0; --k)
            m_side[s][size_t(m_dice.weighted(hw))].p->hits += m_g.camp ? 0 : 1;
    }
}

// Now and then two men fight: five minutes each, and in the season a fight on their records.
void DemoGamePlay::playFight()
{
    if (!m_dice.chance(0.15))
        return;
    Player* f[2];
    for (int s = 0; s < 2; ++s) {
        std::vector<double> bw;
        for (const Dressed& d : m_side[s])
            bw.push_back(double(d.p->attr[Bagarre] * d.p->attr[Bagarre]));
        f[s] = m_side[s][size_t(m_dice.weighted(bw))].p;
    }
    // Evenly matched men win 45 % each and tie 10 %. Five points more Bagarre shift both limits by
    // 0.25, making it 70 % to win, 20 % to lose and still 10 % to tie.
    const double edge = (f[0]->attr[Bagarre] - f[1]->attr[Bagarre]) / 20.0;
    const double x = m_dice.uniform();
    const int seconds = m_dice.between(15, 75);
    for (int s = 0; s < 2; ++s)
        add(f[s], sPIM, 5);
    // Camp fights cost penalty minutes but leave no fight record; the draws above are made either
    // way.
    if (m_g.camp)
        return;
    for (int s = 0; s < 2; ++s) {
        f[s]->fights += 1;
        f[s]->fightSeconds += seconds;
    }
    if (x < 0.45 + edge)
        f[0]->fightsWin++, f[1]->fightsLoss++;
    else if (x > 0.55 + edge)
        f[1]->fightsWin++, f[0]->fightsLoss++;
    else
        f[0]->fightsTie++, f[1]->fightsTie++;
}

void DemoGamePlay::creditGoalies()
{
    const int minutes = m_g.overtime || m_g.shootout ? 65 : 60;
    for (int s = 0; s < 2; ++s) {
        Player* gk = m_goalie[s];
        m_touched.insert(gk);
        // Goals against come from m_goals, so a shoot-out's deciding goal is not charged to the
        // goalie.
        const int against = m_goals[1 - s];
        for (int per : m_periods) {
            auto& st = gk->stats[size_t(per)];
            st[gMatch] += 1;
            st[gMinutes] += minutes;
            st[gBC] += against;
            st[gBCF] += against;
            st[gTirs] += m_shots[1 - s];
            if (s == m_winner) {
                st[gV] += 1;
                // Only the winner can get a shutout: after 0-0 and a shoot-out, the losing goalie
                // is given none.
                if (against == 0)
                    st[gBL] += 1;
            } else if (m_g.shootout) {
                st[gDF] += 1;
            } else if (m_g.overtime) {
                st[gDP] += 1;
            } else {
                st[gD] += 1;
            }
        }
        // Adding zero still enters the losing goalie in m_rating, so he too stands in the draw for
        // the stars.
        m_rating[gk] += s == m_winner ? (against == 0 ? 6 : against <= 2 ? 4 : 1) : 0;
    }
}

// The winner's shooter who scores the deciding goal is credited with it, as a shoot-out goal
// only (it adds one to the score, not to anybody's goals); its stream of its own leaves the rest
// of the game what it would be without it.
void DemoGamePlay::creditShootoutGoal(Dice& shootout)
{
    // Nothing here tests that the game went to a shoot-out; the caller must ask for it only then.
    const std::vector<Dressed>& winners = m_side[m_winner];
    std::vector<double> sw;
    bool unit = false;
    // Only men with lineF 1 to 5 shoot, unless none of them is dressed; then every skater may.
    for (const Dressed& d : winners)
        unit = unit || (d.p->lineF >= 1 && d.p->lineF <= 5);
    for (const Dressed& d : winners) {
        const double hands = d.p->attr[TirPoig] + d.p->attr[Revers] + d.p->attr[ContRond] + 1.0;
        const bool shooter = !unit || (d.p->lineF >= 1 && d.p->lineF <= 5);
        sw.push_back(shooter ? hands * hands : 0.0);
    }
    add(winners[size_t(shootout.weighted(sw))].p, sBF, 1);
}

// Three stars: 3, 2 and 1 points.
void DemoGamePlay::giveStars()
{
    // Only goals, assists and goaltending earn a rating, so this has to follow playGoals and
    // creditGoalies. The random part separates men with equal ratings.
    std::vector<std::pair<double, Player*>> stars;
    for (auto& [p, r] : m_rating)
        stars.push_back({r + m_dice.uniform(), p});
    std::sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < std::min<size_t>(3, stars.size()); ++i)
        add(stars[i].second, stars[i].second->goalie ? int(gStar) : int(sStar), 3 - int(i));
}

// Now and then a skater is hurt, out for a few turns.
void DemoGamePlay::hurtMen()
{
    for (int s = 0; s < 2; ++s) {
        std::vector<double> hw;
        // m_side holds skaters only, so goalies are never hurt here; a man already injured gets no
        // weight.
        for (const Dressed& d : m_side[s])
            hw.push_back(d.ice * (d.p->injury ? 0 : 1));
        const std::optional<DemoInjury> injury = DrawDemoInjury(m_dice, hw);
        if (!injury)
            continue;
        Player* hurt = m_side[s][injury->man].p;
        // The flag keeps him out of the line-up the next time dressSkaters runs for his club.
        hurt->injury = true;
        hurt->injuryTime = injury->weeks;
        hurt->injuryType = injury->type;
        m_touched.insert(hurt);
    }
}

void DemoGamePlay::recordStandings(std::map<QString, std::vector<char>>& results,
                                   std::map<std::pair<QString, QString>, std::array<int, 4>>& matchup,
                                   std::map<QString, std::array<TeamLine, 3>>& lines) const
{
    const QString keys[2] = {m_g.home, m_g.away};
    for (int s = 0; s < 2; ++s) {
        const int o = 1 - s;
        results[keys[s]].push_back(s == m_winner ? 'V' : (m_g.overtime || m_g.shootout) ? 'O' : 'D');
        // Each game fills two entries, one from each club's view: wins, losses of whatever kind,
        // goals for and goals against.
        auto& mu = matchup[{keys[s], keys[o]}];
        mu[s == m_winner ? 0 : 1] += 1;
        mu[2] += m_score[s];
        mu[3] += m_score[o];
        // A club has just three period lines, so periods beyond pWeek are left out.
        for (int per : m_periods)
            if (per <= pWeek)
                lineStandings(lines[keys[s]][size_t(per)], s);
    }
}

// One side's game in one period's standings: its result home or away, its goals, power plays
// and shots, and its goals by the part of the game they came in.
void DemoGamePlay::lineStandings(TeamLine& t, int s) const
{
    const int o = 1 - s;
    ++t.match;
    t.bp += m_score[s];
    t.bc += m_score[o];
    const bool home = s == 0;
    if (s == m_winner) {
        ++t.v;
        ++(home ? t.vHome : t.vAway);
    } else if (m_g.shootout) {
        ++t.df;
        ++(home ? t.dfHome : t.dfAway);
    } else if (m_g.overtime) {
        ++t.dp;
        ++(home ? t.dpHome : t.dpAway);
    } else {
        ++t.d;
        ++(home ? t.dHome : t.dAway);
    }
    t.ppg += m_ppGoals[s];
    t.ppga += m_ppGoals[o];
    t.ppgAtt += m_ppAtt[s];
    t.ppaAtt += m_ppAtt[o];
    t.shotsFor += m_shots[s];
    t.shotsAgainst += m_shots[o];
    for (const Goal& goal : m_seq) {
        // The third period is split at minute 50 and overtime has its own part: minute 47 falls in
        // part 2, minute 61 in part 4. A shoot-out goal is not in m_seq, so the parts then add up
        // to one less than the winner's score.
        const int seg = goal.minute < 20 ? 0 : goal.minute < 40 ? 1 : goal.minute < 50 ? 2 : goal.minute < 60 ? 3 : 4;
        if (goal.side == s)
            ++t.bpSeg[size_t(seg)];
        else
            ++t.bcSeg[size_t(seg)];
    }
}

}  // namespace demo
