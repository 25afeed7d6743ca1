#pragma once
#include <QString>
#include <array>

// The nominees and winners that the award ceremony shows, one trophy at a time: what its
// nominee step puts in the three slots, widget-free.

// One nominee's texts and picture (a stored path).
struct NomineeText {
    QString caption;
    QString paragraph;
    QString picture;
};

// Where the three nominees of a voted trophy stand: slot k (0-based) shows nominee
// slotNominee[k]; the draw stops at 38 + the winner's slot (1-based).
struct NomineePlacement {
    std::array<int, 3> slotNominee{0, 1, 2};
    int spinStop = 39;
};

// What a trophy's nominee step fills.
struct TrophyDeal {
    bool voted = false;     // three nominees, placed; the draw reveals the winner
    bool announced = false; // slot 1 alone holds the winner
    std::array<NomineeText, 3> nominees;  // by nominee: 0 is the winner
    NomineePlacement placement;           // voted trophies only
};

// The tblNominees category of a voted trophy's key ("Adams" → "Jack Adams"), empty otherwise.
QString NomineeCategory(const QString& key);
bool IsVotedTrophy(const QString& key);
bool IsAnnouncedTrophy(const QString& key);

// Places nominees in ascending order of name (by character code, case-sensitive), equal names
// keeping nominee order, so that the winner's place gives nothing away.
NomineePlacement PlaceNominees(const std::array<QString, 3>& names);

// Loads a trophy: erases Run.TopThreeNames, TopThreeScores and TopThreeKinds, then, for a
// voted trophy, fills them with the three nominees (element 1 the winner) and their kinds ("F"
// or "G" for Calder, Pearson and Hart; the team for Adams, Clancy and Masterton). Reads only;
// the main slot is left on whatever it last read.
TrophyDeal LoadTrophy(const QString& key);
