/*
 * Builds the text lists for waivers, the trade market and club needs, and carries out the actions
 * that start from them: saving the user's need, claiming a player, opening a trade. Most reads go
 * through the shared Run.MainRecordset, so a new query replaces the previous result and values
 * must be read before it. Refusals come back as a filled DeskMessage. The trade routines hand
 * their choice over in Run.TargetTeam, Run.PlayerName and Run.TradeMode.
 */
#include "trades/GMCorner.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "trades/NeedCode.h"

namespace {

const QString gmCornerGoTitle = QStringLiteral("Erreur Aller Chercher");
const QString gmCornerDeadline =
    QStringLiteral("Malheureusement, la date limite pour les échanges est passée. Vous devez attendre à l'an prochain !");

// The skater of that name on the main slot, else the goalie; false when neither exists.
bool gmCornerReadPlayer(const QString& nom)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    Run.MainRecordset.MoveFirst();
    return true;
}

// The query returns every player of both tables; the flag itself is tested row by row in the loop,
// which also leaves out players whose club is 'FA'.
QStringList gmCornerFlagged(const QString& flag, bool waivers)
{
    QStringList lines;
    // The flag's name is one of two fixed fields.
    Run.QueryText = QStringLiteral("Select Nom, Position, Equipe, %1 FROM tblJoueurs Union All "
                                   "Select Nom, Position, Equipe, %1 FROM tblGardiens Order By Equipe, Nom")
                        .arg(flag);
    OpenLeagueQuery(Run.QueryText);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return lines;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (rs["Equipe"].toString() == QLatin1String("FA") || !rs[flag].toBool())
            continue;
        const QString nom = rs["Nom"].toString();
        if (waivers) {
            // Uses the second slot because the loop is still walking the main one. The '###' mark
            // is the one RecordWaiverClaim passes when it queues a claim, so a player already
            // claimed drops off the waiver list.
            OpenLeagueQuery2(QStringLiteral("Select * From tblMultiGMActions Where UniqueIdent = '###' And Value1 = ?"),
                             {nom});
            if (Run.SecondRecordset.RecordCount() > 0)
                continue;
            lines << nom + QStringLiteral(" (") + rs["Position"].toString() +
                         QStringLiteral("), soumis au ballottage par ") + rs["Equipe"].toString();
        } else {
            lines << nom + QStringLiteral(" (") + rs["Position"].toString() + QStringLiteral(") évolue pour ") +
                         rs["Equipe"].toString();
        }
    }
    return lines;
}

}  // namespace

QStringList WaiverListLines() { return gmCornerFlagged(QStringLiteral("Ballot"), true); }
QStringList MarketListLines() { return gmCornerFlagged(QStringLiteral("TradeAvail"), false); }

// The order by Equipe is shared with GoTradeFromNeed, which finds the club again by line number.
// Changing the order or skipping rows in one of them would make a line lead to another club.
QStringList NeedsListLines()
{
    QStringList lines;
    OpenLeagueQuery(QStringLiteral("Select * From tblGMNeeds Order By Equipe"));
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return lines;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        lines << rs["Equipe"].toString() + QStringLiteral(" (") + NeedCode::Caption(rs["Needs"].toInt()) +
                     QStringLiteral(")");
    return lines;
}

// A result of 0 can mean a stored 0 or a club without a row.
int UserNeedCode()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblGMNeeds Where Equipe = ?"), {Run.UserTeam});
    if (Run.MainRecordset.RecordCount() == 0)
        return 0;
    Run.MainRecordset.MoveFirst();
    return Run.MainRecordset["Needs"].toInt();
}

void SaveUserNeed(int code)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblGMNeeds Where Equipe = ?"), {Run.UserTeam});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0) {
        // A club without its row gets one, so that its need reaches the actions file.
        rs = LeagueConnection()->Query(QStringLiteral("Select * From tblGMNeeds Where Equipe = ?"), {Run.UserTeam});
        rs.AddNew();
        rs.Set(QStringLiteral("Equipe"), Run.UserTeam);
        rs.Set(QStringLiteral("Needs"), code);
        rs.Update();
        return;
    }
    rs.MoveFirst();
    rs.Edit();
    rs.Set(QStringLiteral("Needs"), code);
    rs.Update();
}

// Cuts the line at its first space, so "Nom (C) évolue pour X" gives "Nom". This relies on the
// lists putting the name first and on names that contain no space.
QString CornerLineName(const QString& line) { return line.section(QLatin1Char(' '), 0, 0); }

// The daily limit is tested first, and its flag is read before gmCornerReadPlayer replaces the
// main slot. A name found in neither table is not refused here.
DeskMessage WaiverClaimRefusal(const QString& nom)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblMultiLeagueInfos"));
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        if (Run.MainRecordset["AlreadyBallot"].toBool())
            return {QStringLiteral("Vous avez déjà tenté de réclamer un joueur au ballottage pour ce jour !"),
                    QStringLiteral("Limite une réclamation par tour !")};
    }
    if (gmCornerReadPlayer(nom) && Run.MainRecordset["Equipe"].toString() == Run.UserTeam)
        return {QStringLiteral("Vous ne pouvez pas réclamer un joueur que vous avez vous-même soumis au ballottage"),
                QStringLiteral("Erreur Réclamer")};
    return {};
}

// The flag and the queued claim go in one transaction, so the day's only claim is not used up
// without being recorded. WaiverClaimRefusal is not called here and must come first.
void RecordWaiverClaim(const QString& nom)
{
    LeagueTransaction tx;
    OpenLeagueQuery(QStringLiteral("Select * From tblMultiLeagueInfos"));
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.Edit();
        rs.Set(QStringLiteral("AlreadyBallot"), true);
        rs.Update();
    }
    QueueActionRecord(2, QStringLiteral("###"), {nom});
    tx.Commit();
}

QString WaiverPriorityText()
{
    // The fewest Points come first. Ties go to the higher Match, then the lower V, then the larger
    // BC - BP: of two clubs at 40 Points, the one with 60 in Match ranks ahead of the one with 58.
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Order By Points, Match Desc, V, BC - BP Desc"));
    Recordset& rs = Run.MainRecordset;
    QStringList lines;
    if (rs.RecordCount() > 0) {
        int rank = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            lines << QString::number(++rank) + QStringLiteral(". ") + rs["Equipe"].toString();
    }
    return QStringLiteral("Ordre de Priorité : \r\n\r\n") + lines.join(QStringLiteral("\r\n"));
}

// PlayerName, and TargetTeam when the player is found, are set before the tests and so stay
// changed after a refusal; only TradeMode waits for success. Round 70 still allows a trade and 71
// does not.
DeskMessage GoTradeFromMarket(const QString& nom)
{
    Run.PlayerName = nom;
    if (gmCornerReadPlayer(nom))
        Run.TargetTeam = Run.MainRecordset["Equipe"].toString();
    if (Run.CurrentRound > 70)
        return {gmCornerDeadline, gmCornerGoTitle};
    if (Run.TargetTeam == Run.UserTeam)
        return {QStringLiteral("Ce joueur vous appartient déjà"), gmCornerGoTitle};
    Run.TradeMode = QStringLiteral("FindPlayer");
    return {};
}

// Takes the zero-based line of NeedsListLines. Unlike GoTradeFromMarket it touches Run's trade
// fields only after the tests. A line out of range also returns an empty message, but sets none of
// them.
DeskMessage GoTradeFromNeed(int line)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblGMNeeds Order By Equipe"));
    Recordset& rs = Run.MainRecordset;
    if (line < 0 || line >= rs.RecordCount())
        return {};
    rs.MoveFirst();
    rs.Move(line);
    const QString club = rs["Equipe"].toString();
    if (Run.CurrentRound > 70)
        return {gmCornerDeadline, gmCornerGoTitle};
    if (club == Run.UserTeam)
        return {QStringLiteral("Il s'agit de votre équipe !"), gmCornerGoTitle};
    Run.TargetTeam = club;
    // The trade starts from a club rather than a player, so a name left by an earlier market
    // choice must go.
    Run.PlayerName.clear();
    Run.TradeMode = QStringLiteral("FindPlayer");
    return {};
}
