#include "platform/Desktop.h"
#include "platform/SafeFileName.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// A program folder holding the league's pages, beside a folder the desk must never open from.
class LocalPageAddress : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(program() + "/Site"));
        ASSERT_TRUE(QDir().mkpath(outside()));
        touch(page());
        touch(outside() + "/Secret.html");
        ASSERT_TRUE(QFile::link(outside() + "/Secret.html", program() + "/Site/Lien.html"));
        ASSERT_TRUE(QFile::link(outside(), program() + "/Dehors"));
        ASSERT_TRUE(QFile::link(page(), program() + "/Raccourci.html"));
        previous = SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { SetUrlOpener(previous); }

    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString program() const { return root.filePath("Orvalis"); }
    QString outside() const { return root.filePath("Ailleurs"); }
    QString page() const { return program() + "/Site/CalendrierEquipe.html"; }
    QString fileUrl(const QString& path) const { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

    struct Case {
        Case(QString address, QString appFolder, QUrl opens, QString why = QString())
            : address(std::move(address)), appFolder(std::move(appFolder)), opens(std::move(opens)), why(std::move(why))
        {
        }
        QString address;
        QString appFolder;
        QUrl opens;   // empty: refused
        QString why;  // when given, the reason the box adds
    };
    // Each address opens its page, the one handed to the desktop, or is refused with the box, which
    // says why whenever there is a program folder to take a page from.
    void expectOpened(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.address.toStdString() + (c.appFolder.isEmpty() ? " (no folder)" : ""));
            opened.clear();
            ScriptedDialogs dialogs;
            if (c.opens.isEmpty()) {
                QString why;
                EXPECT_FALSE(WebAddress(c.address, c.appFolder, &why).isValid());
                if (!c.why.isEmpty()) {
                    EXPECT_EQ(why, c.why);
                }
                EXPECT_EQ(why.isEmpty(), c.appFolder.isEmpty()) << why.toStdString();
                const QString refusal =
                    c.appFolder.isEmpty()
                        ? QStringLiteral("L'adresse « %1 » n'est pas une adresse Web (http ou https) et ne sera pas ouverte.")
                        : QStringLiteral("L'adresse « %1 » n'est ni une adresse Web (http ou https) ni une page du "
                                         "dossier du programme et ne sera pas ouverte.");
                dialogs.expectBox(MsgAnswer::OK, "Erreur Adresse Web",
                                  refusal.arg(ShownName(c.address)) + (why.isEmpty() ? QString() : " " + why));
                EXPECT_FALSE(OpenUrl(c.address, c.appFolder));
                EXPECT_TRUE(opened.empty());
            } else {
                EXPECT_TRUE(OpenUrl(c.address, c.appFolder));
                EXPECT_EQ(opened.size(), 1u);
                EXPECT_EQ(opened.empty() ? QUrl() : opened[0], c.opens);
                EXPECT_EQ(WebAddress(c.address, c.appFolder), c.opens);
            }
            EXPECT_TRUE(dialogs.allAnswered());
        }
    }

    QTemporaryDir root;
    UrlOpener previous;
    std::vector<QUrl> opened;
};

TEST_F(LocalPageAddress, WebAddressesAndPagesInsideTheProgramFolderOpenNothingElseDoes)
{
    const QString inside = fileUrl(page());
    const QUrl canonical = QUrl::fromLocalFile(QFileInfo(page()).canonicalFilePath());
    QUrl withAnchor = canonical;
    withAnchor.setFragment("Current");
    const std::vector<Case> cases = {
        {"http://ligue.example/CalendrierEquipe.html", program(), QUrl("http://ligue.example/CalendrierEquipe.html")},
        {"https://ligue.example/AllStarGame.html", program(), QUrl("https://ligue.example/AllStarGame.html")},
        {inside, program(), canonical},
        {inside + "#Current", program(), withAnchor},
        {"FILE://" + QUrl::fromLocalFile(page()).path(), program(), canonical},
        // A link inside the folder to a page inside is judged by where it leads.
        {fileUrl(program() + "/Raccourci.html"), program(), canonical},
        // Without a program folder, a file address is no web address.
        {inside, QString(), {}},
        {fileUrl(outside() + "/Secret.html"), program(), {}},
        {"file://" + program() + "/Site/../../Ailleurs/Secret.html", program(), {}},
        {"file://" + program() + "/Site/%2E%2E/%2e%2e/Ailleurs/Secret.html", program(), {}},
        {"file://" + program() + "/Site/../Site/CalendrierEquipe.html", program(), {}},
        {fileUrl(program() + "/Site/Lien.html"), program(), {}},
        {fileUrl(program() + "/Dehors/Secret.html"), program(), {}},
        {fileUrl(program() + "/Site/Absente.html"), program(), {}},
        {fileUrl(program() + "/Site/"), program(), {}},
        {inside + "?page=2", program(), {}},
        {"file://serveur" + QUrl::fromLocalFile(page()).path(), program(), {}},
        {"file:Site/CalendrierEquipe.html", program(), {}},
        {"ftp://ligue.example/CalendrierEquipe.html", program(), {}},
        {"javascript:alert(1)", program(), {}, "Le jeu n'ouvre aucune adresse « javascript: »."},
        {"http://", program(), {}, "Elle ne nomme aucun site."},
        {"mailto:dg@ligue.example", program(), {}},
        {"data:text/html,<p>x</p>", program(), {}},
        {page(), program(), {}},
    };
    expectOpened(cases);
}

// The league names its own pages by their path under the program folder, as it stores every path:
// the folder may be moved or copied and the league still opens its own pages, and no address
// without a scheme leads anywhere but to a page inside the folder.
TEST_F(LocalPageAddress, APathWithoutASchemeIsAPageOfTheProgramFolder)
{
    // Pages where a drive's or a server's path would lead if it were read under the program folder:
    // C:\… is a scheme, \\serveur\… a path from a root, neither a path under the folder.
    for (const char* under : {"C:", "serveur/Orvalis"}) {
        ASSERT_TRUE(QDir().mkpath(program() + "/" + under + "/Site"));
        touch(program() + "/" + under + "/Site/CalendrierEquipe.html");
    }
    // Without a program folder a path is not taken from the working folder either.
    struct WorkingFolder {
        const QString before = QDir::currentPath();
        ~WorkingFolder() { QDir::setCurrent(before); }
    } working;
    ASSERT_TRUE(QDir::setCurrent(program()));
    const QUrl canonical = QUrl::fromLocalFile(QFileInfo(page()).canonicalFilePath());
    const auto anchored = [&canonical](const QString& fragment) {
        QUrl url = canonical;
        url.setFragment(fragment, QUrl::DecodedMode);
        return url;
    };
    const std::vector<Case> cases = {
        {"Site\\CalendrierEquipe.html", program(), canonical},
        {"Site/CalendrierEquipe.html", program(), canonical},
        {"Site\\CalendrierEquipe.html#Current", program(), anchored("Current")},
        {" Site\\CalendrierEquipe.html#Semaine 30 ", program(), anchored("Semaine 30")},
        {"./Site//CalendrierEquipe.html", program(), canonical},
        // A link inside the folder to a page inside is judged by where it leads.
        {"Raccourci.html", program(), canonical},
        // Without a program folder (a test, a tool) there is nothing to take the path from.
        {"Site\\CalendrierEquipe.html", QString(), {}},
        {"Site\\..\\Site\\CalendrierEquipe.html", program(), {}},
        {"Site/../../Ailleurs/Secret.html", program(), {}},
        {"..\\Ailleurs\\Secret.html", program(), {}},
        {"Site\\Absente.html", program(), {}},
        {"Site\\", program(), {}},
        {"Site\\Lien.html", program(), {}},
        {"Dehors\\Secret.html", program(), {}},
        // A path from a root is no path under the program folder, even one that lies inside it.
        {page(), program(), {}},
        {outside() + "/Secret.html", program(), {}},
        {"\\Site\\CalendrierEquipe.html", program(), {}},
        {"\\\\serveur\\Orvalis\\Site\\CalendrierEquipe.html", program(), {}},
        {"C:\\Site\\CalendrierEquipe.html", program(), {}},
        {"C:/Site/CalendrierEquipe.html", program(), {}},
    };
    expectOpened(cases);
}

// Only a page is handed over, judged on the file the address finally names: any other file would
// start whatever program the desktop gives its type (a script, a desktop entry, the league itself).
TEST_F(LocalPageAddress, OnlyAPageIsOpenedJudgedOnTheFileItFinallyNames)
{
    for (const char* folder : {"Sauvegarde", "Site/Dossier.html"})
        ASSERT_TRUE(QDir().mkpath(program() + "/" + folder));
    for (const char* file : {"Sauvegarde/Ligue.mdb", "Sauvegarde/Ligue_Montreal.Idt", "Site/outil.sh",
                             "Site/outil.desktop", "Site/LISEZMOI", "Site/Majuscules.HTML", "Site/Ancienne.htm"})
        touch(program() + "/" + file);
    ASSERT_EQ(::mkfifo(QFile::encodeName(program() + "/Site/Tube.html").constData(), 0644), 0);
    const QString identity = program() + "/Sauvegarde/Ligue_Montreal.Idt";
    const std::vector<std::pair<const char*, QString>> links = {
        {"Site/Fiche.html", identity},
        {"Site/Script.html", program() + "/Site/outil.sh"},
        {"Site/Entree.html", program() + "/Site/outil.desktop"},
        {"Site/Ligue.html", program() + "/Sauvegarde/Ligue.mdb"},
        {"Site/Repertoire.html", program() + "/Sauvegarde"},
        {"Site/Conduite.html", program() + "/Site/Tube.html"},
        {"Site/Autre.html", program() + "/Site/Ancienne.htm"},
    };
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(target, program() + "/" + name));

    const auto real = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    const auto local = [&real](const QString& path, const QString& fragment = QString()) {
        QUrl url = QUrl::fromLocalFile(real(path));
        if (!fragment.isNull())
            url.setFragment(fragment, QUrl::DecodedMode);
        return url;
    };
    const QString p = program();
    const std::vector<Case> cases = {
        {"Site\\Majuscules.HTML", p, local(p + "/Site/Majuscules.HTML")},
        {"Site\\Ancienne.htm#Haut", p, local(p + "/Site/Ancienne.htm", "Haut")},
        // A link named as a page is judged by the file it leads to.
        {"Site\\Autre.html", p, local(p + "/Site/Ancienne.htm")},
        {"Sauvegarde\\Ligue_Montreal.Idt#CalendrierEquipe.html", p, {},
         "« " + identity + " » n'est pas une page (.html ou .htm)."},
        {"Sauvegarde\\Ligue.mdb#", p, {}},
        {"Site\\outil.sh#", p, {}},
        {"Site\\outil.desktop#", p, {}},
        {"Site\\LISEZMOI", p, {}},
        {fileUrl(identity), p, {}},
        {"Site\\Dossier.html", p, {}, "« " + p + "/Site/Dossier.html » n'est pas une page : c'est un dossier."},
        {"Site\\Tube.html", p, {}, "« " + p + "/Site/Tube.html » n'est pas une page : c'est un tube nommé."},
        {"Site\\Fiche.html#CalendrierEquipe.html", p, {},
         "« " + p + "/Site/Fiche.html » est un lien vers « " + real(identity) + " », qui n'est pas une page (.html ou .htm)."},
        {"Site\\Script.html", p, {}},
        {"Site\\Entree.html", p, {}},
        {"Site\\Ligue.html", p, {}},
        {"Site\\Repertoire.html", p, {},
         "« " + p + "/Site/Repertoire.html » est un lien vers un dossier (« " + real(p + "/Sauvegarde") +
             " »), non vers une page."},
        {"Site\\Conduite.html", p, {}},
        {fileUrl(p + "/Site/Fiche.html"), p, {}},
        {"Site\\Absente.html", p, {}, "« " + p + "/Site/Absente.html » n'existe pas."},
        {"Site\\outil.sh\\CalendrierEquipe.html", p, {}, "« " + p + "/Site/outil.sh » est un fichier, non un dossier."},
        {"Site\\..\\Site\\CalendrierEquipe.html", p, {}, "Le jeu ne suit pas « .. » dans une adresse."},
        {"Site\\Lien.html", p, {},
         "« " + p + "/Site/Lien.html » est un lien qui mène hors du dossier du programme (« " +
             real(outside() + "/Secret.html") + " »)."},
        {"Dehors\\Secret.html", p, {},
         "« " + p + "/Dehors » est un lien qui mène hors du dossier du programme (« " + real(outside()) + " »)."},
    };
    expectOpened(cases);
}

// A link at the program folder's own Site folder is the manager's arrangement (the site kept on
// another disk): followed when it leads to a folder, its pages opened there. Any other link that
// leads out of the folder it leads to stays refused, and a link at Site that leads nowhere or to a
// file is named in the box.
TEST_F(LocalPageAddress, ALinkAtTheSiteFolderIsFollowedToAFolderOnly)
{
    const QString elsewhere = root.filePath("AutreDisque");
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/Saisons"));
    touch(elsewhere + "/CalendrierEquipe.html");
    touch(elsewhere + "/outil.sh");
    ASSERT_TRUE(QFile::link(elsewhere + "/CalendrierEquipe.html", elsewhere + "/Saisons/Alias.html"));
    ASSERT_TRUE(QFile::link(outside() + "/Secret.html", elsewhere + "/Fuite.html"));
    ASSERT_TRUE(QFile::link(outside(), elsewhere + "/Ailleurs"));
    // One program folder whose Site is a link for each of: a folder, nothing, a file.
    const auto programWithSite = [this](const QString& name, const QString& site) {
        const QString folder = root.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QFile::link(site, folder + "/Site"));
        return folder;
    };
    const QString arranged = programWithSite("Arrangee", elsewhere);
    const QString nowhere = programWithSite("Nulle", root.filePath("Disparu"));
    const QString toFile = programWithSite("Fichier", elsewhere + "/CalendrierEquipe.html");
    // Only a link directly at the program folder's own folder is followed out of it.
    ASSERT_TRUE(QDir().mkpath(program() + "/Site/Sous"));
    ASSERT_TRUE(QFile::link(elsewhere, program() + "/Site/Sous/Site"));

    const QUrl page = QUrl::fromLocalFile(QFileInfo(elsewhere + "/CalendrierEquipe.html").canonicalFilePath());
    QUrl current = page;
    current.setFragment("Current");
    const QString link = arranged + "/Site";
    const std::vector<Case> cases = {
        {"Site\\CalendrierEquipe.html", arranged, page},
        {"Site/CalendrierEquipe.html#Current", arranged, current},
        {fileUrl(link + "/CalendrierEquipe.html") + "#Current", arranged, current},
        {"Site\\Saisons\\Alias.html", arranged, page},
        {"Site\\outil.sh#", arranged, {}, "« " + link + "/outil.sh » n'est pas une page (.html ou .htm)."},
        {"Site\\Fuite.html", arranged, {},
         "« " + link + "/Fuite.html » est un lien qui mène hors du dossier du programme (« " +
             QFileInfo(outside() + "/Secret.html").canonicalFilePath() + " »)."},
        {"Site\\Ailleurs\\Secret.html", arranged, {}},
        {"Site\\CalendrierEquipe.html", nowhere, {},
         "« " + nowhere + "/Site » est un lien qui ne mène nulle part (« " + root.filePath("Disparu") + " »)."},
        {"Site\\CalendrierEquipe.html", toFile, {},
         "« " + toFile + "/Site » est un lien vers un fichier (« " + page.toLocalFile() + " »), non vers un dossier."},
        {"Site\\Sous\\Site\\CalendrierEquipe.html", program(), {}},
    };
    expectOpened(cases);
}

}  // namespace
