#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The club's contracts as the contracts screen lists them, and the comparable contracts of the
// league for one player.

// The orders of the list, one per clickable column head.
enum class ContractListOrder { Nom, Salaire, AnneeCont };

// How open a player is to talks, as the list's fourth column says it: "---------" unless he is in
// the last year of his contract; a future unrestricted free agent (older than 26 or more than 5
// seasons) is "Intéressé" in his best mood and "Passif" otherwise; the others are rated by the
// manager's negotiation and influence plus a mood bonus.
QString NegotiationStatus(int anneeCont, int age, int experience, int emotion, int opennessBase);

// A salary as the lists show it: at least six digits grouped by thousands, then `suffix`.
QString ListSalaryText(double salaire, const QString& suffix);

// Every skater and goalie of the club, sorted together: name TAB salary TAB years left TAB status.
// The manager's Negociation + Influence come from the club's tblTeam row.
QStringList ContractListLines(const QString& team, ContractListOrder order);

// One comparable contract.
struct Comparable {
    QString nom;
    double salaire = 0;
    int anneeCont = 0;
};
// "1 an", else "<n> ans".
QString ComparableYearsText(int anneeCont);

// The three comparables of a player, from his own table (skaters or goalies): the cheapest
// contract of his pay bracket (up to 200 000 $ more) with the same years left, then the cheapest
// and the dearest player of his profile (age within a year, Overall and OverallTrade within three
// points, skaters of his position). The player himself and prospects never qualify; free agents
// do not, except goalies in the first panel. An empty panel has no value. Unknown player: three
// empty panels.
std::array<std::optional<Comparable>, 3> FindComparables(const QString& nom);
