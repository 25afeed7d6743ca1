/*
 * Creates one chosen kind of entry at a path, so that a test can see how a program meets it, and
 * gives the French wording for each kind. The parent folder comes first, then the outside file
 * when a link needs it, then the entry itself. Paths go to the system calls in Qt's file name
 * encoding. A refusal is reported as a fatal test failure.
 */
#include "PlaceAtName.h"
#include "FileFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void placedWrite(const QString& path, const QByteArray& bytes)
{
    // A fatal assertion returns from the function it stands in, which must therefore return void.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

}  // namespace

void PlaceAtName(Standing what, const QString& path, const QString& outside, const QString& in)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray name = QFile::encodeName(path);
    const QString victim = QDir(outside).filePath(QStringLiteral("victime.txt"));
    // A file already there is kept with its content, so several links can share it and a test can
    // supply its own.
    if ((what == Standing::HardLinkOut || what == Standing::LinkOut) && !QFileInfo::exists(victim)) {
        placedWrite(victim, kPlacedOutsideBytes);
    }
    switch (what) {
    case Standing::File:
        placedWrite(path, kPlacedFileBytes);
        break;
    case Standing::HardLinkOut:
        // Both names must be on one file system, and the new one must not exist yet: link never
        // replaces an entry.
        ASSERT_EQ(::link(QFile::encodeName(victim).constData(), name.constData()), 0) << path.toStdString();
        break;
    case Standing::LinkOut:
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), name.constData()), 0) << path.toStdString();
        break;
    case Standing::LinkIn:
        ASSERT_EQ(::symlink(QFile::encodeName(in).constData(), name.constData()), 0) << path.toStdString();
        break;
    case Standing::LinkNowhere:
        // symlink stores the target's text without checking it, so a missing target is no error.
        ASSERT_EQ(::symlink(QFile::encodeName(QDir(outside).filePath(QStringLiteral("absente.txt"))).constData(),
                            name.constData()),
                  0)
            << path.toStdString();
        break;
    case Standing::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0644), 0) << path.toStdString();
        break;
    case Standing::Socket:
        ASSERT_TRUE(MakeSocketAt(path)) << path.toStdString();
        break;
    case Standing::Folder:
        // mkpath also succeeds when the folder already exists, unlike the link and FIFO calls.
        ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
        break;
    }
}

const char* StandingKind(Standing what)
{
    switch (what) {
    case Standing::File:
    case Standing::HardLinkOut:
        return "c'est un fichier";
    case Standing::LinkOut:
    case Standing::LinkIn:
    case Standing::LinkNowhere:
        return "c'est un lien";
    case Standing::Fifo:
        return "c'est un tube nommé";
    case Standing::Socket:
        return "c'est une prise de communication";
    case Standing::Folder:
        return "c'est un dossier";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "";
}
