/*
 * Shows one player card at a time and hands state back to the screen that opened it. The
 * ShowPlayerCard overloads only fill in defaults for showCard, which closes the current card,
 * finds the player's row and creates the matching screen. Opener and card share their state
 * through the global Run, so order matters: the old card must finish closing before the new name
 * and word are written. RestoreCardOpener later undoes this according to the opener's word, and
 * ApplyCardButtonRules decides separately which buttons the card offers.
 */
#include "desk/CardProtocol.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "desk/LeaderListQuery.h"
#include "desk/ShellServices.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <optional>

namespace {

// These names serve twice: CreateScreen receives them, and LoadedCard recognises a card by finding
// them as its objectName.
const QString kPlayerCard = QStringLiteral("frmCarteJoueur");
const QString kGoalieCard = QStringLiteral("frmCarteGardien");

// 200 twips at 15 twips a pixel.
constexpr int kOffsetPixels = 200 / 15;

void place(QWidget* card, CardPlacement placement)
{
    if (placement != CardPlacement::Offset)
        return;
    // In an MDI area the surrounding subwindow has to move; moving the card alone would shift it
    // inside its frame. The division truncates: 200 / 15 gives 13 pixels.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(card->parentWidget()) ? card->parentWidget() : card;
    frame->move(kOffsetPixels, kOffsetPixels);
}

// The search leaves its result in Run.MainRecordset, so after a hit the card's row is already open
// and needs no second query.
bool findRow(CardKind kind, const QString& nom)
{
    OpenCardRow(kind, nom);
    return Run.MainRecordset.RecordCount() > 0;
}

}  // namespace

CardPlacement CardPlacementFor(const QString& callerTag)
{
    // The dialogs and scripted screens; every screen of the menus shows its cards at the corner.
    static const QStringList offset{
        CallerTags::Journal,  CallerTags::Fax,         CallerTags::Determine,    CallerTags::Rookie,
        CallerTags::Monter,   CallerTags::Blesse,      CallerTags::Suspension,   CallerTags::ReturnInjury,
        CallerTags::ReturnInjury2, CallerTags::Contrat, CallerTags::Term,        CallerTags::After,
        CallerTags::Prospect, CallerTags::CoinDG,      CallerTags::Votes,        CallerTags::TradeHistory,
        CallerTags::TradeOffer, CallerTags::TradeDeadline, CallerTags::AllStar,
    };
    return offset.contains(callerTag) ? CardPlacement::Offset : CardPlacement::TopLeft;
}

QString CardRowSql(CardKind kind)
{
    return kind == CardKind::Goalie ? QStringLiteral("Select * From tblGardiens Where Nom = ?")
                                    : QStringLiteral("Select * From tblJoueurs Where Nom = ?");
}

void OpenCardRow(CardKind kind, const QString& nom)
{
    Run.QueryText = CardRowSql(kind);
    // The name is bound to the "?", so an apostrophe in it needs no escaping.
    OpenLeagueQuery(Run.QueryText, {nom});
}

QWidget* LoadedCard()
{
    // A card closed a moment ago stays tracked until Qt deletes it: only one on screen counts.
    const QList<QWidget*> screens = LoadedScreens();
    // Walked backwards, so the last listed match wins.
    for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
        QWidget* w = *it;
        if ((w->objectName() == kPlayerCard || w->objectName() == kGoalieCard) && w->isVisible())
            return w;
    }
    return nullptr;
}

namespace {

QWidget* showCard(const QString& nom, const QString& callerTag, CardPlacement placement, std::optional<CardKind> only)
{
    if (nom.isEmpty())
        return nullptr;
    // A card gives its opener back before the next one opens: its closing reads the run state
    // that this opening is about to change.
    for (QWidget* shown = LoadedCard(); shown; shown = LoadedCard())
        if (!shown->close() || shown->isVisible())
            break;
    // Saved after the old card has closed, since its closing may itself restore these values, and
    // before they are overwritten below.
    if (callerTag == CallerTags::Monter) {
        Run.SavedCallerTag = Run.CallerTag;
        Run.SavedPlayerName = Run.PlayerName;
    } else if (callerTag == CallerTags::ReturnInjury2) {
        Run.SavedPlayerName = Run.PlayerName;
    }
    const QString previous = Run.PlayerName;
    Run.PlayerName = nom;
    CardKind shown = only.value_or(CardKind::Skater);
    bool found = findRow(shown, nom);
    // A name present in both tables therefore opens the skater; reaching the goalie takes an
    // explicit kind, which also rules out this second search.
    if (!found && !only) {
        shown = CardKind::Goalie;
        found = findRow(shown, nom);
    }
    if (!found) {
        // No card will put the opener's player back.
        Run.PlayerName = previous;
        // CallerTag has not been changed yet, but the main slot stays on the failed search.
        return nullptr;
    }
    Run.MainRecordset.MoveFirst();
    Run.CallerTag = callerTag;
    QWidget* card = CreateScreen(shown == CardKind::Goalie ? kGoalieCard : kPlayerCard);
    if (!card)
        return nullptr;
    ShowAtTopLeft(card);
    // Runs last because Offset replaces the position just given, while TopLeft leaves it alone.
    place(card, placement);
    return card;
}

}  // namespace

QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag)
{
    return showCard(nom, callerTag, CardPlacementFor(callerTag), std::nullopt);
}

QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag, CardKind kind)
{
    return showCard(nom, callerTag, CardPlacementFor(callerTag), kind);
}

QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag, CardPlacement placement)
{
    return showCard(nom, callerTag, placement, std::nullopt);
}

QWidget* ShowPlayerCard(const QString& nom, const QString& callerTag, CardPlacement placement, CardKind kind)
{
    return showCard(nom, callerTag, placement, kind);
}

// Words without a branch here restore nothing.
void RestoreCardOpener(const QString& callerTag, CardKind kind)
{
    if (callerTag == CallerTags::Leader) {
        // The leader screen's slot holds its list again.
        if (!Run.LeaderListQuery.isEmpty())
            RerunLeaderListQuery();
    } else if (callerTag == CallerTags::ReturnInjury2) {
        // CallerTag is left alone because showCard saves only the name for this word.
        Run.PlayerName = Run.SavedPlayerName;
    } else if (callerTag == CallerTags::Monter) {
        Run.PlayerName = Run.SavedPlayerName;
        Run.CallerTag = Run.SavedCallerTag;
        if (QWidget* callUp = FindLoadedScreen(QStringLiteral("frmMonter"))) {
            auto* sub = qobject_cast<QMdiSubWindow*>(callUp->parentWidget());
            if (sub && sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
            else
                callUp->activateWindow();
            callUp->setFocus();
        }
    } else if (callerTag == CallerTags::Trios && kind == CardKind::Skater) {
        if (QWidget* lines = FindLoadedScreen(QStringLiteral("frmTrios")))
            lines->setEnabled(true);
    }
}

// The first matching branch wins, then a second pass can only hide more. For the user's own player
// with anneeCont 1, no ballot and a word without a rule, Command3 shows at round 70 and is hidden
// at 71.
void ApplyCardButtonRules(CardButtons& b, const CardButtonFacts& f)
{
    const QString& word = f.callerTag;
    if (f.equipe != f.userTeam) {
        // Another club's player: the trade-market button only tells his state.
        b.Command2 = b.Command3 = b.Command6 = false;
    } else if (f.currentRound >= 71) {
        b.Command3 = false;
    } else if (word == CallerTags::Determine || word == CallerTags::Rookie) {
        b.Command3 = b.Command2 = false;
    } else if (f.ballot || word == CallerTags::Fax) {
        b.Command1 = b.Command2 = b.Command3 = b.Command6 = false;
    } else {
        // Assigned rather than only cleared, so this can show the button again.
        b.Command3 = f.anneeCont == 1;
    }
    QStringList noActions{CallerTags::After, CallerTags::TradeOffer, CallerTags::Monter};
    // A goalie's card keeps its buttons for the two injury-return words.
    if (f.kind != CardKind::Goalie)
        noActions << CallerTags::ReturnInjury << CallerTags::ReturnInjury2;
    // Command1 is not touched, so it stays as the branches above left it.
    if (noActions.contains(word))
        b.Command2 = b.Command3 = b.Command4 = b.Command5 = b.Command6 = false;
}
