#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class DemoFoldersMade;
class LeagueDb;

// One run of the maker's folder writer: the season asks for a program folder and gives it its files
// (DemoProgramFolderFiles); the folder writer holds the folder, settles what a killed run left, writes
// each new file under its waiting name, and gives the set its names together, or undoes the run.

// The program folder asked for, by names.
struct DemoProgramFolderAsk {
    QString folder;  // taken whole: absolute and clean
    QString leagueName;
    QString team;    // the club whose identity file is written
    QString key;     // the league file's key
    bool force = false;  // replace the league's set that stands
};

// The files the season gives the program folder, each asked for when the run comes to it.
class DemoProgramFolderFiles {
public:
    virtual ~DemoProgramFolderFiles() = default;
    // The season played in memory: nothing is written yet.
    virtual void prepare() = 0;
    // Fills the new league `db`, the engine's, open at the league's waiting name, and gives the
    // site's pages under their waiting names. Empty when done; else the French refusal naming a file
    // of the season's own (a page, a picture). A failure of the league file itself is thrown
    // (DbError).
    virtual QString fillLeague(const std::shared_ptr<LeagueDb>& db) = 0;
    // The season's hold on the league let go: the engine's connection closed, its journal with it.
    virtual void letLeagueGo() = 0;
    // The identity file's bytes.
    virtual QByteArray identityFile() = 0;
    // The pictures' folders made where missing, each noted in `made`: empty, else a French refusal
    // (a full disk).
    virtual QString makePictureFolders(DemoFoldersMade& made) = 0;
    // The pictures written where nothing stands: empty, else a French refusal (a full disk).
    virtual QString writePictures() = 0;
    // The pictures written, kept (the league in place) or removed while still the files written.
    virtual void keepPictures() = 0;
    virtual void removePictures() = 0;
    // What the pictures found in their place and left, or could not write: a sentence each.
    virtual QStringList takePictureNotes() = 0;
};

// Fills the program folder `ask` names with `files`: empty when the league's set is in place, else
// the French refusal, the folder left as the run found it (see MakeDemoLeague). `told` gets what the
// run has to say besides, a line each.
QString FillDemoProgramFolder(const DemoProgramFolderAsk& ask, DemoProgramFolderFiles& files, QString* told);
