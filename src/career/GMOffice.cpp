/*
 * Turns club figures into bar pictures, bar widths and short French texts, estimates a payroll,
 * clamps the club's attributes and records the manager's public stands. The drawing helpers depend
 * on nothing but their arguments, while the payroll, the clamp and the stands work on the league
 * database for the club in Run.UserTeam. A stand follows one rule row through a fixed order: the
 * turn's flag, then the player's own flag, then the manager's confirmation, and after those the
 * flags and one action row are written together.
 */
#include "career/GMOffice.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "desk/ModalScreen.h"

#include <algorithm>
#include <cmath>

namespace {
const QString gmRed = QStringLiteral("\\Images\\Barres\\Rouge.jpg");
const QString gmYellow = QStringLiteral("\\Images\\Barres\\Jaune.jpg");
const QString gmGreen = QStringLiteral("\\Images\\Barres\\Verte.jpg");

// Each threshold belongs to the better colour: with limits 5 and 8, a value of 4 is red, 5 is
// yellow and 8 is green.
QString gmBand(int value, int yellowFrom, int greenFrom)
{
    return value < yellowFrom ? gmRed : value < greenFrom ? gmYellow : gmGreen;
}

struct GMStandRule {
    QString code;
    QString turnFlag;
    QString playerFlag;  // empty: not a player stand
    QString refusalTitle;
    // An empty title means the stand is taken without asking for confirmation, as for the locker
    // room.
    QString confirmTitle;
};

// Praising and blaming the coach share one turn flag, so either of them spends both for the turn.
// The two player stands share a turn flag in the same way, but each has its own flag on the
// player's row.
GMStandRule gmRule(GMStand stand)
{
    switch (stand) {
    case GMStand::Locker:
        return {"RRR", "AlreadyLocker", {}, "Erreur Descente dans le vestiaire.", {}};
    case GMStand::PraiseCoach:
        return {"NNN", "AlreadyCommentCoach", {}, "Erreur Féliciter Entraîneur", "Confirmation Féliciter"};
    case GMStand::BlameCoach:
        return {"OOO", "AlreadyCommentCoach", {}, "Erreur Blâmer Entraîneur", "Confirmation Blâmer"};
    case GMStand::PraisePlayer:
        return {"QQQ", "AlreadyCommentPlayer", "AlreadyCong", "Erreur Féliciter Joueur", "Confirmation Féliciter"};
    case GMStand::BlamePlayer:
        return {"PPP", "AlreadyCommentPlayer", "AlreadyBlame", "Erreur Blâmer Joueur", "Confirmation Blâmer"};
    }
    return {};
}

QString gmTurnRefusal(GMStand stand)
{
    switch (stand) {
    case GMStand::Locker: return QStringLiteral("Vous êtes déjà descendu dans le vestiaire ce tour-ci.");
    case GMStand::PraiseCoach:
    case GMStand::BlameCoach:
        return QStringLiteral("Vous avez déjà émis vos commentaires concernant votre entraîneur pour ce tour.");
    default: return QStringLiteral("Vous avez déjà émis vos commentaires sur un joueur pendant ce tour.");
    }
}

QString gmConfirmation(GMStand stand, const QString& name)
{
    switch (stand) {
    case GMStand::PraiseCoach:
        return QStringLiteral("Êtes-vous sûr de vouloir féliciter votre entraîneur dans les journaux ?");
    case GMStand::BlameCoach:
        return QStringLiteral("Êtes-vous sûr de vouloir blâmer votre entraîneur dans les journaux ?");
    case GMStand::PraisePlayer:
        return "Êtes-vous sûr de vouloir féliciter " + name +
               " dans les journaux ? Vous ne pourrez pas le féliciter à nouveau cette saison et vous n'avez droit "
               "qu'à un commentaire sur les joueurs par tour.";
    case GMStand::BlamePlayer:
        return "Êtes-vous sûr de vouloir blâmer " + name +
               " dans les journaux ? Vous ne pourrez pas le blâmer à nouveau cette saison et vous n'avez droit qu'à "
               "un commentaire sur les joueurs par tour.";
    // The locker room has no question; its empty confirmTitle makes the caller skip this text.
    default: return {};
    }
}
}  // namespace

QString AttributeBarPicture(int value) { return gmBand(value, 5, 8); }
QString HealthBarPicture(int value) { return gmBand(value, 40, 70); }
QString PresidentBarPicture(int value) { return gmBand(value, 30, 70); }

QString PayrollBarPicture(double mass, double floor, double ceiling)
{
    // The limits themselves are not red: a payroll exactly on the floor or the ceiling falls
    // through to the yellow test.
    if (mass < floor || mass > ceiling)
        return gmRed;
    // Yellow covers the 3 million next to either limit. With a floor of 35 million and a ceiling
    // of 50 million, 37.9 million is yellow and 38 million is green. When the limits lie less than
    // 6 million apart, no payroll can be green.
    if (mass < floor + 3000000.0 || mass > ceiling - 3000000.0)
        return gmYellow;
    return gmGreen;
}

int PayrollBarWidth(double mass, double floor, double ceiling, int boxWidth)
{
    // Equal limits would make the division below divide by zero.
    if (ceiling == floor)
        return mass >= floor ? std::max(boxWidth, 1) : 1;
    // With limits of 30 and 50 million and a box 200 wide, 40 million gives 100. A payroll of 60
    // million gives 300, since the width is not cut to the box here.
    const double width = (mass - floor) * boxWidth / (ceiling - floor);
    // The cap comes before the cast because converting a double too large for an int is undefined.
    // A payroll below the floor gives a negative width and ends up as 1.
    return width < 1.0 ? 1 : static_cast<int>(std::min(width, 1.0e6));
}

// The product comes first because integer division truncates: 7 × 200 / 10 is 140, while 7 / 10
// would already be 0. The scale must not be zero.
int BarWidth(int value, int scale, int boxWidth) { return value * boxWidth / scale; }

QString WinPercentText(int games, int wins)
{
    if (games == 0)
        return QStringLiteral("NA");
    // The 100.0 makes the division a floating one: 4 wins in 7 games is 57.14, shown as "57 %".
    return QString::number(CIntRound(100.0 * wins / games)) + QStringLiteral(" %");
}

QString PlafondText(const QString& prefix, double dollars)
{
    // Rounds to a tenth of a million, with halves going to the even tenth: 35,450,000 becomes
    // 354.5, then 354, then 35.4.
    const double millions = RoundHalfEven(dollars / 100000.0) / 10.0;
    // The 'g' format drops trailing zeros, so 35 million reads "35" and not "35,0".
    // QString::number writes a point whatever the locale, hence the replacement that follows.
    QString number = QString::number(millions, 'g', 15);
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    return prefix + number + QStringLiteral(" millions");
}

// Takes the best players by Overall, not the best paid, and adds up what they earn. A position
// with too few players simply adds fewer salaries.
float CalculatePreMass()
{
    auto db = LeagueConnection();
    float total = 0.0f;
    for (const auto& [position, count] : {std::pair{"C", 4}, {"LW", 4}, {"RW", 4}, {"D", 6}}) {
        Recordset rows = db->Query(
            QStringLiteral("SELECT Salaire FROM tblJoueurs WHERE Equipe = ? AND Position = ? ORDER BY Overall DESC"),
            {Run.UserTeam, QString::fromLatin1(position)});
        for (int k = 0; k < count && !rows.IsEOF(); ++k, rows.MoveNext())
            total += rows["Salaire"].toFloat();
    }
    Recordset goalies = db->Query(
        QStringLiteral("SELECT Salaire FROM tblGardiens WHERE Equipe = ? ORDER BY Overall DESC"), {Run.UserTeam});
    for (int k = 0; k < 2 && !goalies.IsEOF(); ++k, goalies.MoveNext())
        total += goalies["Salaire"].toFloat();
    return total;
}

void CorrectAttributes()
{
    // One UPDATE carries all seven clamps. An attribute that is NULL fails both comparisons and
    // stays NULL through the ELSE branch.
    auto db = LeagueConnection();
    QStringList sets;
    for (const char* f : {"Negociation", "Respect", "Influence", "Popularite"})
        sets << QStringLiteral("%1 = CASE WHEN %1 > 10 THEN 10 WHEN %1 < 1 THEN 1 ELSE %1 END").arg(QLatin1String(f));
    for (const char* f : {"FaithPrez", "FaithPopu", "FaithPlayer"})
        sets << QStringLiteral("%1 = CASE WHEN %1 > 100 THEN 100 WHEN %1 < 1 THEN 1 ELSE %1 END").arg(QLatin1String(f));
    db->Exec(QStringLiteral("UPDATE tblTeam SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Equipe = ?"),
             {Run.UserTeam});
}

// Every refusal, an unknown player and a declined confirmation leave through an early return of
// the lambda, before anything is written, so the result stays false and the stand can still be
// taken this turn.
bool TakeGMStand(GMStand stand, const QString& playerName)
{
    const GMStandRule rule = gmRule(stand);
    bool taken = false;
    RunTurnGuarded(QStringLiteral("Erreur Bureau du DG"), [&] {
        auto db = LeagueConnection();
        // The flag is read without a WHERE clause and set the same way further down, so the table
        // is treated as holding a single row.
        if (db->Scalar(QStringLiteral("SELECT %1 FROM tblMultiLeagueInfos").arg(rule.turnFlag)).toBool()) {
            MsgBox(gmTurnRefusal(stand), MsgButtons::OK, rule.refusalTitle);
            return;
        }
        QString playerTable;
        qint64 playerRow = 0;
        if (!rule.playerFlag.isEmpty()) {
            for (const char* table : {"tblJoueurs", "tblGardiens"}) {
                // The alias Flag lets the same reading code serve both player flags. The rowid is
                // kept so that the later update hits exactly the row that was checked.
                Recordset found = db->Query(
                    QStringLiteral("SELECT rowid AS rid, %1 AS Flag FROM %2 WHERE Nom = ?").arg(rule.playerFlag, QLatin1String(table)),
                    {playerName});
                // Not a skater: the next pass looks among the goalies.
                if (found.IsEOF())
                    continue;
                if (found["Flag"].toBool()) {
                    MsgBox(stand == GMStand::PraisePlayer
                               ? QStringLiteral("Vous ou un autre DG a déjà félicité ce joueur cette année dans les "
                                                "journaux. Impossible de procéder à nouveau.")
                               : QStringLiteral("Vous ou un autre DG a déjà blâmé ce joueur cette année dans les "
                                                "journaux. Impossible de procéder à nouveau."),
                           MsgButtons::OK, rule.refusalTitle);
                    return;
                }
                playerTable = QString::fromLatin1(table);
                playerRow = found["rid"].toLongLong();
                break;
            }
            // A name in neither table (the club's lists hold only its players): nothing to send.
            if (playerTable.isEmpty())
                return;
        }
        // The question is asked before the transaction opens, so the database is not held while
        // the manager thinks.
        if (!rule.confirmTitle.isEmpty() &&
            MsgBox(gmConfirmation(stand, playerName), MsgButtons::YesNo, rule.confirmTitle) != MsgAnswer::Yes)
            return;
        {
            // The flags and the action row go together: a stand is never spent without being sent.
            LeagueTransaction transaction;
            if (!playerTable.isEmpty())
                db->Exec(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE rowid = ?").arg(playerTable, rule.playerFlag),
                         {playerRow});
            db->Exec(QStringLiteral("UPDATE tblMultiLeagueInfos SET %1 = 1").arg(rule.turnFlag));
            // The code tells the stands apart in the action table; a player stand also needs the
            // name, which goes into Value2.
            if (rule.playerFlag.isEmpty())
                db->Exec(QStringLiteral("INSERT INTO tblMultiGMActions (UniqueIdent, Value1) VALUES (?, ?)"),
                         {rule.code, Run.UserTeam});
            else
                db->Exec(QStringLiteral("INSERT INTO tblMultiGMActions (UniqueIdent, Value1, Value2) VALUES (?, ?, ?)"),
                         {rule.code, Run.UserTeam, playerName});
        }
        taken = true;
        MsgBox(stand == GMStand::Locker
                   ? QStringLiteral("Vous connaîtrez l'impact de votre action au prochain tour...")
                   : QStringLiteral("Vous connaîtrez la conséquence de votre prise de position au prochain tour..."),
               MsgButtons::OK, QStringLiteral("Impact à venir"));
    });
    return taken;
}
