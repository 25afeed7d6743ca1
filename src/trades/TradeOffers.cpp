/*
 * Composes trade offers that computer clubs make to the user, and shows them. A search draws a
 * club of the other conference, picks players of the user's club and matches each with one of the
 * offering club by OverallTrade; the need-based search falls back on the general one, and that on
 * a plain one-for-one. The helpers pass the offering club through Run.TargetTeam, which must be
 * set before tradeOffersPartner or tradeOffersOf runs, and they reuse the main query slot. A
 * finished offer gets its pitch and goes to the installed presenter, or to the default screens.
 */
#include "trades/TradeOffers.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "trades/NeedCode.h"
#include "trades/frmTradeOffer.h"

namespace {

struct tradeOffersPlayer {
    QString nom;
    int overallTrade = 0;
};

// The first row of a query on the main slot, or nothing.
std::optional<tradeOffersPlayer> tradeOffersFirst(const QString& sql, const Params& params)
{
    // The name and value are copied out of the main slot, so the next query may overwrite it
    // freely.
    Run.QueryText = sql;
    OpenLeagueQuery(sql, params);
    if (Run.MainRecordset.RecordCount() == 0)
        return std::nullopt;
    Run.MainRecordset.MoveFirst();
    return tradeOffersPlayer{Run.MainRecordset["Nom"].toString(), Run.MainRecordset["OverallTrade"].toInt()};
}

// The club's healthy player not on waivers of highest OverallTrade not above `value`.
std::optional<tradeOffersPlayer> tradeOffersPartner(const QString& table, int value, const QString& exclude = {})
{
    QString sql = QStringLiteral("Select * From %1 Where Equipe = ? And OverallTrade <= ? And Ballot = 0 And Injury = 0")
                      .arg(table);
    // Parameters follow the order of the placeholders, so the excluded name is added last,
    // together with its clause.
    Params params{Run.TargetTeam, value};
    if (!exclude.isEmpty()) {
        sql += QStringLiteral(" And Nom <> ?");
        params.push_back(exclude);
    }
    return tradeOffersFirst(sql + QStringLiteral(" Order By OverallTrade Desc"), params);
}

// For Rnd() from 0 up to 1 this gives 1 to scale + 1, not 1 to scale, and the two ends come up
// half as often as the values between. With a scale of 29 and a draw of 0.5, 14.5 rounds to the
// even 14 and the result is 15.
int tradeOffersDraw(int scale) { return 1 + static_cast<int>(RoundHalfEven(Rnd() * static_cast<float>(scale))); }

// The bar offer's user query: his best skater at or under the bar, not `exclude`.
std::optional<tradeOffersPlayer> tradeOffersUnderBar(int bar, const QString& exclude = {})
{
    // The user's man must also have FASign = 0, a condition tradeOffersPartner does not put on the
    // other club's.
    QString sql = QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Ballot = 0 And Injury = 0 And FASign = 0 "
                                 "And OverallTrade <= ?");
    Params params{Run.UserTeam, bar};
    if (!exclude.isEmpty()) {
        sql += QStringLiteral(" And Nom <> ?");
        params.push_back(exclude);
    }
    return tradeOffersFirst(sql + QStringLiteral(" Order By OverallTrade Desc"), params);
}

// Names past the fourth are dropped, and places left over keep their default. The club is read
// from Run.TargetTeam at this moment, so it must already be the one the received players belong
// to.
IncomingOffer tradeOffersOf(const QStringList& given, const QStringList& received)
{
    IncomingOffer offer;
    offer.team = Run.TargetTeam;
    for (int i = 0; i < given.size() && i < 4; ++i)
        offer.given[static_cast<size_t>(i)] = given[i];
    for (int i = 0; i < received.size() && i < 4; ++i)
        offer.received[static_cast<size_t>(i)] = received[i];
    return offer;
}

// One of the general shapes, or nothing when it finds no candidate.
std::optional<IncomingOffer> tradeOffersShape()
{
    // A first roll above 50 tries a player the user has put on the market. Otherwise a second roll
    // picks the shape: under 20 the user's best skater or goalie, under 55 two for two, under 75
    // three for three, and from 75 one for one under a drawn bar. A shape that lacks a candidate
    // gives nothing and no other is tried; the caller handles the fallback.
    const int r1 = PercentRoll();
    std::optional<tradeOffersPlayer> u, t;
    if (r1 > 50) {
        // Goalies are looked at only when no skater is on the market. The first table with a
        // listed player settles the matter, even if the other club has no partner for him.
        for (const char* table : {"tblJoueurs", "tblGardiens"}) {
            u = tradeOffersFirst(QStringLiteral("Select * From %1 Where Equipe = ? And Ballot = 0 And TradeAvail = 1 "
                                                "And FASign = 0 And Injury = 0")
                                     .arg(QLatin1String(table)),
                                 {Run.UserTeam});
            if (u) {
                t = tradeOffersPartner(QLatin1String(table), u->overallTrade);
                break;
            }
        }
        if (!u || !t)
            return std::nullopt;
        return tradeOffersOf({u->nom}, {t->nom});
    }
    const int r2 = PercentRoll();
    if (r2 < 20) {
        // Rolls under 10 take skaters and 10 to 19 goalies. The partner comes from the same table,
        // so a goalie is always exchanged for a goalie.
        const QString table = r2 < 10 ? QStringLiteral("tblJoueurs") : QStringLiteral("tblGardiens");
        u = tradeOffersFirst(QStringLiteral("Select * From %1 Where Equipe = ? And Ballot = 0 And Injury = 0 And "
                                            "FASign = 0 Order By OverallTrade Desc")
                                 .arg(table),
                             {Run.UserTeam});
        if (!u)
            return std::nullopt;
        t = tradeOffersPartner(table, u->overallTrade);
        if (!t)
            return std::nullopt;
        return tradeOffersOf({u->nom}, {t->nom});
    }
    const QString skaters = QStringLiteral("tblJoueurs");
    if (r2 < 55) {
        // The bar falls between 46 and 75. With a bar of 60 and the user's best man under it at
        // 58, the partner is the other club's best at 58 or less, so the user is never offered
        // more than he gives up.
        const int bar1 = 45 + tradeOffersDraw(29);
        const auto u1 = tradeOffersUnderBar(bar1);
        if (!u1)
            return std::nullopt;
        const auto t1 = tradeOffersFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Ballot = 0 And "
                                                        "OverallTrade <= ? And Injury = 0 Order By OverallTrade Desc"),
                                         {Run.TargetTeam, u1->overallTrade});
        if (!t1)
            return std::nullopt;
        // The second pair has its own bar and leaves out the first pair's names; without that, two
        // close bars would pick the same man twice.
        const int bar2 = 45 + tradeOffersDraw(29);
        const auto u2 = tradeOffersUnderBar(bar2, u1->nom);
        if (!u2)
            return std::nullopt;
        const auto t2 = tradeOffersPartner(skaters, u2->overallTrade, t1->nom);
        if (!t2 || u2->nom == u1->nom || t2->nom == t1->nom)
            return std::nullopt;
        return tradeOffersOf({u1->nom, u2->nom}, {t1->nom, t2->nom});
    }
    if (r2 < 75) {
        QStringList us, ts;
        // These three draws exclude nobody, so bars of 70 and 66 both find the same man when the
        // user's best under them is worth 65. The duplicate test after the loop then discards the
        // whole shape.
        for (int k = 0; k < 3; ++k) {
            const int bar = 45 + tradeOffersDraw(29);
            const auto uk = tradeOffersUnderBar(bar);
            if (!uk)
                return std::nullopt;
            const auto tk = tradeOffersPartner(skaters, uk->overallTrade);
            if (!tk)
                return std::nullopt;
            us << uk->nom;
            ts << tk->nom;
        }
        if (us.removeDuplicates() > 0 || ts.removeDuplicates() > 0)
            return std::nullopt;
        return tradeOffersOf(us, ts);
    }
    const int bar = 45 + tradeOffersDraw(29);
    u = tradeOffersUnderBar(bar);
    if (!u)
        return std::nullopt;
    t = tradeOffersPartner(skaters, u->overallTrade);
    if (!t)
        return std::nullopt;
    return tradeOffersOf({u->nom}, {t->nom});
}

void tradeOffersDefaultPresenter(const IncomingOffer& offer)
{
    auto* screen = new frmTradeOffer;
    screen->SetOffer(offer);
    // Cleared before the wait so that the test after it sees only the answer to this offer. An
    // accepted offer continues on the trade screen in "Offer" mode, and the flag is cleared again
    // once that closes.
    Run.OfferAccepted = false;
    ModalWait(screen);
    if (Run.OfferAccepted) {
        Run.TradeMode = QStringLiteral("Offer");
        ModalWaitFor(QStringLiteral("frmTrade"));
        Run.OfferAccepted = false;
    }
}

// A function-local static is built on first use, so the file-level object below can take a
// reference to it while it is itself being initialised.
OfferPresenter& tradeOffersPresenter()
{
    static OfferPresenter presenter;
    return presenter;
}
const LaunchReset offerPresenterAtLaunch = KeptAtLaunch(tradeOffersPresenter());

}  // namespace

QString ChooseOfferingClub()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
    QString conference;
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        conference = Run.MainRecordset["Conference"].toString();
    }
    // Any conference other than "East", including none found, leads to a search in the East.
    const QString other = conference == QLatin1String("East") ? QStringLiteral("West") : QStringLiteral("East");
    OpenLeagueQuery(
        QStringLiteral("Select * From tblTeam Where Equipe <> ? And DontWantTrade = 0 And Conference = ?"),
        {Run.UserTeam, other});
    Recordset& rs = Run.MainRecordset;
    const int n = rs.RecordCount();
    if (n == 0)
        return {};
    // The draw can reach n + 1 while row offsets end at n - 1, so it is capped: with 15 clubs, 15
    // and 16 become 14, and with a single club the offset is 0.
    int k = tradeOffersDraw(n);
    if (k > n - 1)
        k = n - 1;
    rs.MoveFirst();
    rs.Move(k);
    return rs["Equipe"].toString();
}

QString DrawOfferPitch()
{
    static const char* const pitches[] = {
        "Suite à de nombreuses concertations avec mon équipe de soutien, nous en sommes venus à vouloir vous "
        "proposer cette offre d'échange...",
        "Vraiment, je crois que vous seriez vraiment gagnants si vous acceptiez cette offre de transaction. Et ça "
        "permettrait à mon équipe de répondre à un besoin urgent.",
        "Je crois que nous pourrions mutuellement bénéficier de cette transaction. Vous êtes brillant et je sais que "
        "vous accepterez...",
        "Voici une offre que vous ne pourrez vraisemblablement pas refuser. Avouez que les joueurs impliqués se valent "
        "vraiment. À vous de faire le bon choix !",
        "Nous sommes en bon termes, et pourquoi pas le rester ? Veuillez donc accepter cette offre d'échange qui nous "
        "permettra de faire un bon bout de chemin. À vous la parole !",
    };
    // A scale of 4 draws 1 to 5, which less one indexes the five pitches; the bound protects the
    // array should the count or the draw change.
    return QString::fromUtf8(pitches[qBound(1, tradeOffersDraw(4), 5) - 1]);
}

std::optional<IncomingOffer> FindOneForOneOffer()
{
    // When this runs as the fallback of FindComputerTradeOffer it draws a club afresh, so the
    // offer may come from another club than the one whose shape failed.
    Randomize();
    const QString club = ChooseOfferingClub();
    if (club.isEmpty())
        return std::nullopt;
    Run.TargetTeam = club;
    // The bar lies between 48 and 67, a narrower band than the general shapes use.
    const int bar = 47 + tradeOffersDraw(19);
    const auto u = tradeOffersUnderBar(bar);
    if (!u)
        return std::nullopt;
    const auto t = tradeOffersPartner(QStringLiteral("tblJoueurs"), u->overallTrade);
    if (!t)
        return std::nullopt;
    return tradeOffersOf({u->nom}, {t->nom});
}

std::optional<IncomingOffer> FindComputerTradeOffer()
{
    Randomize();
    const QString club = ChooseOfferingClub();
    if (club.isEmpty())
        return std::nullopt;
    // Set before the shape is tried because its partner queries read it. It stays changed even
    // when no offer results.
    Run.TargetTeam = club;
    if (auto offer = tradeOffersShape())
        return offer;
    return FindOneForOneOffer();
}

std::optional<IncomingOffer> FindNeedBasedOffer()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblGMNeeds Where Equipe = ?"), {Run.UserTeam});
    int code = 0;
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        code = Run.MainRecordset["Needs"].toInt();
    }
    if (code == 0)
        return FindComputerTradeOffer();
    // Codes outside the table are folded into 25 before NeedCode reads them; 0 has already left
    // for the general search.
    if (code < 0 || code > 24)
        code = 25;
    const QString wanted = NeedCode::NeededPosition(code);
    const QString offered = NeedCode::ReturnPosition(code);
    const QString offeredTable = offered == QLatin1String("G") ? QStringLiteral("tblGardiens")
                                                               : QStringLiteral("tblJoueurs");
    std::optional<tradeOffersPlayer> u;
    int bar = 0;
    // An empty return position means that any skater will do, so the query has no Position clause.
    if (offered.isEmpty())
        u = tradeOffersFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And TradeAvail = 1 And Ballot = 0 "
                                            "And Injury = 0 Order By OverallTrade Desc"),
                             {Run.UserTeam});
    else
        u = tradeOffersFirst(QStringLiteral("Select * From %1 Where Equipe = ? And Position = ? And TradeAvail = 1 And "
                                            "Ballot = 0 And Injury = 0 Order By OverallTrade Desc")
                                 .arg(offeredTable),
                             {Run.UserTeam, offered});
    // A listed player sets the bar at his own value. Without one, a roll sets it (a roll of 45
    // gives 56) and the user's cheapest man at or above it is taken, provided he is at most 2
    // over: for 56, a man of 58 passes and one of 59 sends the search to the general offers.
    if (u) {
        bar = u->overallTrade;
    } else {
        const int r = PercentRoll();
        bar = r < 20 ? 64 : r < 40 ? 60 : r < 60 ? 56 : r < 80 ? 46 : 42;
        if (offered.isEmpty())
            u = tradeOffersFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Ballot = 0 And Injury = 0 "
                                                "And OverallTrade >= ? Order By OverallTrade"),
                                 {Run.UserTeam, bar});
        else
            u = tradeOffersFirst(QStringLiteral("Select * From %1 Where Equipe = ? And Ballot = 0 And Injury = 0 And "
                                                "Position = ? And OverallTrade >= ? Order By OverallTrade")
                                     .arg(offeredTable),
                                 {Run.UserTeam, offered, bar});
        if (!u || u->overallTrade - bar > 2)
            return FindComputerTradeOffer();
    }
    // Run.TargetTeam is left alone here because the queries below bind the club directly; the
    // fallbacks set their own.
    const QString club = ChooseOfferingClub();
    if (club.isEmpty())
        return FindComputerTradeOffer();
    std::optional<tradeOffersPlayer> t;
    if (wanted == QLatin1String("G"))
        t = tradeOffersFirst(QStringLiteral("Select * From tblGardiens Where Equipe = ? And Ballot = 0 And Injury = 0 "
                                            "And OverallTrade >= ? Order By OverallTrade"),
                             {club, bar});
    else
        t = tradeOffersFirst(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Ballot = 0 And Injury = 0 And "
                                            "Position = ? And OverallTrade >= ? Order By OverallTrade"),
                             {club, wanted, bar});
    // The partner is measured against the bar, not against the user's man. With a bar of 60, a
    // user's man of 62 may be matched with a partner of 60, 61 or 62.
    if (!t || t->overallTrade - bar > 2 || t->overallTrade - bar < -2)
        return FindComputerTradeOffer();
    // tradeOffersOf reads the club from here, so this has to come before it.
    Run.TargetTeam = club;
    return tradeOffersOf({u->nom}, {t->nom});
}

// Hands back the previous presenter so that a caller can put it back later; an empty one restores
// the default screens.
OfferPresenter SetOfferPresenter(OfferPresenter presenter)
{
    OfferPresenter previous = std::move(tradeOffersPresenter());
    tradeOffersPresenter() = std::move(presenter);
    return previous;
}

void PresentTradeOffer(IncomingOffer offer)
{
    // The offer is taken by value, so the pitch goes on this copy and is drawn only for offers
    // that are really shown.
    offer.pitch = DrawOfferPitch();
    if (tradeOffersPresenter())
        tradeOffersPresenter()(offer);
    else
        tradeOffersDefaultPresenter(offer);
}

void ProposeOneForOneOffer()
{
    if (auto offer = FindOneForOneOffer())
        PresentTradeOffer(*offer);
}

void ProposeComputerTradeOffer()
{
    if (auto offer = FindComputerTradeOffer())
        PresentTradeOffer(*offer);
}

// An empty search shows nothing, though it may already have moved Run.TargetTeam to the last club
// tried.
void ProposeNeedBasedOffer()
{
    if (auto offer = FindNeedBasedOffer())
        PresentTradeOffer(*offer);
}
