#pragma once
#include "platform/Value.h"
#include "desk/StaffCommon.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The league-wide search of skaters or goalies by criteria, and the go-get that sends a found
// player into a trade proposal or a contract offer.

enum class SearchTable { Skaters, Goalies };

// One criterion list of a search screen: its control, the field it filters and its entries
// after the blank one.
struct SearchCriterion {
    enum class Kind { Years, Nationality, Club, Position, Money, Grade, Emotion };
    QString control;  // the list's objectName ("Combo20")
    QString column;   // the field compared; fixed here, never taken from the screen
    QString op;       // ">", "<", "=", ">="; the position list carries its own
    Kind kind;
};

// The criterion lists of a search, in the order the search tests them (the name box comes
// before all of them).
const std::vector<SearchCriterion>& SearchCriteria(SearchTable table);
// The entries of a criterion list after its blank entry. The club list is read from tblTeam.
QStringList SearchEntries(const SearchCriterion& criterion);
// The entry that means "no criterion", first in every list.
inline const QString kNoCriterion = QStringLiteral(" ");

// What the user chose: the name box's text, and the chosen entry's text of each list by its
// control (a list absent or on its blank entry takes no part).
struct SearchChoices {
    QString name;
    QHash<QString, QString> lists;
};

struct SearchQuery {
    QString sql;
    Params params;
};

// The query of a search: every criterion that takes part becomes one clause, its value bound.
// The name matches any Nom that contains the text as typed, without case. Rows come in the
// file's order.
SearchQuery BuildSearchQuery(SearchTable table, const SearchChoices& choices);

// One row of the result list: its text ("Nom (Equipe)") and the player's Nom kept beside it.
struct SearchRow {
    QString text;
    QString nom;
};
// Runs the search on the main slot (QueryText set) and gives its rows.
std::vector<SearchRow> RunSearch(SearchTable table, const SearchChoices& choices);

// Sets PlayerName and puts the main slot on the player's row (QueryText set); true when found.
bool ReadSearchedPlayer(SearchTable table, const QString& nom);

// The go-get of a found player. A refusal carries its message; Trade means the search must
// close and show the trade screen (TradeMode, TargetTeam and PlayerName set); Contract means
// the contract offer screen must open (ContractMode, ContractYears, AskedSalary, SalaryCeiling,
// CallerTag and PlayerName set, the main slot on the player). A free agent who refuses to
// negotiate is marked (FAWant) on his row.
enum class GoGetOutcome { Nothing, Refused, Trade, Contract };
struct GoGetResult {
    GoGetOutcome outcome = GoGetOutcome::Nothing;
    DeskMessage message;
};
GoGetResult GoGetPlayer(SearchTable table, const QString& nom);
