#pragma once
// The paper's pages that the league file brings: the league's news
// (page 2), the players' feats (page 3) and the rumours (page 5), written from the league as it
// stands over their rows of tblHeadlines, with the photos of the players they show written into
// the program folder. A photo that cannot be written throws DbError.
#include <QDate>
#include <QString>

class LeagueDb;

namespace demo {

// "1 victoire", "0 défaite", "3 défaites": a count of 0 or 1 takes the singular.
QString Count(int n, const char* one, const char* many);

// An amount in millions of dollars to the tenth, rounded half up from whole dollars:
// « 0,4 million $ », « 1,3 million $ », « 2,5 millions $ ».
QString DemoMillionsText(double dollars);

// How far apart two amounts stand as the paper shows them: the larger one shown less the smaller
// one shown, so that a reader who subtracts the figures of a sentence finds the one beside them.
QString DemoMillionsGapText(double dollars, double otherDollars);

// A day as the league's pages write it, the first of the month « 1er »: « 1er mars 2013 »,
// « 2 novembre 2012 »; nothing for a date that is none.
QString DateText(const QDate& date);

// A club after « de » and after « à », as French names it, from one table of the league's clubs:
// a city « de Calgary », « d'Edmonton », « à Boston »; a state by its French name and article
// « du Colorado », « de la Floride », « au Colorado », « en Floride »; a club of New York by its own
// plural name « des NY Rockies », « chez les NY Rockies ». A name the league does not know is
// taken for a city's.
QString DeClub(const QString& club);
QString AtClub(const QString& club);

void WriteDemoPaperPages(LeagueDb& db, const QString& programFolder, int week, bool leaguePage);

// Once the playoffs of a playoff week are played: pages 3 and 5 again, from what they changed.
void RewriteDemoPaperAfterPlayoffs(LeagueDb& db, const QString& programFolder, int week);

}  // namespace demo
