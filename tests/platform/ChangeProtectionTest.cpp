// A refusal where a file or a folder is protected against any change (immutable, append-only) is
// told as that protection, with whom to ask to lift it: nobody gives himself that right. A refusal
// where none stands stays what it is, a missing right told as one.
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include "support/FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <unistd.h>

namespace {

void changeProtectionWrite(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1) << path.toStdString();
}

TEST(ChangeProtection, ARefusalWhereAProtectionStandsIsToldAsThatProtection)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Sauvegarde"));
    const QString inFolder = folder + QStringLiteral("/Quillmere.mdb");
    const QString journal = dir.filePath(QStringLiteral("journal.txt"));
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    changeProtectionWrite(inFolder);
    changeProtectionWrite(journal);
    changeProtectionWrite(plain);
    if (!SetFileFlag(folder, FileFlag::Immutable, true))
        GTEST_SKIP() << "the disk or the user cannot make a folder immutable here";
    const bool appendOnly = SetFileFlag(journal, FileFlag::AppendOnly, true);
    // The flags go with the test, whatever it finds: the folder must be removable.
    struct Lifted {
        QString folder, journal;
        ~Lifted()
        {
            SetFileFlag(folder, FileFlag::Immutable, false);
            SetFileFlag(journal, FileFlag::AppendOnly, false);
        }
    } lifted{folder, journal};

    // What the system itself says of a write in the immutable folder, and how it is told.
    const QString added = folder + QStringLiteral("/Nouveau.txt");
    const SaveFileResult written = SaveFileAtomicallyOrError(added, "x");
    EXPECT_EQ(written.error, EPERM);
    EXPECT_EQ(SaveFileErrorText(written.error, added).toStdString(), "Ce dossier est protégé contre toute modification");
    EXPECT_EQ(SaveFileAdvice(written.error, added).toStdString(),
              QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection du dossier « %1 »")
                  .arg(folder)
                  .toStdString());

    using Act = SystemAct;
    const struct {
        int error;
        Act act;
        QString path;
        const char* said;
    } cases[] = {
        {EPERM, Act::Creating, folder, "Ce dossier est protégé contre toute modification"},
        {EACCES, Act::Creating, folder, "Ce dossier est protégé contre toute modification"},
        {EPERM, Act::Writing, inFolder, "Ce dossier est protégé contre toute modification"},
        {EPERM, Act::Removing, inFolder, "son dossier est protégé contre toute modification"},
        {EPERM, Act::Writing, journal, "Ce fichier est protégé contre toute modification"},
        {EACCES, Act::Removing, journal, "il est protégé contre toute modification"},
        // No protection: a missing right is one, the system's refusal is not told as a right.
        {EACCES, Act::Writing, plain, "Vous n'avez pas le droit d'écrire dans ce dossier"},
        {EPERM, Act::Writing, plain, "Le système ne permet pas d'écrire dans ce dossier"},
        {EPERM, Act::Removing, plain, "son dossier ne permet pas de le retirer"},
        {EACCES, Act::Reading, journal, "Vous n'avez pas le droit de lire ce fichier"},
        {ENOSPC, Act::Writing, inFolder, "Le disque est plein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        if (appendOnly || c.path != journal) {
            EXPECT_EQ(SystemErrorTextAt(c.error, c.act, c.path).toStdString(), c.said);
        }
    }
    const QString toLift = QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection du fichier « %1 »");
    if (appendOnly) {
        EXPECT_EQ(SaveFileAdvice(EPERM, journal).toStdString(), toLift.arg(journal).toStdString());
        EXPECT_EQ(SaveFileErrorText(SaveFileResult{EACCES, false, true, journal}).toStdString(),
                  QStringLiteral("Le fichier « %1 » refuse l'écriture : il est protégé contre toute modification")
                      .arg(journal)
                      .toStdString());
        EXPECT_EQ(SaveFileAdvice(SaveFileResult{EACCES, false, true, journal}).toStdString(), toLift.arg(journal).toStdString());
    }
    EXPECT_EQ(SaveFileAdvice(EACCES, plain).toStdString(), "Donnez-vous le droit d'écrire dans ce dossier et sur ce "
                                                           "fichier (ou demandez-le à l'administrateur de l'ordinateur)");
    EXPECT_EQ(SaveFileAdvice(EPERM, plain).toStdString(),
              "Demandez à l'administrateur de l'ordinateur de permettre l'écriture dans ce dossier");
    EXPECT_EQ(SaveFileErrorText(SaveFileResult{EACCES, false, true, plain}).toStdString(),
              QStringLiteral("Le fichier « %1 » refuse l'écriture : il est en lecture seule pour vous").arg(plain).toStdString());
}

}  // namespace
