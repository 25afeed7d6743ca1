#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LeagueDb;

// The demo league's other human managers: a few clubs besides the user's are run by people, so
// the trade desk has someone to write its offers to. Their clubs and names depend on the seed
// alone, never on the week the league is made for.
struct DemoManager {
    QString equipe;
    QString firstName;
    QString lastName;
    QString nickName;
    QString email;
};

// The managers a seed gives, the user's club left out, in club order.
QList<DemoManager> DemoHumanManagers(const QStringList& clubs, quint32 seed, const QString& userTeam);

// Marks those clubs as human-run in tblMultiGM (with their addresses) and puts the managers'
// names on their tblTeam rows. The other clubs stay as they were.
void AddDemoManagers(LeagueDb& db, quint32 seed, const QString& userTeam);
