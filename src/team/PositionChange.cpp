#include "team/PositionChange.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/StaffCommon.h"
#include "platform/EngineOrder.h"

const std::vector<PositionEntry>& PositionEntries()
{
    static const std::vector<PositionEntry> entries{
        {QStringLiteral("Joueur de centre"), QStringLiteral("C"), QStringLiteral("joueur de centre")},
        {QStringLiteral("Ailier Droit"), QStringLiteral("RW"), QStringLiteral("ailier droit")},
        {QStringLiteral("Ailier Gauche"), QStringLiteral("LW"), QStringLiteral("ailier gauche")},
        {QStringLiteral("Défenseur"), QStringLiteral("D"), QStringLiteral("défenseur")},
    };
    return entries;
}

QString PositionRiskWord(const QString& from, const QString& to, int qualiteVie)
{
    const bool defence = (from == QStringLiteral("D")) != (to == QStringLiteral("D"));
    if (qualiteVie > 15)
        return defence ? QStringLiteral("Important") : QStringLiteral("Minime");
    if (qualiteVie > 10)
        return defence ? QStringLiteral("Majeur") : QStringLiteral("Modéré");
    return defence ? QStringLiteral("Incroyable") : QStringLiteral("Important");
}

PositionChoice DescribePositionChoice(const QString& player, const QString& position, int qualiteVie, int entry)
{
    PositionChoice choice;
    QString text = player;
    if (position == QStringLiteral("C"))
        text += QStringLiteral(" joue présentement au centre. ");
    else if (position == QStringLiteral("LW"))
        text += QStringLiteral(" joue présentement à l'aile gauche. ");
    else if (position == QStringLiteral("RW"))
        text += QStringLiteral(" joue présentement à l'aile droite. ");
    else
        text += QStringLiteral(" joue présentement à la défense. ");
    const PositionEntry& e = PositionEntries().at(static_cast<size_t>(entry));
    if (e.code == position) {
        text += QStringLiteral("Vous ne pouvez le convertir en ") + e.phrase
                + QStringLiteral(" car il s'agit de sa position actuelle.");
    } else {
        choice.risk = PositionRiskWord(position, e.code, qualiteVie);
        choice.allowed = true;
        text += QStringLiteral("Le convertir en ") + e.phrase + QStringLiteral(" représente un risque ")
                + choice.risk.toLower() + QStringLiteral(".");
    }
    choice.text = text;
    return choice;
}

std::optional<QString> ApplyPositionChange(const QString& player, const QString& newPosition, const QString& risk)
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {player});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        throw DbError(QStringLiteral("Le joueur %1 est introuvable.").arg(player));
    rs.MoveFirst();
    // The card's checks, again on the row as it is now: the dialog may have stayed open while the
    // player was traded, put on waivers or converted elsewhere.
    if (!EngineSameKey(rs["Equipe"].toString(), Run.UserTeam))
        return QStringLiteral("Vous ne pouvez pas changer la position d'un joueur qui n'est pas sous contrat avec votre "
                              "équipe");
    if (rs["Ballot"].toBool())
        return QStringLiteral("Vous ne pouvez pas changer la position d'un joueur qui est au ballottage.");
    if (rs["AlreadyPosChange"].toBool())
        return QStringLiteral("Vous ne pouvez pas effectuer plus d'un changement de position par joueur, par saison");
    rs.Edit();
    rs.Set(QStringLiteral("Position"), newPosition);
    rs.Set(QStringLiteral("AlreadyPosChange"), true);
    rs.Update();
    // On the second slot, so that the skater's row stays current on the main one.
    QueueActionRecord(2, QStringLiteral("MMM"), {player, Run.UserTeam, rs["Position"].toString(), risk});
    tx.Commit();
    return std::nullopt;
}

QString PositionChangeReloadScreen(const QString& callerTag)
{
    static const std::pair<const char*, const char*> openers[] = {
        {"Blesse", "frmBlesse"},         {"Contrat", "frmContrats"},         {"Trios", "frmTrios"},
        {"FindPlayer", "frmFindPlayer"}, {"Leader", "frmMeneursJoueurs"},    {"Suspension", "frmSuspensions"},
        {"Trade", "frmTrade"},
    };
    for (const auto& [tag, screen] : openers)
        if (callerTag == QLatin1String(tag))
            return QString::fromLatin1(screen);
    return {};
}
