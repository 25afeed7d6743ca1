#pragma once
#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "playoffs/PlayoffBracket.h"
#include "season/Bracket.h"

#include <QStringList>

// A league at the end of its regular season: the 30 clubs ranked 1 to 15 in their conference
// (in key order), a starter and a backup goalie each, the 105 playoff games holding their
// placeholders on the first team's side, and the 15 series undecided. The travel hook counts
// its calls instead of planning trips.
struct PlayoffLeague {
    TestLeague league;
    int travelCalls = 0;
    PlayoffHook savedTravel;
    QStringList east, west;  // by rank, index 0 = rank 1

    static QString Placeholder(int series)
    {
        static const char* const names[] = {"1EastQuarter", "2EastQuarter", "3EastQuarter", "4EastQuarter",
                                            "1WestQuarter", "2WestQuarter", "3WestQuarter", "4WestQuarter",
                                            "1EastSemi",    "2EastSemi",    "1WestSemi",    "2WestSemi",
                                            "1EastFinal",   "1WestFinal",   "1EastCupFinal"};
        return QString::fromLatin1(names[series - 1]);
    }

    PlayoffLeague()
    {
        for (const ClubAlignment& c : DefaultAlignment()) {
            QStringList& conf = c.Conference == "East" ? east : west;
            conf << c.Equipe;
            league.AddTeam(c.Equipe, {{"RankConf", int(conf.size())}, {"Points", 120 - int(conf.size())}});
            league.AddGoalie("G1 " + c.Equipe, c.Equipe, {{"BenchPos", 1}, {"Injury", false}});
            league.AddGoalie("G2 " + c.Equipe, c.Equipe, {{"BenchPos", 2}, {"Injury", false}});
        }
        for (int index = 0; index < kPlayoffGames; ++index) {
            const BracketGame g = BracketGameAt(index);
            const QString ph = Placeholder(g.series);
            const bool firstHome = Team1AtHome(g.game);
            const int week = 91 + index / 8;  // any week: the fillers must leave it alone
            league.AddGame(kFirstPlayoffGameNo + index, week, firstHome ? ph : "NA", firstHome ? "NA" : ph, false,
                           {{"MatchDate", QString("2007-04-%1").arg(1 + index % 28, 2, 10, QChar('0'))}});
        }
        for (int s = 1; s <= 15; ++s)
            league.Insert("tblPlayOffStruct", {{"NoAuto", s}, {"Serie", PlayoffSeriesName(s)}, {"Winner", "NA"},
                                               {"Count1", 0}, {"Count2", 0}, {"UserContinue", false}});
        savedTravel = TravelItineraryHook();
        TravelItineraryHook() = [this] { ++travelCalls; };
    }
    ~PlayoffLeague() { TravelItineraryHook() = savedTravel; }

    QString home(int noAuto) { return league.Get("tblSchedule", "Home", "NoAuto = ?", {noAuto}).toString(); }
    QString away(int noAuto) { return league.Get("tblSchedule", "Away", "NoAuto = ?", {noAuto}).toString(); }
    QString winner(int series) { return league.Get("tblPlayOffStruct", "Winner", "NoAuto = ?", {series}).toString(); }
    void setWinner(int series, const QString& team)
    {
        league.Update("tblPlayOffStruct", {{"Winner", team}}, "NoAuto = ?", {series});
    }
    // Plays game g of a series with the teams its games hold.
    void score(int series, int game, int home, int away)
    {
        league.Update("tblSchedule", {{"ScoreHome", home}, {"ScoreAway", away}, {"Done", true}}, "NoAuto = ?",
                      {PlayoffGameNo(series, game)});
    }
    // The first and second team of a filled series (home in game 1, away in game 1).
    std::pair<QString, QString> teams(int series)
    {
        const int g1 = PlayoffGameNo(series, 1);
        return {home(g1), away(g1)};
    }
};
