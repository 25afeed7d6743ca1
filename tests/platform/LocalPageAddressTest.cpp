#include "platform/Desktop.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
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
        QString address;
        QString appFolder;
        QUrl opens;  // empty: refused
    };
    // Each address opens its page, the one handed to the desktop, or is refused with the box.
    void expectOpened(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.address.toStdString() + (c.appFolder.isEmpty() ? " (no folder)" : ""));
            opened.clear();
            ScriptedDialogs dialogs;
            if (c.opens.isEmpty()) {
                dialogs.expectBox(MsgAnswer::OK, "Erreur Adresse Web");
                EXPECT_FALSE(OpenUrl(c.address, c.appFolder));
                EXPECT_TRUE(opened.empty());
                EXPECT_FALSE(WebAddress(c.address, c.appFolder).isValid());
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
        {"javascript:alert(1)", program(), {}},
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

}  // namespace
