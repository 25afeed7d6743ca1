#pragma once
#include <QString>

// What the newspaper and its cover compute without a widget: the date line, the music, the
// picture rule of an article, the names read from a picture path, the page headers, the
// trade-rumour rewrite and the cover's featured player.

// The date line of the newspaper for a week.
QString JournalDateLine(int week);

// The newspaper's music for the user's club (tblTeam) in the current week, as a stored path
// ("\Musique\…"); the draw is taken only when no situation decides.
QString ChooseJournalMusic();

// The name a picture path stands for: the text between the backslash before its last "." and
// that dot (the whole tail after the last backslash when there is no dot).
QString JournalPictureName(const QString& path);

// How an article's picture box shows its row's stored picture (a full stored path).
struct ArticlePicture {
    QString shown;         // native-or-stored path of the file the box shows
    QString tag;           // the path the box stands for (the double-click reads it)
    bool natural = false;  // the picture at its own size; otherwise 73 x 104, stretched
};
ArticlePicture JournalPictureRule(const QString& stored);
QString JournalLeaguePicture();  // AppFolder + "\Images\Logos\duv.gif"

// Header texts of page 1..5: page number, section title (page 4: the column's title of the week,
// empty when no title is known), and the three bylines.
struct PageHeader {
    QString number, title, byline1, byline2, byline3;
};
PageHeader JournalPageHeader(int page, int week);


// A page-1 trade-rumour story rewritten by where its player is now. Returns false (and leaves the
// texts) when the article is not a rumour story or the player is found nowhere or still with the
// user's club. The player is read by a bound query, so any name is safe.
bool RewriteRumourStory(const QString& storedPicture, QString& headline, QString& article);

// The cover's featured player of the week.
struct FeaturedPlayer {
    bool found = false;  // a row was featured: name and photo are set
    QString nom;
    QString photo;       // stored path under AppFolder (own photo, else the generic one)
    QString line;        // the line of figures; empty when it needs a row that is missing
};
FeaturedPlayer ChooseFeaturedPlayer(int week);
