#pragma once
// One game of the demo's camp or season as the maker's own small simulation plays it, step by
// step in the order the steps draw from the game's stream: the score, the men who dress, the
// goals and what they were, the shots, penalties, hits and the odd fight, the goalies' lines, a
// shoot-out's deciding goal, the three stars, a hurt man now and then, the standings. The steps
// run in the order they are declared, each drawing where the one before left the stream.
#include "demo/DemoKit.h"

namespace demo {

class DemoGamePlay {
public:
    // `dice` is the game's own stream; a figure counts in each of `periods`, and a man whose
    // figures change goes into `touched`.
    DemoGamePlay(Game& game, Dice& dice, std::vector<int> periods, std::set<Player*>& touched);

    // The goals of each side, the winner, and the goals' minutes; `strengthDiff` is the home
    // club's edge in strength, in tens of points.
    void drawScore(double strengthDiff);
    // The men of a side (0 home, 1 away) who play, from its club's skaters and goalies.
    void dress(int side, const std::vector<Player*>& skaters, const std::vector<Player*>& goalies);
    // Each side's power plays and shots.
    void drawPowerPlaysAndShots();
    void playGoals();
    void playShotsPenaltiesAndHits();
    void playFight();
    void creditGoalies();
    // A shoot-out's deciding goal, drawn from `shootout`, a stream of its own.
    void creditShootoutGoal(Dice& shootout);
    void giveStars();
    void hurtMen();
    // The game in the clubs' results, their records against each other and their standings.
    void recordStandings(std::map<QString, std::vector<char>>& results,
                         std::map<std::pair<QString, QString>, std::array<int, 4>>& matchup,
                         std::map<QString, std::array<TeamLine, 3>>& lines) const;

private:
    struct Dressed {
        Player* p;
        double ice;
    };
    struct Goal {
        double minute;
        int side;
    };
    enum class Kind { Even, PowerPlay, ShortHanded };
    // Ordered by name: the draws that break ties must not follow where the players lie in memory.
    struct ByName {
        bool operator()(const Player* a, const Player* b) const
        {
            return a->nom != b->nom ? a->nom < b->nom : a->goalie < b->goalie;
        }
    };

    void add(Player* p, int stat, double v);
    void placeGoals();
    void dressSkaters(int side, const std::vector<Player*>& skaters);
    void playGoal(const Goal& goal);
    Kind drawKind(int side);
    Player* creditScorer(int side);
    void creditAssists(int side, Kind kind, std::vector<Player*>& onIce);
    void creditPlusMinus(int side, std::vector<Player*>& onIce);
    void lineStandings(TeamLine& t, int side) const;

    Game& m_g;
    Dice& m_dice;
    const std::vector<int> m_periods;
    std::set<Player*>& m_touched;
    double m_diff = 0;
    int m_goals[2] = {0, 0};
    int m_score[2] = {0, 0};
    int m_winner = 0;
    std::vector<Goal> m_seq;  // in time order
    std::vector<Dressed> m_side[2];
    Player* m_goalie[2] = {nullptr, nullptr};
    int m_ppAtt[2] = {0, 0}, m_ppGoals[2] = {0, 0}, m_shots[2] = {0, 0};
    int m_lead[2] = {0, 0};
    bool m_gwgDone = false;
    std::map<Player*, double, ByName> m_rating;
};

}  // namespace demo
