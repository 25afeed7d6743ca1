// Pictures of the desk for its documents, taken by the desk itself: the program folder is started
// as a manager starts it (start screen, league file, splash, turn start), then each screen is
// opened in the main window from its menu's registration and the whole window is grabbed.
//   orvalis-screenshots --league <dossier>/Sauvegarde/<ligue>.mdb --out <dossier> [--size 1024x768]
// The program folder is the league's: ORVALIS_HOME is set to it. Run it offscreen
// (QT_QPA_PLATFORM=offscreen); scripts/screenshots builds it and makes the demo league first.
#include "art/DeskArt.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/AudioOut.h"
#include "platform/Dialogs.h"
#include "platform/FileLayer.h"
#include "platform/FrenchTranslations.h"
#include "platform/PictureFile.h"
#include "shell/MDIForm1.h"
#include "shell/ProgramFolderSetup.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The screens shown, and the file each one is kept in.
const std::pair<const char*, const char*> kShotScreens[] = {
    {"frmCover", "desk-cover.png"},
    {"frmTrios", "desk-lines.png"},
};

// No sound: the pictures need none, and a machine without a sound card must not stop them.
class ShotsSilence : public AudioOut {
public:
    void play(AudioChannel, const QString&) override {}
    void stop(AudioChannel, const QString&) override {}
};

// Every box gets its safe answer (OK, No, Cancel) and is told on the terminal; the file dialog of
// the start screen gets the league.
class ShotsDialogs : public DialogHandler {
public:
    explicit ShotsDialogs(QString league) : league(std::move(league)), m_previous(SetDialogHandler(this)) {}
    ~ShotsDialogs() override { SetDialogHandler(m_previous); }
    MsgAnswer messageBox(const MsgBoxRequest& r) override
    {
        std::fprintf(stderr, "box answered: %s : %s\n", qPrintable(r.title), qPrintable(r.text));
        switch (r.buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::YesNo: return MsgAnswer::No;
        default: return MsgAnswer::Cancel;
        }
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return league; }
    QString league;

private:
    DialogHandler* m_previous;
};

// Answers the start screen and the splash as the manager would, and closes each screen the turn
// start waits on. Each answer runs from its own queued call: it may open a wait of its own.
void shotsAnswer()
{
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
        // The start screen back again: the league was refused, and the box said why.
        static int opened = 0;
        if (++opened > 1) {
            EndRun();
            return;
        }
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
    later([top] {
        if (top)
            top->close();
    });
}

void shotsSettle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The share of a picture that differs from its most common colour: a blank or black grab gives 0.
double shotsInk(const QImage& image)
{
    QHash<QRgb, int> counts;
    int total = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2, ++total)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int n : counts)
        most = std::max(most, n);
    return total ? 1.0 - double(most) / total : 0.0;
}

void shotsQuiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg || text.contains(QLatin1String("does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

int shotsUsage()
{
    std::fprintf(stderr, "Usage : orvalis-screenshots --league <fichier .mdb> --out <dossier> [--size LxH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(shotsQuiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvalis"));
    QApplication::setWindowIcon(QIcon(kDeskIconResource));

    QString league, out;
    QSize size(1024, 768);
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == QLatin1String("--league") && hasValue) {
            league = QFileInfo(args[++i]).absoluteFilePath();
        } else if (args[i] == QLatin1String("--out") && hasValue) {
            out = QFileInfo(args[++i]).absoluteFilePath();
        } else if (args[i] == QLatin1String("--size") && hasValue) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() != 2)
                return shotsUsage();
            size = QSize(wh[0].toInt(), wh[1].toInt());
        } else {
            return shotsUsage();
        }
    }
    if (league.isEmpty() || out.isEmpty() || size.width() < 320 || size.height() < 240)
        return shotsUsage();
    if (!LookAtName(league, FileLink::Followed).isFile()) {
        std::fprintf(stderr, "no league file at %s\n", qPrintable(league));
        return 1;
    }
    // The program folder is the one holding the league's Sauvegarde.
    const QString home = QDir::cleanPath(QFileInfo(league).absolutePath() + QStringLiteral("/.."));
    qputenv("ORVALIS_HOME", QFile::encodeName(home));

    InstallFrenchTranslations();
    RegisterAllScreens();
    ShotsSilence silence;
    SetActiveAudio(&silence);
    ShotsDialogs dialogs(league);
    // A refused start ends the run here instead of closing every window.
    SetEndRunHook([] {});

    int code = 0;
    {
        MDIForm1 desk;
        desk.resize(size);
        desk.show();
        QTimer answerer;
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [] { shotsAnswer(); });
        answerer.start();
        desk.MDIForm_Load();
        answerer.stop();
        if (RunEnded() || Run.UserTeam.isEmpty()) {
            std::fprintf(stderr, "the desk did not reach its menus with %s\n", qPrintable(league));
            code = 1;
        }
        MakeFolders(out);
        for (const auto& [name, file] : kShotScreens) {
            if (code)
                break;
            QPointer<QWidget> w = CreateScreen(QString::fromLatin1(name));
            if (!w) {
                std::fprintf(stderr, "%s is not registered\n", name);
                code = 1;
                break;
            }
            Run.ScreenOpen = true;
            ShowAtTopLeft(w);
            shotsSettle(800);
            const QImage shot = desk.grab().toImage().convertToFormat(QImage::Format_RGB888);
            const QString path = QDir(out).filePath(QLatin1String(file));
            if (shotsInk(shot) < 0.05) {
                std::fprintf(stderr, "%s shows only a plain fill: not saved\n", name);
                code = 1;
            } else if (!SavePictureFile(shot, path, "PNG", 0)) {  // the strongest compression: the pictures are kept in the sources
                std::fprintf(stderr, "%s could not be written\n", qPrintable(path));
                code = 1;
            } else {
                std::printf("%s (%dx%d)\n", qPrintable(path), shot.width(), shot.height());
            }
            if (w)
                w->close();
            shotsSettle(50);
            UnloadChildScreens();
            Run.WaitFlag = false;
        }
        UnloadChildScreens();
    }
    CloseDatabases();
    SetActiveAudio(nullptr);
    return code;
}
