#pragma once
#include "cards/ScoutingSentences.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The scouting report that ends each card: one paragraph made of the career sentence, the
// free-agent sentence, the trade-value sentence with a comparable player, the attribute
// sentence, the trophy sentence and the honours sentence. The pieces are pure functions of the
// player's row; SkaterScoutingReport() reads the league for them.

// What the report reads of a skater's row of tblJoueurs.
struct SkaterScoutingRow {
    QString nom;
    QString position;  // "C", "LW", "RW" or "D"
    int age = 0;
    int experience = 0;
    int anneeCont = 0;
    int overall = 0;
    int overallTrade = 0;
    int vitesse = 0;
    int lancerFrap = 0;
    int robust = 0;
};

// The rows of the league the report names besides the player's own.
struct ScoutingHistory {
    QString comparable;       // Nom of a player of similar trade value; empty when there is none
    QStringList awardKeys;    // Award of each tblTrophees row won (Name1), one entry a row
    QStringList honourTypes;  // Type of each tblJoueurSemMois row ("Semaine", "Mois", …)
};

// He becomes an unrestricted free agent at the season's end: older than 26 or more than five
// seasons, in the last year of his contract.
bool BecomesUnrestrictedFreeAgent(int age, int experience, int anneeCont);

// "Comme il sera autonome …" when he becomes an unrestricted free agent, empty otherwise.
QString FreeAgentSentence(int age, int experience, int anneeCont);
// " Pour vous donner une idée, … : <name>. ", empty without a comparable player.
QString ComparableClause(const QString& comparable);

// Award keys with the text that follows their count, in the order the sentence lists them.
using AwardTexts = std::vector<std::pair<const char*, const char*>>;
const AwardTexts& SkaterAwardTexts();
// The trophy sentence over `awardKeys` (one entry a row won), listing the keys of `texts`.
QString TrophySentence(const QStringList& awardKeys, const AwardTexts& texts);
QString HonoursSentence(const QStringList& honourTypes);

// The row of an attribute sentence for a 0–20 value: 0 above 16, 1 above 12, 2 above 10, else 3.
int AttributeLevel(int value);

QString SkaterCareerSentence(const SkaterScoutingRow& row);
QString SkaterTradeValueSentence(const SkaterScoutingRow& row);
QString SkaterAttributeSentence(const SkaterScoutingRow& row);

// The whole paragraph, starting with its indent of four blanks.
QString ComposeSkaterScoutingReport(const SkaterScoutingRow& row, const ScoutingHistory& history);

// The player card's report on the skater named by Run.PlayerName: refreshes his trade value,
// finds a skater of the same position group, within a year of his age and of the same trade
// value, reads his trophies and honours. Ends with the main slot and QueryText on his row, as
// the card's actions expect. Throws DbError when the league file cannot be read.
QString SkaterScoutingReport();

// Helpers the goalie report shares.
QStringList ReadAwardKeys(const QString& nom);
QStringList ReadHonourTypes(const QString& nom);
// Runs the player's own query ("Select * From <table> Where Nom = ?") on the main slot, on
// his row; false when he is not in the table.
bool ReadPlayerRow(const QString& table, const QString& nom);
