#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file for people: UTF-8 with "\n" after every line, characters no single-byte code page holds
// kept as they are; a write that fails leaves the file it would have replaced untouched.
TEST(SaveFile, Utf8LinesAreWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GeneratedEmail.txt");
    ASSERT_TRUE(WriteUtf8Lines(path, {"Titre : Offre d'échange", "", "Č. Łukasz € 漢"}));
    EXPECT_EQ(readAll(path), QByteArray("Titre : Offre d'échange\n\nČ. Łukasz € 漢\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"GeneratedEmail.txt"});

    EXPECT_FALSE(WriteUtf8Lines(dir.filePath("absent/GeneratedEmail.txt"), {"a"}));
    EXPECT_FALSE(SaveFileAtomically(dir.path(), "a"));
    EXPECT_EQ(readAll(path), QByteArray("Titre : Offre d'échange\n\nČ. Łukasz € 漢\n"));
}

}  // namespace
