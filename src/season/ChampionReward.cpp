/*
 * Draws the prize a champion's owner receives: a new player, better team attributes or a cheap
 * long contract. One roll picks the kind, and that kind's function changes the league tables and
 * returns the message, with a picture path or player name where there is one. A prize that cannot
 * be given returns the "no reward" message without saving a change. Separate helpers word the
 * playoff scorer lines.
 */
#include "season/ChampionReward.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"
#include "season/SeasonCommon.h"

#include <algorithm>

int BonusOverall(int leadership, int lancerFrap, int tirPoig, int revers, int endurance, int robust)
{
    // The weights add up to 12, so dividing by 12 gives a weighted average, scaled by 5. With
    // every input at 10 the sum is 120 and the result 50.
    const double sum = 2.0 * leadership + lancerFrap + 2.0 * tirPoig + 5.0 * revers + endurance + robust;
    return static_cast<qint16>(RoundHalfEven(5.0 * sum / 12.0));
}

int BonusOverallTrade(int overall, int potentiel, int age)
{
    // Youth counts through 50 - age, which turns negative past 50. An overall of 50, potentiel 10
    // and age 25 give 300 + 200 + 150 = 650, then 3250 / 56 = 58.04, so 58.
    return static_cast<qint16>(RoundHalfEven(5.0 * (6.0 * overall + 20.0 * potentiel + 6.0 * (50 - age)) / 56.0));
}

RewardKind RewardKindFor(int roll)
{
    // The edges matter: 40 still gives a player, 41 to 80 give attributes, and 81 upwards gives a
    // contract.
    if (roll < 41)
        return RewardKind::BonusPlayer;
    if (roll <= 80)
        return RewardKind::Attributes;
    return RewardKind::Contract;
}

namespace {

const QString kNoReward = QString::fromUtf8("Aucune récompense");

// Turns a failed query into an exception, so that an error is not mistaken for an empty result and
// answered with "no reward". The reference returned is the shared Run.MainRecordset, good until
// the next query.
Recordset& MainOrThrow(const QString& sql, const Params& params)
{
    OpenLeagueQuery(sql, params);
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    return Run.MainRecordset;
}

ChampionReward BonusPlayer(const QString& userTeam)
{
    Recordset& healthy = MainOrThrow(
        QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 0 Order By LineNormal Desc"), {userTeam});
    // The new player goes one place after the highest LineNormal among the healthy players, or to
    // 1 when there are none. This is read now because the next query reuses the recordset.
    int lineNormal = 1;
    if (healthy.RecordCount() > 0) {
        healthy.MoveFirst();
        lineNormal = healthy["LineNormal"].toInt() + 1;
    }
    // A zero-based row number: a Rnd of 0.5 gives 7.
    const int k = static_cast<int>(RoundHalfEven(14.0f * Rnd()));
    Recordset secret = MainOrThrow(QStringLiteral("Select * From tblSecretJoueurs"), {});
    // Row k exists only if there are more than k rows; k = 7 needs at least eight.
    if (secret.RecordCount() <= k)
        return {kNoReward, {}, {}};
    secret.MoveFirst();
    secret.Move(k);
    const QString nom = secret["Nom"].toString();
    // Players are looked up by name, so one already in the league is not added a second time and
    // the draw ends without a reward.
    OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.SecondRecordset.RecordCount() > 0)
        return {kNoReward, {}, {}};

    // The empty result of that look-up takes the new row.
    Recordset& row = Run.SecondRecordset;
    row.AddNew();
    static const char* copied[] = {"Nom",      "Grandeur", "Poids",     "Age",        "Nationalite", "Experience",
                                   "Position", "Salaire",  "AnneeCont", "LancerFrap", "TirPoig",     "Revers",
                                   "Vitesse",  "ContRond", "QualPass",  "Robust",     "Bagarre",     "Endurance",
                                   "Leadership", "Potentiel", "QualiteVie", "Emotion"};
    for (const char* field : copied)
        row.Set(QString::fromLatin1(field), secret[QString::fromLatin1(field)]);
    row.Set(QStringLiteral("Equipe"), userTeam);
    for (const char* field : {"AnneeRep", "RondeRep", "RangRep", "RangOvRep"})
        row.Set(QString::fromLatin1(field), 0);
    row.Set(QStringLiteral("EquipeRep"), QStringLiteral("NA"));
    static const char* stats[] = {"Buts", "Passes", "Points", "PlusMinus", "PIM", "BAN", "BANA",
                                  "BDN",  "BDNA",   "BE",     "BG",        "BF",  "Shots"};
    // Field names are built from a period and a statistic, such as "Cur" + "Buts" = "CurButs".
    // Eight periods by thirteen statistics make 104 fields, and each combination must exist in
    // tblJoueurs.
    for (const char* period : {"Cur", "Last", "Car", "User", "Month", "Week", "PlayOffs", "Min"})
        for (const char* s : stats)
            row.Set(QString::fromLatin1(period) + QString::fromLatin1(s), 0);
    for (const char* field : {"CurMatch", "LastMatch", "CarMatch", "CurHits", "CurFights", "CurFightsWin",
                              "CurFightsLoss", "CurFightsTie", "CurFightsLength", "CurTarrockRating", "CurStar",
                              "LastStar", "CarStar", "MonthStar", "WeekStar", "PlayOffsStar", "UserStar"})
        row.Set(QString::fromLatin1(field), 0);
    // Both ratings are worked out from the secret row's attributes, and the trade rating needs the
    // overall first.
    const int overall = BonusOverall(secret["Leadership"].toInt(), secret["LancerFrap"].toInt(),
                                     secret["TirPoig"].toInt(), secret["Revers"].toInt(),
                                     secret["Endurance"].toInt(), secret["Robust"].toInt());
    row.Set(QStringLiteral("Overall"), overall);
    row.Set(QStringLiteral("OverallTrade"),
            BonusOverallTrade(overall, secret["Potentiel"].toInt(), secret["Age"].toInt()));
    row.Set(QStringLiteral("LineNormal"), lineNormal);
    for (const char* field : {"LinePP", "LineSH", "LineF", "RookEnergie", "RookMaturite", "RookPerformance",
                              "RookAdaptation", "ProspectTime", "Rebuy"})
        row.Set(QString::fromLatin1(field), 0);
    for (const char* field : {"Ballot", "TradeAvail", "Injury", "InjuryRush", "BuildTeam", "FAWant", "FASign"})
        row.Set(QString::fromLatin1(field), false);
    row.Set(QStringLiteral("TiredNego"), 0);
    row.Set(QStringLiteral("InjuryType"), QStringLiteral("NA"));
    // Nothing set since AddNew is saved until this call.
    row.Update();
    Run.PlayerName = nom;
    return {QStringLiteral("Un nouveau joueur exceptionnel, ") + nom + QString::fromUtf8(", a été ajouté à votre alignement !"),
            {}, nom};
}

ChampionReward Attributes(const QString& userTeam)
{
    const int s = PercentRoll();
    Recordset& team = MainOrThrow(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {userTeam});
    if (team.RecordCount() == 0)
        return {kNoReward, {}, {}};
    team.MoveFirst();
    team.Edit();
    static const char* fields[] = {"Negociation", "Influence", "Respect", "Popularite"};
    static const char* names[] = {"Négociation", "Influence", "Respect", "Popularité"};
    QString message;
    // Rolls below 56 split into four bands of 14, one per attribute: 13 picks Negociation, 14
    // picks Influence. The fields and names arrays must keep the same order, or the message would
    // name the wrong attribute.
    if (s < 56) {
        const int which = s < 14 ? 0 : s < 28 ? 1 : s < 42 ? 2 : 3;
        team.Set(QString::fromLatin1(fields[which]), 10);
        message = QStringLiteral("Votre attribut ") + QString::fromUtf8(names[which])
                  + QString::fromUtf8(" a été ajusté au maximum !");
    } else {
        // 56 to 69 adds 3, 70 to 84 adds 2, and the rest add 1. Each attribute is capped at 10, so
        // a 9 with a bonus of 3 stays at 10.
        const int bonus = s < 70 ? 3 : s < 85 ? 2 : 1;
        for (const char* field : fields)
            team.Set(QString::fromLatin1(field), std::min(team[QString::fromLatin1(field)].toInt() + bonus, 10));
        message = bonus == 1 ? QString::fromUtf8("Tous vos attributs ont été majorés d'un point à la hausse !")
                             : QString::fromUtf8("Tous vos attributs ont été majorés de %1 points à la hausse !").arg(bonus);
    }
    team.Update();
    return {message, Run.GMPicturePath, {}};
}

ChampionReward Contract(const QString& userTeam)
{
    // Players already at six years are left out, so "best" means the highest Overall among those
    // whose contract can still be lengthened.
    Recordset& best = MainOrThrow(
        QStringLiteral("Select * From tblJoueurs Where Equipe = ? And AnneeCont < 6 Order By Overall Desc"), {userTeam});
    if (best.RecordCount() == 0)
        return {kNoReward, {}, {}};
    best.MoveFirst();
    best.Edit();
    // The salary and the years are also written out in the message below; change them together.
    best.Set(QStringLiteral("Salaire"), 500000);
    best.Set(QStringLiteral("AnneeCont"), 6);
    best.Update();
    const QString nom = best["Nom"].toString();
    Run.PlayerName = nom;
    return {QStringLiteral("Votre meilleur joueur, ") + nom
                + QString::fromUtf8(", a accepté de jouer pour 500,000$ pendant 6 ans avec votre équipe !"),
            {}, nom};
}

}  // namespace

ChampionReward DrawChampionReward(const QString& userTeam)
{
    // Seeds the generator before the first roll, as both the kind and the details of the prize
    // depend on it.
    Randomize();
    // Opened ahead of the prize functions so that it spans all their reads and writes, and it ends
    // when this function is left, by return or by exception.
    LeagueTransaction transaction;
    switch (RewardKindFor(PercentRoll())) {
    case RewardKind::BonusPlayer: return BonusPlayer(userTeam);
    case RewardKind::Attributes: return Attributes(userTeam);
    case RewardKind::Contract: return Contract(userTeam);
    }
    return {};
}

// The query must take the team as its single parameter, return Nom and PlayOffsPoints, and sort
// the best scorer first, since only the first row is read.
QString BestPlayoffScorer(const QString& sql, const QString& userTeam, const QString& none)
{
    Recordset& rs = MainOrThrow(sql, {userTeam});
    if (rs.RecordCount() == 0)
        return none;
    rs.MoveFirst();
    return rs["Nom"].toString() + QStringLiteral(" (") + Plain(rs["PlayOffsPoints"]) + QStringLiteral(")");
}

QString SkaterPlayoffTip(const QString& nom, int buts, int passes, int points)
{
    return nom + QStringLiteral(", ") + QString::number(buts) + QStringLiteral(" buts et ") + QString::number(passes)
           + QStringLiteral(" assistances pour ") + QString::number(points) + QStringLiteral(" points.");
}

QString GoaliePlayoffTip(const QString& nom, int wins, double mba)
{
    return nom + QStringLiteral(", ") + QString::number(wins)
           + QString::fromUtf8(" victoires et une moyenne de buts alloués de ") + AverageText(Value(mba))
           + QStringLiteral(".");
}
