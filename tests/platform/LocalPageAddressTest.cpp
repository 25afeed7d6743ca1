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
    struct Case {
        QString address;
        QString appFolder;
        QUrl opens;  // empty: refused
    };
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
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], c.opens);
        }
        EXPECT_TRUE(dialogs.allAnswered());
    }
}

}  // namespace
