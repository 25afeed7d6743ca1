// The record a run of the demo maker keeps of its waiting files, each noted before it takes its
// name: the next run removes a file at a waiting name only on the word of such a record, once the
// run that wrote it has ended. A file another put at one of those names is named and left, the run
// going around it where it does not need the name; a record that cannot be read as the maker
// writes it, or whose run may still be under way, is named and nothing it notes is removed.
#include "DemoMakerRuns.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/LeagueLockFile.h"
#include "support/ChildUnderFileLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QByteArray kWaitingRecordForeign = QByteArrayLiteral("le fichier d'un autre");

QString WaitingRecordTaken(const QString& path)
{
    return QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais ce "
                          "n'en est pas un (c'est un fichier) : le créateur de ligues n'y touche pas. Déplacez-le, puis "
                          "réessayez.")
        .arg(path);
}

// A run killed as its copy takes its waiting name leaves its league, its pages and its copy there,
// and its record. Another's file then renamed over one of its pages, and another's put at a name
// the next run does not write: that run removes the killed run's files and its record, refuses
// naming the page's file it needs the name of, and, that file moved, makes its league and names
// the other, left as it stands.
TEST_F(DemoMakerOnDisk, AKilledRunsRecordRemovesWhatItNotesAndNothingPutAtItsNames)
{
    QTemporaryDir outer;
    DemoLeagueOptions asked = options;
    asked.folder = outer.filePath(QStringLiteral("f"));
    asked.seed = 99;
    const QString copy = DemoWaitingPath(asked.folder + QStringLiteral("/Database/Vespra.mdb"));
    const std::optional<QString> said = SaidByChild(
        [] {
            ::alarm(120);
            return true;
        },
        [&] {
            SetDemoWaitingWrittenHook([&](const QString& written) {
                if (written == copy)
                    ::_exit(0);
            });
            QString error;
            MakeDemoLeague(asked, &error);
            return QStringLiteral("never killed");
        });
    ASSERT_TRUE(said.has_value() && said->isEmpty()) << "killed as the copy took its waiting name";
    const QString page = DemoWaitingPath(asked.folder + QStringLiteral("/Site/AllStarGame.html"));
    const QString other = DemoWaitingPath(asked.folder + QStringLiteral("/Sauvegarde/Quillmere_Boston.Idt"));
    ASSERT_EQ(Leftovers(asked.folder), "CreateurLigue-attente, Database/Vespra.mdb.orvalis-part, "
                                       "Sauvegarde/Quillmere.mdb.orvalis-part, Site/AllStarGame.html.orvalis-part, "
                                       "Site/CalendrierComplet.html.orvalis-part, Site/CalendrierEquipe.html.orvalis-part");
    WriteTestFile(outer.filePath(QStringLiteral("autre")), kWaitingRecordForeign);
    ASSERT_EQ(::rename(QFile::encodeName(outer.filePath(QStringLiteral("autre"))).constData(), QFile::encodeName(page).constData()),
              0);
    WriteTestFile(other, kWaitingRecordForeign);

    QString error, told;
    EXPECT_FALSE(MakeDemoLeague(asked, &error, &told));
    EXPECT_EQ(error.toStdString(), WaitingRecordTaken(page).toStdString());
    EXPECT_EQ(Leftovers(asked.folder), "Sauvegarde/Quillmere_Boston.Idt.orvalis-part, Site/AllStarGame.html.orvalis-part");
    EXPECT_EQ(FileBytes(page), kWaitingRecordForeign);
    EXPECT_EQ(FileBytes(other), kWaitingRecordForeign);

    ASSERT_TRUE(QFile::rename(page, outer.filePath(QStringLiteral("deplace"))));
    ASSERT_TRUE(MakeDemoLeague(asked, &error, &told)) << error.toStdString();
    EXPECT_EQ(told.toStdString(),
              QStringLiteral("« %1 » (c'est un fichier) porte un nom que le créateur de ligues réserve à ses fichiers en "
                             "cours d'écriture, mais ce n'en est pas un : le créateur de ligues le laisse tel quel. "
                             "Déplacez-le avant de relancer le créateur de ligues sur ce dossier.")
                  .arg(other)
                  .toStdString());
    EXPECT_EQ(FileBytes(other), kWaitingRecordForeign);
    EXPECT_EQ(Leftovers(asked.folder), "Sauvegarde/Quillmere_Boston.Idt.orvalis-part");
    ASSERT_TRUE(QFile::remove(other));
    ExpectWholeNewLeague(asked.folder, {}, QStringLiteral("Montreal"));
}

// A process that ran the maker's code and still runs: it says who it is, then waits to be ended.
class WaitingRecordLiveWriter {
public:
    WaitingRecordLiveWriter()
    {
        int channel[2];
        if (::pipe(channel) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const ProcessMark mark = ThisProcessMark();
            const QByteArray said = QByteArray::number(mark.pid) + ' ' + QByteArray::number(mark.start) + ' '
                                    + (mark.system.isEmpty() ? QByteArray("-") : mark.system);
            if (::write(channel[1], said.constData(), size_t(said.size())) != said.size())
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(channel[1]);
        char buffer[128] = {};
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer - 1);
        ::close(channel[0]);
        m_mark = n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
    }
    ~WaitingRecordLiveWriter() { end(); }
    WaitingRecordLiveWriter(const WaitingRecordLiveWriter&) = delete;
    WaitingRecordLiveWriter& operator=(const WaitingRecordLiveWriter&) = delete;

    // "<pid> <start> <system>", as a record names its writer; empty when the process could not start.
    const QByteArray& mark() const { return m_mark; }
    pid_t pid() const { return m_pid; }
    void end()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    QByteArray m_mark;
};

// A record that cannot be read as the maker writes it (a FIFO, lines of another form, a file it
// could not have noted), or one a process that still runs wrote: the run is refused naming it,
// and neither it nor the file it notes is touched. Its writer ended, the record is followed.
TEST_F(DemoMakerOnDisk, ARecordNotTheMakersOrOfARunUnderWayIsNamedAndNothingItNotesIsRemoved)
{
    const QString record = path("CreateurLigue-attente");
    const QString page = DemoWaitingPath(path("Site/AllStarGame.html"));
    WriteTestFile(page, kWaitingRecordForeign);
    const std::optional<DemoWrittenFile> file = DemoWrittenFileAt(page);
    ASSERT_TRUE(file.has_value());
    const QByteArray noted = QByteArray::number(file->device) + ':' + QByteArray::number(file->inode) + ':'
                             + QByteArray::number(file->birth) + " Site/AllStarGame.html.orvalis-part\n";
    auto written = [](const QByteArray& writer) {
        return "Fichiers en attente du créateur de ligues\nProcessus " + writer + " 1\nLigue Quillmere\nClub Montreal\n";
    };
    WaitingRecordLiveWriter live;
    ASSERT_FALSE(live.mark().isEmpty());
    const QString unread = QStringLiteral("Le fichier %1 %2 : le créateur de ligues ne retire aucun des fichiers en attente "
                                          "qu'il désigne. Vérifiez d'où vient ce fichier, puis retirez-le, ainsi que les "
                                          "fichiers en attente (« .orvalis-part ») qu'il aurait laissés, et réessayez.");
    const struct {
        const char* what;
        QByteArray bytes;  // empty: a FIFO
        QString said;
    } cases[] = {
        {"a FIFO", {}, unread.arg(record, QStringLiteral("n'est pas un fichier ordinaire (c'est un tube nommé)"))},
        {"another form", "n'importe quoi\n",
         unread.arg(record, QStringLiteral("ne se lit pas à sa ligne 1 (« n'importe quoi »)"))},
        {"a file it could not have noted", written("1 1 -") + "1:2:3 Sauvegarde/Quillmere.mdb\n",
         unread.arg(record, QStringLiteral("ne se lit pas à sa ligne 5 (« 1:2:3 Sauvegarde/Quillmere.mdb »)"))},
        {"a process that still runs", written(live.mark()) + noted,
         QStringLiteral("Le fichier %1 a été écrit par un créateur de ligues qui tourne encore (processus %2) : le créateur "
                        "de ligues ne retire aucun des fichiers en attente qu'il désigne. Attendez que ce programme ait "
                        "terminé, puis réessayez.")
             .arg(record)
             .arg(live.pid())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(record).constData(), 0644), 0);
        else
            WriteTestFile(record, c.bytes);
        const auto entries = EntriesUnder(folder.path(), TreeFolders::Listed);
        QString error;
        EXPECT_FALSE(MakeDemoLeague(options, &error));
        EXPECT_EQ(error.toStdString(), c.said.toStdString());
        EXPECT_TRUE(EntriesUnder(folder.path(), TreeFolders::Listed) == entries) << "nothing touched";
        ASSERT_TRUE(QFile::remove(record));
    }

    // Its writer ended, the same record is followed: the file it notes goes, and the record.
    WriteTestFile(record, written(live.mark()) + noted);
    live.end();
    QString error;
    EXPECT_FALSE(MakeDemoLeague(options, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("déjà (utilisez --force"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(page));
    EXPECT_FALSE(QFileInfo::exists(record));
    EXPECT_TRUE(LeagueFiles(folder.path()) == before);
}

}  // namespace
