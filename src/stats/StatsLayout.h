/*
 * Holds the positions, sizes, column stops and words of the statistics screens as shared
 * constants, with no behaviour of its own. The standings grid and the team leaders are measured in
 * twips and must be converted before use; the other screens are already in pixels. Parallel arrays
 * describe columns by index, while the search tables are joined by control name. A changed value
 * moves both the controls and the words drawn in the background picture, so a picture made earlier
 * has to be drawn again to match.
 */
#pragma once
// Where the statistics screens place their controls, shared with the drawing of their background
// pictures so that the words drawn there stand over the controls and columns they name.
#include <array>
#include <vector>

// --- The standings grid (twips). ---
inline constexpr int StandingsGridWidthTwips = 12825;
// A twip is 1/1440 inch, so at 96 dots per inch a row of 375 is 25 pixels high.
inline constexpr int StandingsRowTwips = 375;
// Lefts, widths and heading texts share one column index, which is also the order of the texts
// from StandingsRow. Adding or moving a column means changing all of them together.
inline constexpr std::array<int, 13> StandingsLeftTwips{720,  2280, 3120, 3600, 4080, 4560, 5040,
                                                         5640, 6240, 6840, 8400, 9720, 11040};
inline constexpr std::array<int, 13> StandingsWidthTwips{1215, 735, 375, 375, 375, 375, 495,
                                                          495,  495, 1455, 1455, 1215, 1335};
inline constexpr std::array<const char*, 13> StandingsHeadingTexts{
    "Équipe", "Matchs", "V", "D", "DP", "DF", "PTS", "BP", "BC", "Domicile", "Étranger", "Séquence", "Dernier 10"};

struct StandingsGridGeometry {
    int heightTwips;
    // With the division's shift of 120, the first column moves from 720 to 600; widths are
    // unchanged.
    int leftShiftTwips;  // every column's left edge moves this much left
    int titleLeftTwips;
    int headingTopTwips;
    int firstRowTopTwips;
    // Given apart from the column lefts because this heading starts before its cells: 10920
    // against 11040 for the conference, and 10800 against 11040 - 120 = 10920 for the division.
    int lastHeadingLeftTwips;
    int rows;
    int greyRows;  // rows on grey bands; the others alternate dark red and pink
};
// Fifteen rows from 1125 end at 1125 + 15 * 375 = 6750, inside the height of 8865. The first eight
// are on grey bands and the other seven alternate.
inline constexpr StandingsGridGeometry ConferenceGridGeometry{8865, 0, 360, 585, 1125, 10920, 15, 8};
// All five rows are on grey bands, and the last ends at 1080 + 5 * 375 = 2955.
inline constexpr StandingsGridGeometry DivisionGridGeometry{5340, 120, 120, 600, 1080, 10800, 5, 5};

// --- The skater and goalie leaders (pixels). ---
inline constexpr int LeaderFilterTop = 24;
inline constexpr int LeaderFilterWidth = 180;
// Distance from one filter's left edge to the next; with a width of 180 it leaves a gap of 20.
inline constexpr int LeaderFilterStep = 200;
inline constexpr int LeaderHeadingTop = 60;
inline constexpr int LeaderHeadingHeight = 20;
// Headings end at 60 + 20 = 80, so the list starts two pixels below them.
inline constexpr int LeaderListTop = 82;
inline constexpr int LeaderListWidth = 897;
inline constexpr int LeaderListMaxHeight = 264;
inline constexpr int LeaderButtonWidth = 160;
inline constexpr int LeaderButtonHeight = 36;
inline constexpr int SkaterLeadersWidth = 923;
inline constexpr int GoalieLeadersWidth = 916;
inline constexpr int LeadersHeight = 448;
// Fourteen lefts, one for each title at the same index. As a vector its length is not checked by
// the compiler, so a column added to the titles must be added here by hand.
inline const std::vector<int> SkaterLeaderHeadingLefts{16, 136, 248, 304, 360, 408, 456, 512, 560, 616, 664, 720, 776, 824};
inline const std::vector<int> GoalieLeaderHeadingLefts{16, 160, 256, 296, 360, 408, 464, 512, 560, 616, 664, 720, 768, 824};
// Thirteen stops for fourteen titles: one for each column after the first.
inline const std::vector<int> SkaterLeaderStops{104, 168, -215, -252, -283, -319, -353, -388, -422, -458, -492, -527, -562};
inline const std::vector<int> GoalieLeaderStops{104, 172, -215, -256, -286, -319, -353, -388, -422, -455, -496, -524, -568};
// The array size is fixed: an extra title fails to compile, but a missing one leaves a null
// pointer at the end.
inline constexpr std::array<const char*, 14> SkaterLeaderTitles{"Nom", "Équipe", "Pos", "Matchs", "B",   "A",  "PTS",
                                                                "±",   "PIM",    "BAN", "BDN",    "BF",  "BG", "Tirs"};
inline constexpr std::array<const char*, 14> GoalieLeaderTitles{"Nom", "Équipe", "Pos", "Matchs", "Min", "MBA", "BC",
                                                                "V",   "D",      "DF",  "DP",     "PCT", "BL",  "Tirs"};

// --- The team leaders (twips). ---
struct TeamLeaderHead {
    const char* name;
    const char* title;
    int left, width;
};
// Ordered by left edge, not by label number: Label6 is the rightmost and comes last.
inline constexpr std::array<TeamLeaderHead, 8> TeamLeaderHeads{{
    {"Label1", "Équipe", 360, 855},
    {"Label2", "BP", 1680, 375},
    {"Label3", "BC", 2520, 375},
    {"Label4", "AN.PCT", 3360, 735},
    {"Label5", "DN.PCT", 4440, 735},
    {"Label7", "Tirs Pour", 5520, 1095},
    {"Label8", "Tirs Contre", 6840, 1215},
    {"Label6", "Masse", 8520, 1095},
}};
inline constexpr int TeamLeaderWidthTwips = 10215;
inline constexpr int TeamLeaderHeightTwips = 8445;
inline constexpr int TeamLeaderHeadTopTwips = 780;
inline constexpr int TeamLeaderHeadHeightTwips = 255;
inline constexpr int TeamLeaderListLeftTwips = 240;
inline constexpr int TeamLeaderListTopTwips = 1200;
// The list ends at 240 + 9735 = 9975, which leaves the same margin of 240 on the right of the
// 10215 wide screen.
inline constexpr int TeamLeaderListWidthTwips = 9735;
// The club panel's frame, around the logo and the panel's labels.
inline constexpr int TeamLeaderPanelLeftTwips = 240;
inline constexpr int TeamLeaderPanelTopTwips = 5640;
inline constexpr int TeamLeaderPanelWidthTwips = 4000;
// The frame's bottom is at 5640 + 2640 = 8280, inside the screen height of 8445.
inline constexpr int TeamLeaderPanelHeightTwips = 2640;

// --- The fighters' board (pixels). ---
inline constexpr int FightersWidth = 703;
inline constexpr int FightersHeight = 591;
inline constexpr std::array<int, 8> FighterHeadingLefts{16, 128, 216, 248, 288, 314, 408, 560};
inline constexpr std::array<const char*, 8> FighterHeadingTitles{"Nom", "Combats", "V", "D", "N", "Durée moy",
                                                                 "Mises en échec", "Rating Tarrock"};
inline constexpr int FighterHeadingTop = 380;
inline constexpr int FighterListLeft = 15;
inline constexpr int FighterListTop = 402;
// With the left at 15, the list ends at 688 and leaves 15 pixels on the right too.
inline constexpr int FighterListWidth = 673;
inline constexpr int FighterPhotoLeft = 200;
inline constexpr int FighterFirstPhotoTop = 40;
// The second photo starts 156 pixels below the first, so a taller photo would run into it.
inline constexpr int FighterSecondPhotoTop = 196;
inline constexpr int FighterTextLeft = 280;
inline constexpr int FighterTextWidth = 300;

// --- The player and goalie searches (pixels). ---
inline constexpr int SearchWidth = 782;
inline constexpr int SearchHeight = 504;
inline constexpr int SearchListHeight = 21;
inline constexpr int SearchWideList = 121;
inline constexpr int SearchGradeList = 57;
struct SearchControlPlace {
    const char* control;
    // In pixels from the screen's corner. The height is left out because the lists share
    // SearchListHeight: rows 24 apart with lists 21 high leave 3 between them.
    int x, y, width;
};
// Every criterion control, the name box first.
inline constexpr std::array<SearchControlPlace, 24> SearchControlPlaces{{
    {"Text1", 112, 48, 121},   {"Combo20", 112, 72, 121}, {"Combo3", 112, 96, 121},  {"Combo8", 112, 120, 121},
    {"Combo4", 112, 144, 121}, {"Combo5", 112, 168, 121}, {"Combo24", 384, 48, 121}, {"Combo26", 384, 72, 121},
    {"Combo23", 384, 96, 121}, {"Combo6", 384, 120, 121}, {"Combo7", 384, 144, 121}, {"Combo1", 168, 240, 57},
    {"Combo2", 168, 264, 57},  {"Combo10", 168, 288, 57}, {"Combo11", 168, 312, 57}, {"Combo12", 168, 336, 57},
    {"Combo13", 168, 360, 57}, {"Combo14", 168, 384, 57}, {"Combo15", 440, 240, 57}, {"Combo16", 440, 264, 57},
    {"Combo17", 440, 288, 57}, {"Combo18", 440, 312, 57}, {"Combo19", 440, 336, 57}, {"Combo9", 376, 360, 121},
}};
// Tied to a place by the control's name, not by index, since the two caption lists differ in
// length.
struct SearchCaption {
    const char* control;
    const char* text;
};
// One caption for each of the 24 places.
inline const std::vector<SearchCaption> PlayerSearchCaptions{
    {"Text1", "Nom"},
    {"Combo20", "Plus de"},
    {"Combo3", "Moins de"},
    {"Combo8", "Nationalité"},
    {"Combo4", "Équipe"},
    {"Combo5", "Position"},
    {"Combo24", "Moins de (exp)"},
    {"Combo26", "Plus de (exp)"},
    {"Combo23", "Années au contrat"},
    {"Combo6", "Moins de ($$$)"},
    {"Combo7", "Plus de ($$$)"},
    {"Combo1", "Lancer frappé"},
    {"Combo2", "Tir du poignet"},
    {"Combo10", "Revers"},
    {"Combo11", "Vitesse"},
    {"Combo12", "Controle rondelle"},
    {"Combo13", "Qualité passeur"},
    {"Combo14", "Robustesse"},
    {"Combo15", "Bagarre"},
    {"Combo16", "Endurance"},
    {"Combo17", "Leadership"},
    {"Combo18", "Potentiel"},
    {"Combo19", "Qualité de vie"},
    {"Combo9", "Émotion"},
};
// There are 23 captions here, as Combo5, the position list, has none. The same control can filter
// something else than in the player search: Combo1 is "Reflexes" here and "Lancer frappé" there,
// so a control name means nothing without its table.
inline const std::vector<SearchCaption> GoalieSearchCaptions{
    {"Text1", "Nom"},
    {"Combo20", "Plus de"},
    {"Combo3", "Moins de"},
    {"Combo8", "Nationalité"},
    {"Combo4", "Équipe"},
    {"Combo24", "Moins de (exp)"},
    {"Combo26", "Plus de (exp)"},
    {"Combo23", "Années au contrat"},
    {"Combo6", "Moins de ($$$)"},
    {"Combo7", "Plus de ($$$)"},
    {"Combo1", "Reflexes"},
    {"Combo2", "Controle rondelle"},
    {"Combo10", "Qual mitaine"},
    {"Combo11", "Qual biscuit"},
    {"Combo12", "Qual jambieres"},
    {"Combo13", "Concentration"},
    {"Combo14", "Chance"},
    {"Combo15", "Deplacements"},
    {"Combo16", "Endurance"},
    {"Combo17", "Leadership"},
    {"Combo18", "Potentiel"},
    {"Combo19", "Qualité de vie"},
    {"Combo9", "Émotion"},
};
// A caption ends this far left of its control.
inline constexpr int SearchCaptionGap = 4;
// The two criteria groups' frames: the general criteria, then the attributes ("Au moins...").
inline constexpr int SearchFrameLeft = 8;
inline constexpr int SearchFrameWidth = 512;
inline constexpr int SearchGeneralTop = 20;
// The lowest general control ends at 168 + 21 = 189, so a further row 24 below would cross this
// edge.
inline constexpr int SearchGeneralBottom = 200;
inline constexpr int SearchAttributeTop = 212;
// The lowest attribute list ends at 384 + 21 = 405, which leaves 15 pixels above the frame's
// bottom.
inline constexpr int SearchAttributeBottom = 420;
struct SearchButtonPlace {
    const char* control;
    const char* words;
    const char* picture;  // the face, as stored
    int x, y, width, height;
};
// The first two buttons stand under the result list with its left edge and width; the other two
// lie below the criteria frames.
inline constexpr std::array<SearchButtonPlace, 4> SearchButtons{{
    {"Command1", "VOIR LA CARTE", "\\Images\\Autres\\RechercheCarte.jpg", 536, 248, 233, 25},
    {"Command4", "TRANSACTION", "\\Images\\Autres\\RechercheTransaction.jpg", 536, 280, 233, 25},
    {"Command2", "RECHERCHER", "\\Images\\Autres\\RechercheLancer.jpg", 8, 432, 505, 25},
    {"Command3", "REINITIALISER LA RECHERCHE", "\\Images\\Autres\\RechercheReinitialiser.jpg", 8, 464, 505, 25},
}};
inline constexpr int SearchResultLeft = 536;
inline constexpr int SearchResultTop = 16;
inline constexpr int SearchResultWidth = 233;
// The list ends at 16 + 224 = 240, eight pixels above the first button at 248; a taller list would
// cover it.
inline constexpr int SearchResultHeight = 224;
