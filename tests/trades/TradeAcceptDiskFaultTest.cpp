// A trade's acceptance on a demo league (the history, both sides' players and picks, the goalie
// plans, the article, the roster's repairs, one transaction), with one read or one write of the
// league failing at each point in turn: the league holds the whole trade or none of it, and the
// error names what the disk did.
#include "DemoLeagueDiskFaults.h"

#include "trades/TradeExecution.h"
#include "trades/TradeHistory.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTradeFaultWeek = 20;
constexpr int kTradeFaultSlices = 6;
constexpr int kTradeFaultPoints = 48;

// Boston's dressed skater and its second-round pick for Montreal's dressed skater and its backup
// goalie: both line-ups, both benches and a pick change hands.
struct TradeFaultOffer {
    OfferSide received, given;
};

const TradeFaultOffer& tradeFaultOffer()
{
    static const TradeFaultOffer offer = [] {
        TradeFaultOffer made;
        auto db = LeagueDb::Open(DemoFaultLeague(DemoFaultPristine(kTradeFaultWeek)), kDemoFaultKey);
        const auto skater = [&](const char* club) {
            return db->Scalar(QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal = 2"),
                              {QString::fromLatin1(club)})
                .toString();
        };
        const QString backup = db->Scalar(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? AND BenchPos = 2"),
                                          {QStringLiteral("Montreal")})
                                   .toString();
        made.received = {skater("Boston"), PickText(2, QStringLiteral("Boston")), QString(), QString()};
        made.given = {skater("Montreal"), backup, QString(), QString()};
        return made;
    }();
    return offer;
}

const DemoFaultAction tradeFaultAccept{kTradeFaultWeek, 20, [] {
                                           AcceptTradeOffer(QStringLiteral("Boston"), tradeFaultOffer().received,
                                                            tradeFaultOffer().given);
                                       }};

const DemoFaultFacts& tradeFaultFacts()
{
    static const DemoFaultFacts facts = [] {
        for (const QString& item : {tradeFaultOffer().received[0], tradeFaultOffer().received[1],
                                    tradeFaultOffer().given[0], tradeFaultOffer().given[1]})
            EXPECT_NE(item, QString()) << "an item of the offer missing";
        return MakeDemoFaultFacts(tradeFaultAccept);
    }();
    return facts;
}

class TradeAcceptDiskFault : public ::testing::TestWithParam<DemoFaultCase> {};

TEST_P(TradeAcceptDiskFault, TheTradeIsWholeOrAbsentAndTheCauseIsTold)
{
    ExpectDemoFaultSweep(tradeFaultAccept, tradeFaultFacts(), GetParam().fault, GetParam().slice, kTradeFaultSlices,
                         kTradeFaultPoints);
}

INSTANTIATE_TEST_SUITE_P(Points, TradeAcceptDiskFault, ::testing::ValuesIn(DemoFaultCases(kTradeFaultSlices)),
                         DemoFaultCaseName);

}  // namespace
