#include "shell/frmUseless.h"

#include "data/LeagueQuery.h"
#include "data/LeagueSchema.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "desk/RosterSupport.h"
#include "shell/LeagueKeySetting.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
// The value of a club's row in the column of another club; null when either is missing.
Value distance(LeagueDb& db, const QStringList& columns, const QString& fromKey, const QString& toKey)
{
    const QString column = TeamColumnName(toKey);
    if (!columns.contains(column))
        return Value();
    return db.Scalar(QStringLiteral("SELECT \"%1\" FROM tblDistance WHERE Equipe = ? OR Equipe = ? ORDER BY rowid LIMIT 1")
                         .arg(column),
                     {fromKey, TeamColumnName(fromKey)});
}
}  // namespace

frmUseless::frmUseless(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUseless"));
    setWindowTitle(QStringLiteral("Useless"));
    setFixedSize(320, 160);
    Command2 = new QPushButton(QStringLiteral("Reset Records"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(16, 16, 136, 32);
    Command1 = new QPushButton(QStringLiteral("Proceed"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(168, 16, 136, 32);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 64, 288, 80);
    connect(Command1, &QPushButton::clicked, this, &frmUseless::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmUseless::Command2_Click);
}

bool UseDefaultLeagueFile()
{
    // The default league file is keyed like every league file of this desk.
    if (!SetLeagueKeyForOpening())
        return false;
    Run.DatabasePath = QDir(Run.AppFolder).filePath(QStringLiteral("Database/Vespra.mdb"));
    return true;
}

void ResetAllTimeRecords()
{
    LeagueTransaction transaction;
    LeagueConnection()->Exec(QStringLiteral("UPDATE tblDGRecords SET Player = ?, Number = 0, Details = ?, Year = 0, "
                                            "Team = ?, Week = 0, NickName = ? WHERE Type = ?"),
                             {QStringLiteral("None"), QStringLiteral(" "), QStringLiteral("None"), QStringLiteral("None"),
                              QStringLiteral("AllTime")});
}

QStringList AsymmetricDistances()
{
    auto db = LeagueConnection();
    const QStringList columns = db->Columns(QStringLiteral("tblDistance"));
    QStringList found;
    Recordset rows = db->Query(QStringLiteral("SELECT Equipe FROM tblDistance ORDER BY Equipe"));
    Recordset teams = db->Query(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY Equipe"));
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString a = rows[QStringLiteral("Equipe")].toString();
        if (teams.RecordCount() > 0)
            teams.MoveFirst();
        for (; !teams.IsEOF(); teams.MoveNext()) {
            const QString b = teams[QStringLiteral("Equipe")].toString();
            const Value there = distance(*db, columns, a, b);
            const Value back = distance(*db, columns, b, a);
            if (there.isNull() != back.isNull() || there.toDouble() != back.toDouble())
                found << a + QStringLiteral(", ") + TeamColumnName(b);
        }
    }
    return found;
}

void frmUseless::Command2_Click()
{
    if (!UseDefaultLeagueFile())
        return;
    RosterGuarded(QStringLiteral("Remise à zéro des records"), [] {
        ResetAllTimeRecords();
        MsgBox(QStringLiteral("Allo"));
    });
}

void frmUseless::Command1_Click()
{
    if (!UseDefaultLeagueFile())
        return;
    RosterGuarded(QStringLiteral("Vérification des distances"), [] {
        for (const QString& pair : AsymmetricDistances())
            MsgBox(pair);
        MsgBox(QStringLiteral("Finish"));
    });
}
