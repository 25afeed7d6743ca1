#pragma once
#include "platform/Value.h"

#include <QString>
#include <QStringList>

// The league's contracts that end with the season, as the expiring-contracts screen lists them.

// The status a player will have when his last contract year ends; the values follow the order
// of the screen's status list.
enum class ExpiringStatus { FreeAgent = 0, Arbitration = 1, QualifyingOffer = 2 };
// The position choices, in the order of the screen's position list.
enum class ExpiringPosition { All = 0, Forwards, Defence, Centres, RightWings, LeftWings, Goalies };
// The orders of the list's column heads.
enum class ExpiringOrder { Team, Nom, Position, Age, Salaire };

// The status of a player in the last year of his contract.
ExpiringStatus ExpiringStatusOf(int age, int experience);

const QStringList& ExpiringPositionItems();
const QStringList& ExpiringStatusItems();
// The team choice standing for every club.
const QString& AllTeamsItem();

struct ExpiringQuery {
    QString sql;
    Params params;
};
// The query of the screen's choices; `team` is a club key or AllTeamsItem().
ExpiringQuery BuildExpiringQuery(const QString& team, ExpiringPosition position, ExpiringStatus status,
                                 ExpiringOrder order);

// The rows: name TAB position TAB "<age> ans" TAB team TAB salary"$".
QStringList ExpiringContractLines(const ExpiringQuery& query);
