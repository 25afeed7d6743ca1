#include "demo/DemoLeague.h"

#include "demo/DemoKit.h"
#include "demo/DemoManagers.h"
#include "demo/DemoPictures.h"
#include "demo/DemoPlayoffs.h"
#include "demo/DemoSite.h"
#include "maker/DemoProgramFolder.h"
#include "data/LeagueFile.h"
#include "platform/Cp1252.h"
#include "platform/LeagueDb.h"
#include "platform/LeagueSettings.h"
#include "platform/SafeFileName.h"
#include "desk/FileScramble.h"

#include <QDir>

#include <memory>

using namespace demo;

QString DemoLeagueFilePath(const DemoLeagueOptions& o) { return ProgramFolderLeaguePath(o.folder, o.leagueName); }

QString DemoIdentityFilePath(const DemoLeagueOptions& o)
{
    return ProgramFolderIdentityPath(o.folder, o.leagueName, o.team);
}

namespace {

// The key the league is made under: the one asked, else the folder's. Settings that give no key
// the maker can read stop the run before anything is made: a league under another key than the
// manager's would open nowhere. Empty, with `refusal` said, then.
QString demoLeagueKey(const DemoLeagueOptions& o, QString* refusal)
{
    if (!o.key.isEmpty())
        return o.key;
    const LeagueKeyReading reading = ReadLeagueKey(o.folder);
    if (reading.refused())
        *refusal = reading.refusal() + S(" Aucune ligue n'a été créée : corrigez ce fichier, puis réessayez.");
    return reading.key;
}


// The options the season can be played and written with: a refusal, told before anything is made.
QString demoLeagueOptionsRefused(const DemoLeagueOptions& asked, const DemoLeagueOptions& o, QString* key)
{
    if (asked.folder.isEmpty())
        return S("Aucun dossier de programme n'a été indiqué.");
    if (o.week < 1 || o.week > 119)
        return S("La semaine doit être comprise entre 1 et 119 (reçu : %1).").arg(o.week);
    if (!TeamKeys().contains(o.team))
        return S("Équipe inconnue : « %1 ». Équipes possibles : %2.")
            .arg(ShownName(o.team), TeamKeys().join(QStringLiteral(", ")));
    if (!IsSafeFileNamePart(o.leagueName))
        return S("Nom de ligue refusé : « %1 ».").arg(ShownName(o.leagueName));
    // The identity file's fields are Windows-1252 text between "@@@" marks.
    if (o.email.contains(QStringLiteral("@@@")) || !EncodeCp1252(o.email) || !EncodeCp1252(o.leagueName))
        return S("Adresse ou nom de ligue impossible à écrire dans le fichier d'identité : « %1 ».").arg(ShownName(o.email));
    QString keyRefusal;
    *key = demoLeagueKey(o, &keyRefusal);
    return keyRefusal;
}

// The season's files, as the folder writer asks for them.
class DemoSeasonFiles : public DemoProgramFolderFiles {
public:
    explicit DemoSeasonFiles(const DemoLeagueOptions& o) : m_o(o) {}

    void prepare() override
    {
        m_maker = std::make_unique<Maker>(m_o);
        m_maker->build();
    }

    QString fillLeague(const std::shared_ptr<LeagueDb>& db) override
    {
        try {
            WriteLeagueSchema(*db);
            Transaction tx(*db);
            m_maker->writeStart(*db);
            m_maker->playOnFile(db);
            m_maker->writeEnd(*db);
            DemoSeasonEnd(*db, m_o);
            // A league made for a playoff week has its playoffs played up to that week.
            PlayDemoPlayoffs(db, {m_o.folder, m_o.team, m_o.week, qint16(kSeasonYear), m_o.seed});
            AddDemoManagers(*db, m_o.seed, m_o.team);
            WriteDemoSite(*db, m_o.folder, m_o.seed, true);
            tx.Commit();
        } catch (const DemoSiteNotWritten& e) {
            // A page of the site, not the league file: named as the manager knows it.
            return e.message();
        } catch (const DemoPictureNotWritten& e) {
            return e.message();
        }
        return {};
    }

    void letLeagueGo() override { m_maker.reset(); }

    QByteArray identityFile() override
    {
        const QString line = QStringLiteral("@@@%1@@@%2@@@%3@@@%4@@@%5@@@False@@@True@@@")
                                 .arg(m_o.team, m_o.email, m_o.firstTurn ? QStringLiteral("True") : QStringLiteral("False"),
                                      m_maker->leagueIdent(), m_maker->turnId());
        return FileScramble(*EncodeCp1252(line)) + QByteArrayLiteral("\r\n");
    }

    QString makePictureFolders(DemoFoldersMade& made) override
    {
        QString refused;
        MakeDemoPictureFolders(m_o.folder, made, &refused);
        return refused;
    }

    // The pictures are no part of the league: drawn before it replaces the old one, so that a full
    // disk here leaves the old league whole.
    QString writePictures() override
    {
        QString refused;
        WriteDemoPictures(m_o.folder, m_maker->userCoaches(), &refused);
        return refused;
    }

    void keepPictures() override { KeepDemoPicturesWritten(); }
    void removePictures() override { RemoveDemoPicturesWritten(); }
    QStringList takePictureNotes() override { return TakeDemoPictureNotes(); }

private:
    const DemoLeagueOptions& m_o;
    std::unique_ptr<Maker> m_maker;
};

}  // namespace

bool MakeDemoLeague(const DemoLeagueOptions& asked, QString* error, QString* told)
{
    const DemoLeagueDraws draws;
    // Nothing of a run before this one is this run's to tell or to remove.
    TakeDemoPictureNotes();
    KeepDemoPicturesWritten();
    // Every path is the folder's: taken whole once, whatever form the folder was given in
    // (relative, "./x/", with "..").
    DemoLeagueOptions o = asked;
    o.folder = QDir::cleanPath(QDir(asked.folder).absolutePath());
    QString key;
    QString refused = demoLeagueOptionsRefused(asked, o, &key);
    if (told)
        told->clear();
    if (refused.isEmpty()) {
        DemoSeasonFiles files(o);
        refused = FillDemoProgramFolder({o.folder, o.leagueName, o.team, key, o.force}, files, told);
    }
    if (error && !refused.isEmpty())
        *error = refused;
    return refused.isEmpty();
}
