/*
 * Checks how an award presentation is prepared: who the three nominees are, which slot each one
 * takes, where the spin stops, and the caption, paragraph and picture shown. PlaceNominees is
 * tested on names alone, and LoadTrophy on a filled league. LoadTrophy returns a deal and also
 * writes the names and kinds into the global Run, so the tests check both. Voted awards take their
 * nominees from tblNominees, with the winner inserted first. Announced awards take the winner from
 * a ranking and leave the global names empty.
 */
#include "TestLeague.h"

#include "season/AwardNominees.h"

#include <gtest/gtest.h>

namespace {

// Decodes UTF-8 so that an accented letter is one character. Both the ordering by character code
// and the comparison of French texts depend on it.
QString U(const char* s) { return QString::fromUtf8(s); }

// Insertion order matters to the callers: the first row of a category is the winner and becomes
// nominee 0. The club may be left out for players, whose captions still show the club from their
// own row.
void AddNominee(TestLeague& league, const char* category, const QString& nom, const char* equipe = "")
{
    league.Insert("tblNominees", {{"Categorie", category}, {"Nom", nom}, {"Equipe", equipe}});
}

TEST(AwardNominees, SlotsFollowTheNamesByCharacterCodeAndTheWinnersSlotSetsTheStop)
{
    // The first name is the winner. order[slot] holds the index of the nominee placed there, and
    // the stop is 39 plus the winner's slot counted from 0. For Bois, Caron, Adam the sorted names
    // are Adam, Bois, Caron, giving {2, 0, 1}; nominee 0 is in slot 1, so the stop is 40.
    struct Case { const char* n1; const char* n2; const char* n3; std::array<int, 3> order; int stop; } cases[] = {
        {"Adam", "Bois", "Caron", {0, 1, 2}, 39},
        {"Adam", "Caron", "Bois", {0, 2, 1}, 39},
        {"Bois", "Caron", "Adam", {2, 0, 1}, 40},
        {"Bois", "Adam", "Caron", {1, 0, 2}, 40},  // the winner between the others: slot 2
        {"Caron", "Adam", "Bois", {1, 2, 0}, 41},
        {"Caron", "Bois", "Adam", {2, 1, 0}, 41},
        {"Bois", "Bois", "Adam", {2, 0, 1}, 40},   // equal names keep nominee order
        {"adam", "Zoel", "Bois", {2, 1, 0}, 41},   // upper case before lower case
        {"Élie", "zoel", "Adam", {2, 1, 0}, 41},   // accented letters after both
    };
    for (const Case& c : cases) {
        const NomineePlacement p = PlaceNominees({U(c.n1), U(c.n2), U(c.n3)});
        EXPECT_EQ(p.slotNominee, c.order) << c.n1 << " " << c.n2 << " " << c.n3;
        EXPECT_EQ(p.spinStop, c.stop) << c.n1 << " " << c.n2 << " " << c.n3;
    }
}

TEST(AwardNominees, RookieNomineesAreReadAsSkatersFirstAndGoaliesOtherwise)
{
    TestLeague league;
    league.AddSkater("Berube", "Boston", "C",
                     {{"LastButs", 30}, {"LastPasses", 25}, {"LastPoints", 55}, {"LastMatch", 80}});
    // Found in both tables: read as a skater all the same.
    league.AddSkater("Cote", "Toronto", "LW", {{"LastButs", 12}, {"LastPasses", 20}, {"LastPoints", 32}, {"LastMatch", 70}});
    league.AddGoalie("Cote", "Ottawa");
    league.AddGoalie("Allard", "Montreal", {{"LastMatch", 50}, {"LastV", 28}, {"LastMBA", 2.5}, {"LastPCT", 905}});
    AddNominee(league, "Calder", "Berube");  // the winner
    AddNominee(league, "Calder", "Allard");
    AddNominee(league, "Calder", "Cote");
    AddNominee(league, "Calder", "Extra");   // only three are read

    const TrophyDeal deal = LoadTrophy("Calder");

    ASSERT_TRUE(deal.voted);
    // The global names keep the order of nomination, not the order of the slots.
    EXPECT_EQ(::Run.TopThreeNames, (std::array<QString, 3>{"Berube", "Allard", "Cote"}));
    // F stands for a nominee read as a skater and G for one read as a goalie. Cote is in both
    // tables and gets F.
    EXPECT_EQ(::Run.TopThreeKinds, (std::array<QString, 3>{"F", "G", "F"}));
    // Sorted, the names are Allard, Berube, Cote. The winner Berube is in the middle slot, hence
    // the stop at 39 + 1 = 40.
    EXPECT_EQ(deal.placement.slotNominee, (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(deal.placement.spinStop, 40);
    // nominees is indexed by nomination, so entry 0 is the winner even though he stands in the
    // second slot.
    EXPECT_EQ(deal.nominees[0].caption, "Berube, C, Boston");
    EXPECT_EQ(deal.nominees[0].paragraph,
              U("Ce jeune joueur a été une véritable inspiration pour ses coéquipiers toute l'année durant. Son "
                "manque d'expérience ne paraît pas sur la glace. L'an dernier, il a marqué 30 buts et ajouté 25 "
                "assistances pour 55 points en 80 parties. Une future star !"));
    EXPECT_EQ(deal.nominees[1].caption, "Allard, G, Montreal");
    // Figures are formatted for French text: an average of 2.5 becomes "2,50" with two decimals,
    // and a stored percentage of 905 becomes ".905".
    EXPECT_EQ(deal.nominees[1].paragraph,
              U("Ce jeune gardien a été très constant avec  Montreal cette saison. En 50 parties, il a enregistré "
                "28 victoires, avec une moyenne de buts accordés de 2,50 et un pourcentage d'arrêt de .905."));
    EXPECT_EQ(deal.nominees[2].caption, "Cote, LW, Toronto");
    // No picture was written for Berube, so a stock one is chosen by his initial: B gives number
    // 2, just as A gives number 1 for Aubin in the next test.
    EXPECT_EQ(deal.nominees[0].picture, "\\Images\\CustomJoueurs\\Joueur2.jpg");
}

TEST(AwardNominees, CoachAndCommunityNomineesCarryTheirTeamsAsKinds)
{
    TestLeague league;
    league.AddTeam("Boston");
    league.AddTeam("Dallas");
    league.AddTeam("Toronto");
    // The stored category is the full "Jack Adams", while LoadTrophy is called with the short key
    // "Adams". "King Clancy" and "Clancy" are paired in the same way.
    AddNominee(league, "Jack Adams", "Zabo", "Boston");
    AddNominee(league, "Jack Adams", "Marois", "Dallas");
    AddNominee(league, "Jack Adams", "Aubin", "Toronto");
    // Having the file is enough for its path to be chosen; the content "x" is not a real image.
    league.WriteFile("Images/Coaches/Marois.jpg", "x");

    const TrophyDeal coaches = LoadTrophy("Adams");
    // For this award the kinds hold the club names in nomination order, not F or G.
    EXPECT_EQ(::Run.TopThreeKinds, (std::array<QString, 3>{"Boston", "Dallas", "Toronto"}));
    EXPECT_EQ(coaches.nominees[0].caption, "Zabo, Boston");
    // Zabo wins but sorts after Aubin and Marois, so the stop is the last one, 39 + 2.
    EXPECT_EQ(coaches.placement.spinStop, 41);
    EXPECT_EQ(coaches.nominees[1].picture, "\\Images\\Coaches\\Marois.jpg");
    EXPECT_EQ(coaches.nominees[2].picture, "\\Images\\CustomJoueurs\\Joueur1.jpg");  // no file: the initial's

    league.AddSkater("Roy", "Boston", "C", {{"LastPoints", 40}});
    league.AddSkater("Lamy", "Dallas", "D");
    league.AddSkater("Noel", "Toronto", "RW");
    // These nominations carry no club. The Boston, Dallas and Toronto expected below can only come
    // from the skater rows above.
    AddNominee(league, "King Clancy", "Roy");
    AddNominee(league, "King Clancy", "Lamy");
    AddNominee(league, "King Clancy", "Noel");
    const TrophyDeal community = LoadTrophy("Clancy");
    EXPECT_EQ(::Run.TopThreeKinds, (std::array<QString, 3>{"Boston", "Dallas", "Toronto"}));
    EXPECT_EQ(community.nominees[2].paragraph,
              U("La passion sur le jeu ainsi que son attitude hors glace font de ce joueur un homme vraiment spécial. "
                "Les propriétaires deToronto font souvent référence à ce joueur lorsqu'ils parlent des joueurs "
                "capables d'atteindre les fans."));
}

TEST(AwardNominees, AnnouncedTrophiesWriteTheRankingsWinnerAloneAndLeaveTheNomineesEmpty)
{
    TestLeague league;
    // All three differentials are negative, so the ranking must still find a leader: -3 is ahead
    // of -5 and -9. Alpha and Beta share 90 points, which leaves goals, 40 against 45, to decide
    // the scoring trophy.
    league.AddSkater("Alpha", "Boston", "C", {{"LastPlusMinus", -3}, {"LastPoints", 90}, {"LastButs", 40}});
    league.AddSkater("Beta", "Dallas", "D", {{"LastPlusMinus", -5}, {"LastPoints", 90}, {"LastButs", 45}});
    league.AddSkater("Gamma", "Toronto", "RW", {{"LastPlusMinus", -9}, {"LastPoints", 20}});
    // The save-percentage ranking keeps goalies of 30 games or more below .990.
    league.AddGoalie("Short", "Boston", {{"LastMatch", 29}, {"LastPCT", 950}});
    league.AddGoalie("Perfect", "Dallas", {{"LastMatch", 60}, {"LastPCT", 990}});
    league.AddGoalie("Solid", "Toronto", {{"LastMatch", 30}, {"LastPCT", 921}});
    league.AddGoalie("Fine", "Ottawa", {{"LastMatch", 55}, {"LastPCT", 915}});
    league.AddGoalie("Okay", "Calgary", {{"LastMatch", 40}, {"LastPCT", 899}});
    ::Run.TopThreeNames = {"x", "y", "z"};

    const TrophyDeal plusMinus = LoadTrophy("BudLight");
    EXPECT_TRUE(plusMinus.announced);
    // The names set just before the call must be gone, or the nominees of an earlier award would
    // remain in the global state.
    EXPECT_EQ(::Run.TopThreeNames, (std::array<QString, 3>{}));
    EXPECT_EQ(plusMinus.nominees[0].caption, "Alpha, Boston");
    // The runners-up appear only inside the winner's paragraph, each with his club, in ranking
    // order.
    EXPECT_EQ(plusMinus.nominees[0].paragraph,
              U("Avec un différentiel de +-3, Alpha a remporté le trophée pour le joueur ayant maintenant le "
                "meilleur différentiel de plus et moins en saison régulière. Il a terminé devant Beta, de Dallas et "
                "Gamma, de Toronto."));
    // Equal points: more goals first.
    EXPECT_EQ(LoadTrophy("ArtRoss").nominees[0].caption, "Beta, D, Dallas");
    const TrophyDeal saves = LoadTrophy("Crozier");
    // With Short and Perfect left out, the order is 921, 915, 899: Solid, Fine, Okay.
    EXPECT_EQ(saves.nominees[0].paragraph,
              U("Avec un pourcentage d'arrêt de .921, Solid a remporté le trophée remis au gardien ayant maintenu le "
                "meilleur pourcentage d'arrêt en saison régulière. Il a terminé devant Fine, de Ottawa et Okay, de "
                "Calgary."));
}

TEST(AwardNominees, PlayoffAndGoalsAgainstAwards)
{
    TestLeague league;
    league.AddGoalie("Vachon", "Boston", {{"LastMatch", 20}});
    league.AddGoalie("Plante", "Boston", {{"LastMatch", 62}});
    // An earlier winner of the same award. His name must not appear in the caption, which has to
    // come from the 2013 row.
    league.Insert("tblTrophees", {{"Award", "Connie Smythe"}, {"Year", 2012}, {"Name1", "Ancien"}});
    league.Insert("tblTrophees", {{"Award", "Connie Smythe"}, {"Year", 2013}, {"Name1", "Vachon"}});

    // The key here is "Smithe", although the award is stored as "Connie Smythe". Both spellings
    // have to stay as they are for the lookup to match.
    const TrophyDeal smythe = LoadTrophy("Smithe");
    EXPECT_EQ(smythe.nominees[0].caption, "Vachon, Boston");
    EXPECT_EQ(smythe.nominees[0].paragraph,
              U("Vachon a gagné le trophée remis au joueur le plus utile au cours des séries d'après-saison. Son "
                "équipe lui est très redevable leur longue aventure. Voilà un joueur qui sait performer lors de "
                "moments clés"));

    league.Insert("tblNominees", {{"Categorie", "Jennings"}, {"Nom", "Vachon"}, {"Equipe", "Boston"}});
    // A single nomination selects the wording for one goalie, which explains that his partner did
    // not play enough.
    const TrophyDeal one = LoadTrophy("Jennings");
    EXPECT_EQ(one.nominees[0].caption, "Plante, Boston");  // the club's goalie with the most games
    EXPECT_EQ(one.nominees[0].paragraph,
              U("Boston a dominé toutes les autres équipes dans la catégorie des buts alloués. Vachon accepte le "
                "trophée remis aux gardiens ayant accordé le moins de buts au cours de la saison régulière. Le 2e "
                "gardien du club n'a pas joué suffisament de matchs pour se qualifier."));
    // With a second goalie nominated from the same club, the paragraph names both, in the order
    // they were inserted.
    league.Insert("tblNominees", {{"Categorie", "Jennings"}, {"Nom", "Plante"}, {"Equipe", "Boston"}});
    const TrophyDeal two = LoadTrophy("Jennings");
    EXPECT_EQ(two.nominees[0].caption, "Plante, Plante, Boston");
    EXPECT_EQ(two.nominees[0].paragraph,
              U("Boston a dominé toutes les autres équipes dans la catégorie des buts alloués. Vachon et Plante "
                "acceptent le trophée remis aux gardiens ayant accordé le moins de buts en saison régulière."));
}

TEST(AwardNominees, ANomineeWithAnApostropheOrMissingFromHisTableIsStillShown)
{
    TestLeague league;
    // The apostrophe would end a quoted SQL text early if the name were pasted into a query, so
    // this row shows that the lookup copes with it.
    league.AddSkater("O'Neil", "Boston", "D", {{"LastPoints", 44}, {"LastPlusMinus", 12}});
    AddNominee(league, "Norris", "O'Neil");
    AddNominee(league, "Norris", "Fantome");  // nowhere in the league

    const TrophyDeal deal = LoadTrophy("Norris");
    // Only two nominations exist, so the third name stays empty instead of stopping the load.
    EXPECT_EQ(::Run.TopThreeNames, (std::array<QString, 3>{"O'Neil", "Fantome", ""}));
    EXPECT_EQ(deal.nominees[0].caption, "O'Neil, Boston");
    EXPECT_TRUE(deal.nominees[0].paragraph.contains("44 points avec un différentiel de +12."));
    // A nominee found in no table keeps his name, with nothing after the comma where the club
    // would be.
    EXPECT_EQ(deal.nominees[1].caption, "Fantome, ");
    // The unfilled third place sorts first, then Fantome, then O'Neil, which puts the winner in
    // the last slot.
    EXPECT_EQ(deal.placement.slotNominee, (std::array<int, 3>{2, 1, 0}));
}

}  // namespace
