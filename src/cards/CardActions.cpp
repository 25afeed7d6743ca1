/*
 * Runs what a manager can ask from a player's card: check the request, put it to him where needed,
 * then write it to the league file or open a further screen. The buy-out, raise, renegotiation and
 * position change run inside Guarded and return an outcome, while the trade-market toggle returns
 * the flag's state. They share one cursor, Run.MainRecordset, so a query in between moves it off
 * the player, and his row must be read again before his fields are used. BuyOutPlayer and
 * RaisePlayerSalary end in SendRequest, which commits the action record and the player's changes
 * together.
 */
#include "cards/CardActions.h"

#include "cards/ScoutingReport.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Dialogs.h"
#include "platform/Formats.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <cmath>
#include <functional>

namespace {

QString PlayersTable(CardKind kind)
{
    return kind == CardKind::Goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
}

// The player's row current on the main slot, when he is one of the user's players.
bool ReadOwnPlayer(CardKind kind, const QString& playerName)
{
    // The club is compared only once the row was found, since && stops at a failed read. On true
    // the main slot stands on the player, which the Flag and Number calls that follow rely on.
    return ReadPlayerRow(PlayersTable(kind), playerName)
           && Run.MainRecordset["Equipe"].toString() == Run.UserTeam;
}

// Flag and Number read whatever row the main slot holds, so they answer for the player only until
// another query opens there.
bool Flag(const QString& name) { return Run.MainRecordset[name].toBool(); }
int Number(const QString& name) { return Run.MainRecordset[name].toInt(); }

CardActionOutcome Refuse(const QString& text, const QString& title)
{
    MsgBox(text, MsgButtons::OK, title);
    return CardActionOutcome::Refused;
}

// Runs an action; a league file that cannot be read or written is reported under `title` and
// the action then does nothing (its writes are in one transaction).
CardActionOutcome Guarded(const QString& title, const std::function<CardActionOutcome()>& action)
{
    // When the action throws, the assignment below never happens and this starting value is what
    // the caller gets.
    CardActionOutcome outcome = CardActionOutcome::Nothing;
    RunGuarded(title, [&] { outcome = action(); });
    return outcome;
}

// Opens tblSettings on the main slot, so a player's row read earlier is lost and callers read him
// after this call. A failed query or an empty table becomes a DbError, which stops the action
// before any ceiling is used.
float ReadSalaryCeiling()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblSettings"));
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    if (Run.MainRecordset.RecordCount() == 0)
        throw DbError(QStringLiteral("Les paramètres de la ligue sont introuvables."));
    Run.MainRecordset.MoveFirst();
    // One player may earn a fifth of MaxPlafond: 40,000,000 gives a ceiling of 8,000,000.
    return static_cast<float>(0.2 * Run.MainRecordset["MaxPlafond"].toDouble());
}

// Healthy players of the user's organisation who could take the leaving player's place.
int HealthyDepth(CardKind kind, const QString& position)
{
    // Goalies are counted over the whole club, skaters only at the given position. The player
    // himself is in the count when he is healthy, and the main slot no longer holds his row
    // afterwards.
    if (kind == CardKind::Goalie)
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Injury = 0"), {Run.UserTeam});
    else
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = ? And Injury = 0"),
                        {Run.UserTeam, position});
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    return Run.MainRecordset.RecordCount();
}

// The action record and the player's flag (and salary) go to the league file together.
void SendRequest(CardKind kind, const QString& code, const QString& playerName,
                 const std::function<void(Recordset&)>& mark)
{
    // Nothing is final until Commit. A throw from the queueing, the read or the update leaves this
    // scope before it, so the action record cannot stay behind without the player's flag.
    LeagueTransaction tx;
    QueueActionRecord(2, code, {playerName, Run.UserTeam});
    if (!ReadPlayerRow(PlayersTable(kind), playerName))
        throw DbError(QStringLiteral("Le joueur %1 est introuvable.").arg(playerName));
    Recordset& rs = Run.MainRecordset;
    rs.Edit();
    // The fields can only be set between Edit and Update; mark sets just those that belong to its
    // action.
    mark(rs);
    rs.Update();
    tx.Commit();
}

}  // namespace

float BuyOutCost(double salaire, int anneeCont, int currentRound)
{
    // The rounds left this season are paid pro rata and the later years in full. For 910,000 with
    // 3 contract years at round 11: 80 * 910,000 / 91 = 800,000, plus 2 * 910,000, makes
    // 2,620,000, and 0.67 of that is 1,755,400.
    const double rest = (91 - currentRound) * salaire / 91 + (anneeCont - 1) * salaire;
    return static_cast<float>(std::nearbyint(0.67 * rest));
}

double RaisedSalary(double salaire, float salaryCeiling)
{
    // With a ceiling of 8,000,000, a salary of 4,000,000 becomes 6,400,000, while 6,000,000 would
    // give 9,600,000 and is held at 8,000,000. A salary already over the ceiling would come out
    // lower, so RaisePlayerSalary refuses that case beforehand.
    const double raised = std::nearbyint(salaire + 0.6 * salaire);
    return raised > salaryCeiling ? static_cast<double>(salaryCeiling) : raised;
}

QString TradeMarketPicture(bool onMarket)
{
    return Run.AppFolder
           + (onMarket ? QStringLiteral("\\Images\\Autres\\TradeYes.jpg") : QStringLiteral("\\Images\\Autres\\TradeNo.jpg"));
}

// The first refusal that applies is the one shown. The flags are read before HealthyDepth because
// that call replaces the player's row, and nothing is written until the manager has answered Yes.
CardActionOutcome BuyOutPlayer(CardKind kind, const QString& playerName)
{
    return Guarded(QStringLiteral("Erreur Rachat"), [&] {
        if (!ReadOwnPlayer(kind, playerName))
            return CardActionOutcome::Nothing;
        // Round 40 is still in time; 41 is the first round refused.
        if (Run.CurrentRound > 40)
            return Refuse(QStringLiteral("Vous avez passé la date limite pour pouvoir racheter un contrat"),
                          QStringLiteral("Erreur Rachat"));
        const QString impossible = QStringLiteral("Impossible de racheter le contrat");
        if (Flag(QStringLiteral("Rebuy")))
            return Refuse(QStringLiteral("Je vous l'ai déjà mentionné...Il n'est pas question que vous rachetiez mon "
                                         "contrat !"),
                          impossible);
        if (Flag(QStringLiteral("AlreadyFire")))
            return Refuse(QStringLiteral("Vous avez déjà entamé le processus de congédiement avec ce joueur. Attendez "
                                         "le prochain tour pour connaître le résultat."),
                          QStringLiteral("En processus de congédiement..."));
        if (kind == CardKind::Goalie) {
            // A healthy goalie is part of this count, so releasing him takes at least four other
            // healthy ones; an injured goalie is not counted and takes five.
            if (HealthyDepth(kind, {}) < 5)
                return Refuse(QStringLiteral("Vous ne possèdez pas suffisamment de gardiens dans votre organisation "
                                             "pour en libérer un..."),
                              impossible);
        } else {
            // The position is copied out before HealthyDepth opens its own query on the same slot.
            // A defenceman needs ten healthy players at his position, any other skater six.
            const QString position = Run.MainRecordset["Position"].toString();
            const bool defenceman = position == QLatin1String("D");
            if (HealthyDepth(kind, position) < (defenceman ? 10 : 6))
                return Refuse(defenceman ? QStringLiteral("Vous ne possèdez pas suffisamment de défenseurs dans "
                                                          "votre organisation pour en libérer un...")
                                         : QStringLiteral("Vous ne possèdez pas suffisamment de joueurs à cette "
                                                          "position dans votre organisation pour en libérer un..."),
                              impossible);
        }
        // The depth count left the main slot on its own result, so the player is read again before
        // his salary and years go into the cost.
        ReadPlayerRow(PlayersTable(kind), playerName);
        const float cost =
            BuyOutCost(Run.MainRecordset["Salaire"].toDouble(), Number(QStringLiteral("AnneeCont")), Run.CurrentRound);
        const QString question = QStringLiteral("Pour libérer ce joueur, vous devrez payer deux tiers de ce qui reste à "
                                                "son contrat (")
                                 + FormatCurrency(cost)
                                 + QStringLiteral("). Ce montant sera ajouté à vos dépenses résiduelles. Voulez-vous "
                                                  "continuer ?");
        // Any answer other than Yes ends here, before the first write.
        if (MsgBox(question, MsgButtons::YesNo, QStringLiteral("Confirmation")) != MsgAnswer::Yes)
            return CardActionOutcome::Declined;
        // Only the request is stored. AlreadyFire makes the check above refuse a second one while
        // it is set; the player's club, salary and contract years are not changed here.
        SendRequest(kind, QStringLiteral("DDD"), playerName,
                    [](Recordset& rs) { rs.Set(QStringLiteral("AlreadyFire"), true); });
        MsgBox(QStringLiteral("Vous connaîtrez la décision du joueur au cours du prochain tour"), MsgButtons::OK,
               QStringLiteral("En attente de la décision..."));
        return CardActionOutcome::Done;
    });
}

CardActionOutcome RaisePlayerSalary(CardKind kind, const QString& playerName)
{
    const QString error = QStringLiteral("Erreur Augmentation");
    return Guarded(error, [&] {
        // The ceiling comes first because reading it takes over the main slot. From ReadOwnPlayer
        // to the question nothing opens another query, so the checks below see the player's row.
        Run.SalaryCeiling = ReadSalaryCeiling();
        if (!ReadOwnPlayer(kind, playerName))
            return CardActionOutcome::Nothing;
        const bool goalie = kind == CardKind::Goalie;
        const double salaire = Run.MainRecordset["Salaire"].toDouble();
        if (Number(QStringLiteral("Experience")) == 0)
            return Refuse(goalie ? QStringLiteral("Vous ne pouvez pas augmenter le salaire d'un gardien recrue.")
                                 : QStringLiteral("Vous ne pouvez pas augmenter le salaire d'un joueur recrue."),
                          error);
        // Past this test the salary is below the ceiling, so capping the raise cannot turn it into
        // a cut.
        if (salaire >= Run.SalaryCeiling)
            return Refuse(playerName + QStringLiteral(" gagne déjà le montant maximum prévu par le plafond."), error);
        // At least two contract years must remain; 1 and 0 are both refused.
        if (Number(QStringLiteral("AnneeCont")) <= 1)
            return Refuse(goalie ? QStringLiteral("Vous ne pouvez pas accorder d'augmentation de salaire à des gardiens "
                                                  "à leur dernière année de contrat.")
                                 : QStringLiteral("Vous ne pouvez pas accorder d'augmentation de salaire à des joueurs "
                                                  "à leur dernière année de contrat."),
                          error);
        if (Flag(QStringLiteral("AlreadyRaise")))
            return Refuse(QStringLiteral("Vous avez déjà enclenché le processus d'augmentation de salaire pour ce "
                                         "joueur. Attendez le prochain tour..."),
                          QStringLiteral("Augmentation en processus"));
        const double raised = RaisedSalary(salaire, Run.SalaryCeiling);
        const QString question = QStringLiteral("Voulez-vous accorder une augmentation de salaire (de ")
                                 + FormatNumber(salaire, QStringLiteral("##,000,000"))
                                 + QStringLiteral(" $ par saison à ") + FormatNumber(raised, QStringLiteral("##,000,000"))
                                 + QStringLiteral(" $) pour la totalité de son contrat ?");
        if (MsgBox(question, MsgButtons::YesNo, QStringLiteral("Confirmation Augmentation")) != MsgAnswer::Yes)
            return CardActionOutcome::Declined;
        // The captured value is the figure shown in the question, so the manager gets what he
        // agreed to. The new salary is written at once, and AlreadyRaise keeps a second 60 % from
        // being added on top while it is set.
        SendRequest(kind, QStringLiteral("EEE"), playerName, [raised](Recordset& rs) {
            rs.Set(QStringLiteral("AlreadyRaise"), true);
            rs.Set(QStringLiteral("Salaire"), raised);
        });
        MsgBox(QStringLiteral("Vous connaîtrez l'impact de l'augmentation au cours du prochain tour..."),
               MsgButtons::OK, QStringLiteral("En attente de l'impact..."));
        ReadPlayerRow(PlayersTable(kind), playerName);
        return CardActionOutcome::Done;
    });
}

TradeMarketChange ToggleTradeAvailability(CardKind kind, const QString& playerName)
{
    TradeMarketChange change;
    // The result is filled step by step, so a failure part-way still returns a true state: changed
    // becomes true only after Update, and until then onMarket is the value read from the row. A
    // name that is not found leaves both false.
    RunGuarded(QStringLiteral("Erreur Marché des échanges"), [&] {
        if (!ReadPlayerRow(PlayersTable(kind), playerName))
            return;
        Recordset& rs = Run.MainRecordset;
        change.onMarket = rs["TradeAvail"].toBool();
        // Another club's player: the button only tells whether he is on the market.
        if (rs["Equipe"].toString() != Run.UserTeam)
            return;
        rs.Edit();
        rs.Set(QStringLiteral("TradeAvail"), !change.onMarket);
        rs.Update();
        change.changed = true;
        // Read back from the row instead of negated, so the button shows what was stored.
        change.onMarket = rs["TradeAvail"].toBool();
        // The warning concerns only a player going onto the market; taking him off shows no
        // message.
        if (change.onMarket && rs["FASign"].toBool())
            MsgBox(kind == CardKind::Goalie
                       ? QStringLiteral("Puisqu'il s'agit d'un agent libre/balloté que vous avez obtenu cette année, ne "
                                        "vous attendez pas à plusieurs offres...")
                       : QStringLiteral("Puisqu'il s'agit d'un agent libre/balloté que vous avez ajouté cette année, ne "
                                        "vous attendez pas à plusieurs offres..."),
                   MsgButtons::OK, QStringLiteral("Avertissement"));
    });
    return change;
}

CardActionOutcome RenegotiateContract(CardKind kind, const QString& playerName)
{
    return Guarded(QStringLiteral("Erreur négocier"), [&] {
        if (!ReadOwnPlayer(kind, playerName))
            return CardActionOutcome::Nothing;
        if (Flag(QStringLiteral("AlreadyOffered")))
            return Refuse(QStringLiteral("Vous avez déjà soumis une offre pour ce joueur pendant ce tour."),
                          QStringLiteral("Offre soumise"));
        if (Run.CurrentRound > 40)
            return Refuse(QStringLiteral("Vous avez passé la date limite pour pouvoir renégocier des contrats"),
                          QStringLiteral("Erreur négocier"));
        // ReadSalaryCeiling leaves the main slot on the settings, hence the new read of the player
        // before his age and experience decide the contract years.
        Run.SalaryCeiling = ReadSalaryCeiling();
        ReadPlayerRow(PlayersTable(kind), playerName);
        Run.ContractYears = ContractYearsByAge(Number(QStringLiteral("Age")), Number(QStringLiteral("Experience")));
        ComputeSalaryDemand(Run.MainRecordset["Nom"].toString());
        // His row is read once more so that the free-agent test does not depend on where
        // ComputeSalaryDemand left the main slot.
        ReadPlayerRow(PlayersTable(kind), playerName);
        // A player about to become a free agent negotiates only when inspired.
        if (BecomesUnrestrictedFreeAgent(Number(QStringLiteral("Age")), Number(QStringLiteral("Experience")),
                                         Number(QStringLiteral("AnneeCont")))
            && Number(QStringLiteral("Emotion")) < 1)
            return Refuse(QStringLiteral("Sûrement que si j'étais plus inspiré, j'accepterais de négocier."),
                          QStringLiteral("Refus de négocier"));
        // The offer screen is created without arguments, so the player and the mode are put in Run
        // beforehand. A refused negotiation returns above and leaves these two as they were,
        // though the ceiling and contract years may already have changed.
        Run.PlayerName = playerName;
        Run.ContractMode = QStringLiteral("ReNegociate");
        if (QWidget* offer = CreateScreen(QStringLiteral("frmOffrirContrat")))
            ShowAtTopLeft(offer);
        return CardActionOutcome::Done;
    });
}

CardActionOutcome RequestPositionChange(const QString& playerName)
{
    const QString title = QStringLiteral("Erreur Changement Position");
    return Guarded(title, [&] {
        // Set before the checks, so the name stays in Run even when the change is refused.
        Run.PositionChangePlayer = playerName;
        if (!ReadPlayerRow(QStringLiteral("tblJoueurs"), playerName))
            return CardActionOutcome::Nothing;
        // Tested apart from the read, unlike the actions that use ReadOwnPlayer: an unknown name
        // gives Nothing without a message, while a player of another club gets a message and
        // Refused.
        if (Run.MainRecordset["Equipe"].toString() != Run.UserTeam)
            return Refuse(QStringLiteral("Vous ne pouvez pas changer la position d'un joueur qui n'est pas sous contrat "
                                         "avec votre équipe"),
                          title);
        if (Flag(QStringLiteral("Ballot")))
            return Refuse(QStringLiteral("Vous ne pouvez pas changer la position d'un joueur qui est au ballottage."),
                          title);
        if (Run.CallerTag == CallerTags::TradeOffer)
            return Refuse(QStringLiteral("Vous ne pouvez pas changer la position d'un joueur s'il est présentement "
                                         "impliqué dans une offre d'échange reçue par un autre DG."),
                          title);
        // The same free-agent rule as in RenegotiateContract, but here a good mood does not lift
        // the refusal.
        if (BecomesUnrestrictedFreeAgent(Number(QStringLiteral("Age")), Number(QStringLiteral("Experience")),
                                         Number(QStringLiteral("AnneeCont"))))
            return Refuse(QStringLiteral("Étant donné que ce joueur tombe autonome à la fin de la saison, il refuse de "
                                         "changer de position, de peur d'affecter sa valeur."),
                          title);
        if (Flag(QStringLiteral("AlreadyPosChange")))
            return Refuse(QStringLiteral("Vous ne pouvez pas effectuer plus d'un changement de position par joueur, "
                                         "par saison"),
                          title);
        // ScreenOpen is set only when a dialog was really created, so it does not announce a
        // screen that is not there.
        if (QWidget* dialog = CreateScreen(QStringLiteral("frmChangePosition"))) {
            ShowAtTopLeft(dialog);
            Run.ScreenOpen = true;
        }
        return CardActionOutcome::Done;
    });
}
