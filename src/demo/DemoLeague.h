#pragma once
#include <QString>
#include <QtGlobal>

// The demo-league maker: starts a league with the desk's new-game batch and plays its season up
// to the week asked (each week's games by a small simulation of what the commissioner's program
// does, and between weeks the league's own procedures), then writes a program folder that the
// desk can open (league file, its copy under Database, the identity file of one club, the
// league's site and simple generated pictures). The same options and seed always give the same
// league, and the league of week W is the season of any later week stopped at W.
struct DemoLeagueOptions {
    QString folder;                                      // the program folder to fill
    int week = 20;                                       // TempRound, 1 to 119
    QString team = QStringLiteral("Montreal");           // the human club's key
    quint32 seed = 2012;
    QString leagueName = QStringLiteral("Quillmere");    // NomLigue, part of the file names
    bool firstTurn = false;                              // the manager has no profile yet
    bool force = false;                                  // replace an existing league file
    QString key;                                         // league file key; empty = the folder's (ReadLeagueKey)
    QString email = QStringLiteral("dg@ligue.example");  // field 2 of the identity file
};

// Writes the league; on failure returns false with a French message in *error and leaves the
// folder as it found it: the folder's league, its copy, its identity file and its site's pages as
// they were, with no half-written file, and nothing of the run's own (a folder it made, its lock
// file, a picture) but what the disk keeps it from removing, each named, with the record that lets
// the next run remove it, and the folders that hold what stays. What another put at one of its
// names is named and left, whatever the run comes to. A folder that holds entries, none of them a program folder's, is refused. A
// league a desk holds is refused with the desk's own message, and a folder another maker is
// filling is refused, both untouched. A replacement a killed maker left half done is finished or
// undone first, what it left removed, and *told says which, in French, then, a line each, what
// the pictures found in their place and left there (a link, a FIFO) or could not write, and a
// waiting file of the run's own that could not be removed. A picture goes only where nothing
// stands: a manager's own is kept, whatever the run comes to; one that cannot be written ends the
// run only on a full disk. Without `force`, the files of the league's set that stand (the league,
// its copy, an identity file, a page) are refused, named in one message, and nothing is written;
// whatever stands at a name the maker writes under while it works (a link, a FIFO, a folder) is
// refused, named and left as it stands, `force` or not. Settings of the folder that give no key it
// can read (see ReadLeagueKey) are refused before anything is made.
bool MakeDemoLeague(const DemoLeagueOptions& options, QString* error, QString* told = nullptr);

// Paths the maker writes, for callers that go on with the league.
QString DemoLeagueFilePath(const DemoLeagueOptions& options);
QString DemoIdentityFilePath(const DemoLeagueOptions& options);
