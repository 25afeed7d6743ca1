#include "BenchDesk.h"

#include "RecordingAudio.h"

#include "demo/DemoLeague.h"
#include "art/DeskArt.h"
#include "sound/DeskSound.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "shell/MDIForm1.h"
#include "desk/ShellServices.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <memory>

namespace {

const char* const kBenchDeskKey = "cle-des-mesures";

// Safe answers to every box (OK, No, Cancel); the file dialog gets the league of the week.
class BenchDialogs : public DialogHandler {
public:
    BenchDialogs() : m_previous(SetDialogHandler(this)) {}
    ~BenchDialogs() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& r) override
    {
        if (boxes++ == 0)
            firstText = r.title + QStringLiteral(" : ") + r.text;
        switch (r.buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::YesNo: return MsgAnswer::No;
        default: return MsgAnswer::Cancel;
        }
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return leagueFile; }

    QString leagueFile;
    int boxes = 0;
    QString firstText;

private:
    DialogHandler* m_previous;
};

struct BenchDeskState {
    std::map<int, std::unique_ptr<QTemporaryDir>> pristine;  // by week
    std::map<int, QString> leagueRelative;
    std::unique_ptr<QTemporaryDir> live;
    std::unique_ptr<MDIForm1> desk;
    BenchDialogs dialogs;
    RecordingAudio audio;
    QStringList answered;
    int week = 0;
};

BenchDeskState& benchDeskState()
{
    static BenchDeskState s;
    return s;
}

// The bytes of `from` in a new file at `to`, unsynced: a copy for the measures, which no power cut
// concerns.
bool benchDeskCopyFile(const QString& from, const QString& to)
{
    const RegularFileBytes read = ReadRegularFile(from, qint64(1) << 32, RegularFile::LinkAtName::Followed);
    if (!read.read())
        return false;
    const int fd = OpenFile(to, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const int error = WriteWhole(fd, read.bytes);
    return ::close(fd) == 0 && error == 0;
}

// The league and what the desk writes are copied; the pictures and the music, which the desk only
// reads, are linked, so that a turn start is not measured with a copy of the media. `relative`:
// the folder's path under both, empty or starting with "/".
bool benchDeskCopyFolder(const QString& from, const QString& to, const QString& relative = QString())
{
    // Files, links to files among them, and the folders under it that are no links.
    QStringList files, folders;
    const int listed = ListFolder(AT_FDCWD, QFile::encodeName(from + relative), [&](int fd, const QByteArray& name) {
        const FileLook look = LookAtName(fd, name);
        const QString path = relative + QLatin1Char('/') + QFile::decodeName(name);
        if (look.isFolder())
            folders << path;
        else if (look.isFile() || (look.isLink() && LookAtName(fd, name, FileLink::Followed).isFile()))
            files << path;
    });
    if (listed != 0)
        return false;
    // Only a folder that holds files is made.
    if (!files.isEmpty() && MakeFolders(to + relative) != 0)
        return false;
    for (const QString& file : files) {
        const bool media = file.startsWith(QLatin1String("/Images/")) || file.startsWith(QLatin1String("/Musique/"));
        if (media && GiveSecondName(from + file, to + file) == 0)
            continue;
        if (!benchDeskCopyFile(from + file, to + file))
            return false;
    }
    for (const QString& folder : folders)
        if (!benchDeskCopyFolder(from, to, folder))
            return false;
    return true;
}

void benchDeskMakePristine(int week)
{
    auto& s = benchDeskState();
    if (s.pristine.count(week))
        return;
    auto dir = std::make_unique<QTemporaryDir>();
    DemoLeagueOptions o;
    o.folder = dir->path();
    o.week = week;
    o.key = QString::fromLatin1(kBenchDeskKey);
    QString error;
    if (!MakeDemoLeague(o, &error)) {
        std::fprintf(stderr, "demo league of week %d: %s\n", week, qPrintable(error));
        std::exit(1);
    }
    // The desk's own pictures and music, as a first start writes them.
    InstallDeskPictures(dir->path());
    InstallDeskSounds(dir->path());
    s.leagueRelative[week] = DemoLeagueFilePath(o).mid(dir->path().size());
    s.pristine[week] = std::move(dir);
}

// Answers the start screen and the splash as the user would, and closes any other screen the
// turn start waits on. Each answer runs from its own queued call: the answer opens the next wait,
// and a timer is never delivered again while its own handler is still running.
void benchDeskAnswer()
{
    auto& s = benchDeskState();
    static bool pending = false;
    if (pending)
        return;
    auto later = [](std::function<void()> act) {
        pending = true;
        QTimer::singleShot(0, [act] {
            pending = false;
            act();
        });
    };
    if (auto* depart = qobject_cast<frmDepart*>(QApplication::activeModalWidget())) {
        QPointer<frmDepart> d = depart;
        later([d] {
            if (d)
                d->Command5->click();
        });
        return;
    }
    const QList<QWidget*> loaded = LoadedScreens();
    if (loaded.isEmpty() || !Run.WaitFlag)
        return;
    QPointer<QWidget> top = loaded.last();
    if (auto* splash = qobject_cast<frmLoad*>(top.data())) {
        QPointer<frmLoad> l = splash;
        later([l] {
            if (l)
                l->Command1->click();
        });
        return;
    }
    s.answered << top->objectName();
    later([top] {
        if (top)
            top->close();
    });
}

}  // namespace

void BenchDesk::StartTurn(int week)
{
    PrepareTurn(week);
    RunPreparedTurn(week);
}

void BenchDesk::PrepareTurn(int week)
{
    auto& s = benchDeskState();
    benchDeskMakePristine(week);
    s.desk.reset();
    UnloadChildScreens();
    CloseDatabases();
    ResetRunState();
    ResetShellServices();
    SetEndRunHook([] {});
    s.live = std::make_unique<QTemporaryDir>();
    if (!benchDeskCopyFolder(s.pristine[week]->path(), s.live->path())) {
        std::fprintf(stderr, "copy of the demo folder failed\n");
        std::exit(1);
    }
    qputenv("ORVALIS_HOME", s.live->path().toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", kBenchDeskKey);
    s.dialogs.leagueFile = s.live->path() + s.leagueRelative[week];
    s.answered.clear();
}

void BenchDesk::RunPreparedTurn(int week)
{
    auto& s = benchDeskState();

    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [] { benchDeskAnswer(); });
    answerer.start();
    s.desk = std::make_unique<MDIForm1>();
    s.desk->MDIForm_Load();
    answerer.stop();
    if (RunEnded() || Run.UserTeam.isEmpty()) {
        std::fprintf(stderr, "the turn start of week %d did not reach the menus\n", week);
        std::exit(1);
    }
    s.week = week;
}

void BenchDesk::Use(int week)
{
    if (benchDeskState().week != week)
        StartTurn(week);
}

MDIForm1* BenchDesk::Desk() { return benchDeskState().desk.get(); }
int BenchDesk::CurrentWeek() { return benchDeskState().week; }

int BenchDesk::TakeBoxCount()
{
    auto& d = benchDeskState().dialogs;
    const int n = d.boxes;
    d.boxes = 0;
    return n;
}

QString BenchDesk::TakeFirstBoxText()
{
    auto& d = benchDeskState().dialogs;
    const QString t = d.firstText;
    d.firstText.clear();
    return t;
}

QStringList BenchDesk::AnsweredScreens() { return benchDeskState().answered; }

void BenchDesk::Shutdown()
{
    auto& s = benchDeskState();
    s.desk.reset();
    UnloadChildScreens();
    CloseDatabases();
    s.week = 0;
}
