#pragma once
#include <QString>
#include <QStringList>

class Recordset;

// The in-season market of free agents: their lines and the orders of the list's headers.

enum class MarketKind { Skaters, Goalies };
enum class MarketPeriod { Present, Last, Career };
// The list's headers, left to right: Nom, Pos, Ma, B/V, A/D, PTS/MBA, PIM/PCT, +-/BL.
enum class MarketHeader { Nom, Pos, Match, Second, Third, Fourth, Fifth, Sixth };

// "Cur", "Last" or "Car".
QString MarketPrefix(MarketPeriod period);
// The period the screen opens on: "Dernière" before week 8, "Carrière" from week 8 on.
MarketPeriod MarketOpeningPeriod(int currentRound);
// The six statistic captions of a kind.
QStringList MarketCaptions(MarketKind kind);
// The SQL text a header's click runs.
QString MarketQuery(MarketKind kind, MarketPeriod period, MarketHeader header);
// A free agent's line for the period: skaters name, position and six figures; goalies name,
// "G", games, wins, losses, average "0.00", save percentage (SavePercentText), shutouts.
QString MarketLine(const Recordset& row, MarketKind kind, MarketPeriod period);
