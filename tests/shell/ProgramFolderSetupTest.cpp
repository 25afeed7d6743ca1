// The desk's own files written into its program folder: only where nothing stands, never through
// a link, and what could not be written told once a run for a folder, again at the next launch.
#include "ShellTestSupport.h"

#include "art/DeskArt.h"
#include "platform/LaunchValues.h"
#include "shell/ProgramFolderSetup.h"
#include "support/FileFlags.h"
#include "support/PlaceAtName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

int SetupResourceCount(const QString& prefix)
{
    int n = 0;
    for (QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

// A commissioner's picture, a link to a picture out of the folder and one that leads nowhere, at
// the places of the desk's own pictures: each stays as it is, and nothing is written where the
// links lead; the desk's other pictures are installed beside them, and no box is shown.
TEST(ProgramFolderSetup, TheDeskWritesOnlyWhereNothingStandsAndThroughNoLink)
{
    QTemporaryDir home, outside;
    const QStringList paths = DeskPicturePaths();
    ASSERT_GE(paths.size(), 4);
    const QString own = home.filePath(paths[0]);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(own).path()));
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("image du commissaire") > 0);
    }
    const QString photo = outside.filePath(QStringLiteral("photo.jpg"));
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("photo d'ailleurs") > 0);
    }
    const QString nowhere = outside.filePath(QStringLiteral("absente.jpg"));
    const QString linked = home.filePath(paths[1]), dangling = home.filePath(paths[2]);
    for (const auto& [link, target] : {std::pair{linked, photo}, std::pair{dangling, nowhere}}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    }

    ShellRun run;
    PrepareProgramFolder(home.path());
    EXPECT_TRUE(run.dialogs.allAnswered());
    EXPECT_TRUE(run.dialogs.shown().empty());
    EXPECT_EQ(FileBytes(own), QByteArray("image du commissaire"));
    EXPECT_EQ(QFileInfo(linked).symLinkTarget(), photo);
    EXPECT_EQ(FileBytes(photo), QByteArray("photo d'ailleurs"));
    EXPECT_EQ(QFileInfo(dangling).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_GT(QFileInfo(home.filePath(paths[3])).size(), 0);
}

// The start of the box: what is missing of each kind.
QString SetupShortfallStart(const QString& home, int pictures, int sounds, bool help)
{
    QStringList missing;
    if (pictures)
        missing << QStringLiteral("%1 images (dossier Images)").arg(pictures);
    if (sounds)
        missing << QStringLiteral("%1 morceaux de musique (dossier Musique)").arg(sounds);
    if (help)
        missing << QStringLiteral("la page d'aide (dossier Aide)");
    const QString last = missing.takeLast();
    return QStringLiteral("Les fichiers du bureau n'ont pas tous pu être écrits dans le dossier du programme (%1) : "
                          "il manque %2. ")
        .arg(home, missing.isEmpty() ? last : missing.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last);
}

// What could not be written is told once a run, however often the folder is prepared, and again
// by the next launch of the desk.
TEST(ProgramFolderSetup, WhatCouldNotBeWrittenIsToldOnceARunAndAgainAtTheNextLaunch)
{
    // A file where the folder should be: nothing can go into it.
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("Orvalis"));
    {
        QFile file(home);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("pas un dossier") > 0);
    }
    const QString shortfall =
        SetupShortfallStart(home, SetupResourceCount(QStringLiteral(":/art/")), SetupResourceCount(QStringLiteral(":/sound/")), true)
        + QStringLiteral("Le dossier « %1 » n'a pas pu recevoir ses fichiers (Le dossier n'existe pas). Faites de ce "
                         "dossier un dossier ordinaire où vous pouvez écrire, puis relancez le programme : il "
                         "installera ce qui manque. D'ici là, le bureau s'ouvre sans ces fichiers.")
              .arg(home);
    {
        ShellRun run;
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Installation"), shortfall);
        PrepareProgramFolder(home);
        PrepareProgramFolder(home);
        EXPECT_TRUE(run.dialogs.allAnswered());
        EXPECT_EQ(run.dialogs.shown().size(), 1u);
    }
    // As the next launch finds the desk.
    RestoreLaunchValues();
    {
        ShellRun run;
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Installation"), shortfall);
        PrepareProgramFolder(home);
        EXPECT_TRUE(run.dialogs.allAnswered());
    }
    EXPECT_EQ(FileBytes(home), QByteArray("pas un dossier"));
}

// The program folder with everything installed, as a first start leaves it.
void SetupInstalled(const QString& home)
{
    ShellRun run;
    PrepareProgramFolder(home);
    EXPECT_TRUE(run.dialogs.shown().empty());
}

// The lines of the program folder's log, without their time.
QStringList SetupLogLines(const QString& home)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(FileBytes(QDir(home).filePath(QStringLiteral("Orvalis.log")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.section(QLatin1Char('\t'), 1);
    return lines;
}

// One of the desk's folders that is a link leading nowhere, or to a file, a FIFO or a device, is
// named with what it is, in the box and in the log, and nothing is made where it leads; the rest
// of the desk's files are installed. No full disk is guessed.
TEST(ProgramFolderSetup, AFolderThatIsABadLinkIsNamedWithWhatItIs)
{
    QTemporaryDir outer;
    const QString home = outer.filePath(QStringLiteral("Orvalis"));
    const QString outside = outer.filePath(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString tube = QDir(outside).filePath(QStringLiteral("tube"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    SetupInstalled(home);
    const int pictures = SetupResourceCount(QStringLiteral(":/art/"));
    const struct {
        Standing standing;
        QString leadsTo;  // for LinkIn
        const char* kind;
    } links[] = {
        {Standing::LinkNowhere, {}, "c'est un lien qui ne mène nulle part"},
        {Standing::LinkOut, {}, "c'est un lien vers un fichier"},
        {Standing::LinkIn, tube, "c'est un lien vers un tube nommé"},
        {Standing::LinkIn, QStringLiteral("/dev/null"), "c'est un lien vers un périphérique"},
    };
    for (const char* folder : {"Musique", "Images", "Images/Logos", "Aide"})
        for (const auto& link : links) {
            const QString name = QString::fromUtf8(folder);
            SCOPED_TRACE(name.toStdString() + " " + link.kind);
            // The folder as the desk made it is set aside, what is tried stands in its place.
            const QString path = QDir(home).filePath(name);
            const QString aside = outer.filePath(QStringLiteral("de-cote"));
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
                ASSERT_TRUE(QDir().rename(path, aside));
            }
            PlaceAtName(link.standing, path, outside, link.leadsTo);
            const QStringList outsideBefore = QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
            QFile::remove(QDir(home).filePath(QStringLiteral("Orvalis.log")));

            ShellRun run;
            run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Installation"));
            PrepareProgramFolder(home);
            ASSERT_EQ(run.dialogs.shown().size(), 1u);
            const QString text = run.dialogs.shown()[0].text;
            const QString said = QStringLiteral("« %1 » n'est pas un dossier (%2) : le bureau n'y touche pas.")
                                     .arg(name, QString::fromUtf8(link.kind));
            const int lost = name == QLatin1String("Musique") ? SetupResourceCount(QStringLiteral(":/sound/"))
                             : name == QLatin1String("Images") ? pictures
                             : name == QLatin1String("Images/Logos") ? SetupResourceCount(QStringLiteral(":/art/Images/Logos/"))
                                                                     : 0;
            EXPECT_EQ(text.toStdString(),
                      (SetupShortfallStart(home, name.startsWith(QLatin1String("Images")) ? lost : 0,
                                           name == QLatin1String("Musique") ? lost : 0, name == QLatin1String("Aide"))
                       + said
                       + QStringLiteral(" Remplacez « %1 » par un dossier, ou par un lien vers un dossier, puis relancez "
                                        "le programme : il installera ce qui manque. D'ici là, le bureau s'ouvre sans "
                                        "ces fichiers.")
                             .arg(name))
                          .toStdString());
            EXPECT_EQ(SetupLogLines(home), QStringList{QStringLiteral("Installation\t%1\t%2").arg(home, said)});
            EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), outsideBefore)
                << "nothing made where the link leads";
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            // Put back as it was for the next case, the box of this run's folder forgotten.
            ASSERT_TRUE(QFile::remove(path));
            if (QFileInfo::exists(aside)) {
                ASSERT_TRUE(QDir().rename(aside, path));
            }
            RestoreLaunchValues();
        }
}

// A folder that stands but refuses its files (immutable, or one of /proc, which takes no new
// name) is named with the system's reason, in the box and in the log, after a folder that is a
// link leading nowhere: no full disk is guessed, and what to do follows the reason.
TEST(ProgramFolderSetup, AFolderThatRefusesItsFilesIsNamedWithTheSystemsReason)
{
    // A folder's name as the manager gave it: a whole pair shown as it is, what hides made visible.
    QTemporaryDir outer;
    const QString home = outer.filePath(QStringLiteral("Orvalis 🏒") + QChar(0x200B));
    const QString shown = outer.filePath(QStringLiteral("Orvalis 🏒\\x200b"));
    const QString musique = QDir(home).filePath(QStringLiteral("Musique"));
    SetupInstalled(home);
    ASSERT_TRUE(QDir(musique).removeRecursively());
    const QString start = SetupShortfallStart(shown, 0, SetupResourceCount(QStringLiteral(":/sound/")), false);
    const QString end = QStringLiteral(", puis relancez le programme : il installera ce qui manque. D'ici là, le bureau "
                                       "s'ouvre sans ces fichiers.");
    const QString nowhere = QStringLiteral("« Musique » n'est pas un dossier (c'est un lien qui ne mène nulle part) : le "
                                           "bureau n'y touche pas.");
    const QString immutable = QStringLiteral("Le dossier « Musique » n'a pas pu recevoir ses fichiers (Ce dossier est "
                                             "protégé contre toute modification).");
    const QString proc = QStringLiteral("Le dossier « Musique » n'a pas pu recevoir ses fichiers (Ce dossier ne prend "
                                        "pas de nouveaux fichiers, ou il vient d'être retiré).");
    const struct {
        const char* what;
        std::function<bool()> put;
        QString said, advice;
    } cases[] = {
        {"a link that leads nowhere",
         [&] { return ::symlink("/nulle/part", QFile::encodeName(musique).constData()) == 0; }, nowhere,
         QStringLiteral("Remplacez « Musique » par un dossier, ou par un lien vers un dossier")},
        {"immutable", [&] { return QDir().mkpath(musique) && SetFileFlag(musique, FileFlag::Immutable, true); }, immutable,
         QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection de ce dossier")},
        {"a link to /proc", [&] { return ::symlink("/proc", QFile::encodeName(musique).constData()) == 0; }, proc,
         QStringLiteral("Faites de ce dossier un dossier ordinaire où vous pouvez écrire")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.put()) {
            std::printf("[  SKIPPED ] Musique %s: the disk or the user cannot have it here\n", c.what);
            QDir(musique).removeRecursively();
            continue;
        }
        ShellRun run;
        run.dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Installation"), start + c.said + QLatin1Char(' ') + c.advice + end);
        PrepareProgramFolder(home);
        EXPECT_TRUE(run.dialogs.allAnswered());
        SetFileFlag(musique, FileFlag::Immutable, false);
        ::unlink(QFile::encodeName(musique).constData());
        QDir(musique).removeRecursively();
        RestoreLaunchValues();
    }
    // The log holds each, as the box said it, and guesses no full disk.
    const QStringList lines = SetupLogLines(home);
    EXPECT_EQ(lines.size(), 3);
    for (const QString& said : {nowhere, immutable, proc})
        EXPECT_TRUE(lines.contains(QStringLiteral("Installation\t%1\t%2").arg(shown, said))) << said.toStdString();
    EXPECT_FALSE(FileBytes(QDir(home).filePath(QStringLiteral("Orvalis.log"))).contains("plein"));
}

}  // namespace
