// A first run of the demo maker (no --force) gives every final name only where nothing stands: a
// file another program renames to the league's name, a page's or the identity file's while the run
// works (once the set was found free, or in the moment before the new file takes that name) is
// kept with its bytes, named, and the run is refused with nothing of its own left. That file moved,
// the next run makes the league.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <string>

using namespace makerdisk;

namespace {

const QByteArray kFirstRunForeign = QByteArrayLiteral("le fichier d'un autre programme");

struct FirstRunPut {
    const char* name;     // the final name another program takes, relative to the folder
    bool beforeItsRename;  // at the new file's own rename, else once the set was found free
};

void PrintTo(const FirstRunPut& put, std::ostream* out)
{
    *out << put.name << (put.beforeItsRename ? ", as the new file takes it" : ", once the set was found free");
}

class DemoMakerFirstRunNameTaken : public ::testing::TestWithParam<FirstRunPut> {};

TEST_P(DemoMakerFirstRunNameTaken, TheFileIsKeptNamedAndTheNextRunMakesTheLeagueOnceItIsMoved)
{
    const FirstRunPut put = GetParam();
    QTemporaryDir outer;
    const QString f = outer.filePath(QStringLiteral("f"));
    const QString foreign = outer.filePath(QStringLiteral("autre"));
    WriteTestFile(foreign, kFirstRunForeign);
    const QString at = f + QLatin1Char('/') + QString::fromUtf8(put.name);
    const QStringList args = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("99")};
    // Put just before the first rename to that name, or right after the last page took its
    // waiting name, before the replacement looks at the names.
    const MakerRun run = RunMaker(
        f, args,
        {std::nullopt, put.beforeItsRename ? QStringLiteral("1:put-before") : QStringLiteral("1:put-after"), {},
         {{QStringLiteral("ORVALIS_MAKER_PUT_AT"), at},
          {QStringLiteral("ORVALIS_MAKER_PUT_FROM"), foreign},
          {QStringLiteral("ORVALIS_MAKER_PUT_AFTER"), QStringLiteral("AllStarGame.html.orvalis-part")}}});
    EXPECT_EQ(run.exitCode, 1) << run.said.toStdString();
    const QString said = put.beforeItsRename
                             ? QStringLiteral("Erreur : Impossible de mettre en place le fichier %1 : « %1 » a pris "
                                              "entre-temps le nom que le créateur de ligues lui destinait (c'est un "
                                              "fichier). Le créateur de ligues ne le remplace pas et le laisse tel quel : "
                                              "déplacez-le, puis réessayez.")
                             : QStringLiteral("Erreur : « %1 » (c'est un fichier) a pris entre-temps un nom que le créateur "
                                              "de ligues destinait à la nouvelle ligue. Sans --force, le créateur de ligues "
                                              "ne remplace rien : il le laisse tel quel, et aucun fichier n'a été remplacé. "
                                              "Déplacez-le, puis réessayez.");
    EXPECT_TRUE(run.errors.startsWith(said.arg(at))) << run.errors.toStdString();
    EXPECT_EQ(FileBytes(at), kFirstRunForeign) << "that file's bytes are still there";
    EXPECT_EQ(Names(LeagueFiles(f)), QString::fromUtf8(put.name).toStdString()) << "nothing of the run's is left";
    EXPECT_EQ(Leftovers(f), "");

    ASSERT_TRUE(QFile::rename(at, outer.filePath(QStringLiteral("deplace"))));
    const MakerRun next = RunMaker(f, args);
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    ExpectWholeNewLeague(f, {}, QStringLiteral("Montreal"));
    EXPECT_EQ(FileBytes(outer.filePath(QStringLiteral("deplace"))), kFirstRunForeign);
    EXPECT_EQ(Leftovers(f), "");
}

INSTANTIATE_TEST_SUITE_P(Names, DemoMakerFirstRunNameTaken,
                         ::testing::Values(FirstRunPut{"Sauvegarde/Quillmere.mdb", false},
                                           FirstRunPut{"Site/CalendrierComplet.html", false},
                                           FirstRunPut{"Sauvegarde/Quillmere_Montreal.Idt", false},
                                           FirstRunPut{"Sauvegarde/Quillmere.mdb", true},
                                           FirstRunPut{"Site/CalendrierComplet.html", true},
                                           FirstRunPut{"Sauvegarde/Quillmere_Montreal.Idt", true}),
                         [](const ::testing::TestParamInfo<FirstRunPut>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + (info.param.beforeItsRename ? "_AsItTakesIt" : "_OnceFoundFree");
                         });

}  // namespace
