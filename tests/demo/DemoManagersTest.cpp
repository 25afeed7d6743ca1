/*
 * Checks which clubs of a demo league are run by people, and what the trade screen does with an
 * offer to such a club and to a computer one. The expected managers come straight from the
 * league's tables, keyed by club; the offers go through the screen's own controls, and the result
 * is read back from the text file the screen writes. Each test calls Open first, since the queries
 * and the screen work on the league it opens.
 */
#include "DemoDesk.h"

#include "platform/TabListBox.h"
#include "trades/TradeDesk.h"
#include "trades/frmTrade.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <optional>

namespace {

struct Manager {
    QString email, firstName, lastName;
    bool operator==(const Manager&) const = default;
};

// The clubs other than the user's that people run, with their addresses and names.
QMap<QString, Manager> HumanManagers(const QString& userTeam)
{
    QMap<QString, Manager> out;
    // The inner join drops a club that has no tblTeam row, so such a club would show up as a lower
    // count in the tests.
    Recordset rs = LeagueConnection()->Query(
        "SELECT g.Equipe, g.Email, t.MainUserFirstName, t.MainUserLastName FROM tblMultiGM g "
        "JOIN tblTeam t ON t.Equipe = g.Equipe WHERE g.UserType <> 'CPU' AND g.Equipe <> ?",
        {userTeam});
    for (; !rs.IsEOF(); rs.MoveNext())
        out.insert(rs["Equipe"].toString(), {rs["Email"].toString(), rs["MainUserFirstName"].toString(),
                                             rs["MainUserLastName"].toString()});
    return out;
}

// The offer file's lines: UTF-8, "\n" after each.
std::optional<QStringList> OfferLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    // Without this, the last "\n" would add an empty entry: "a\nb\n" would split into three lines
    // instead of two.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

class DemoManagers : public DemoDesk {
protected:
    // Chooses the club, fills the first place of each side and presses OFFRIR.
    void Offer(frmTrade& screen, const QString& club, QString* mine, QString* theirs)
    {
        // findText gives -1 for a club not in the list, which clears the choice, so the assertion
        // below stops here. A failed ASSERT leaves only this helper: the calling test goes on.
        screen.Combo1->setCurrentIndex(screen.Combo1->findText(club));
        ASSERT_EQ(screen.Combo1->currentText(), club);
        ASSERT_GT(screen.List1->count(), 0);
        ASSERT_GT(screen.List2->count(), 0);
        // The offered places stay when the club changes.
        if (screen.Places(0)[0].isEmpty()) {
            screen.List1->setCurrentRow(0);
            screen.List1_DblClick();
        }
        screen.List2->setCurrentRow(0);
        screen.List2_DblClick();
        *mine = screen.Places(0)[0];
        *theirs = screen.Places(1)[0];
        screen.Command1_Click();
    }
};

TEST_F(DemoManagers, AnOfferToAHumanManagerIsWrittenToHimAndOneToAComputerClubIsRefused)
{
    Open(30);
    const QMap<QString, Manager> humans = HumanManagers(options.team);
    // At least one club is needed for firstKey below, which must not be called on an empty map.
    ASSERT_GE(humans.size(), 4);
    ASSERT_LE(humans.size(), 6);
    for (auto it = humans.begin(); it != humans.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_TRUE(it->email.contains('@'));
        EXPECT_NE(it->firstName, "NA");
        EXPECT_NE(it->lastName, "NA");
    }
    const QString human = humans.firstKey();
    const QString computer =
        LeagueConnection()->Scalar("SELECT Equipe FROM tblMultiGM WHERE UserType = 'CPU' ORDER BY Equipe").toString();
    ASSERT_FALSE(computer.isEmpty());

    frmTrade screen;
    QString mine, theirs;
    Offer(screen, human, &mine, &theirs);
    const QString path = QDir(folder.path()).filePath("GeneratedEmail.txt");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()), QFileInfo(path));
    const auto lines = OfferLines(path);
    ASSERT_TRUE(lines.has_value());
    // Indexes start at 0: the address is on the fourth line, the two offered places on the tenth
    // and twelfth.
    ASSERT_EQ(lines->size(), 16);
    EXPECT_EQ(lines->at(3), humans[human].email);
    EXPECT_EQ(lines->at(9), mine);
    EXPECT_EQ(lines->at(11), theirs);

    dialogs.expectBox(MsgAnswer::OK, "Erreur offre d'échange",
                      "Les offres d'échanges à un CPU sont présentement interdites par le commissaire.");
    Offer(screen, computer, &mine, &theirs);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(opened.size(), 1u);
    // Equal lines show that the refused offer left the first offer's text in place.
    EXPECT_EQ(OfferLines(path), lines);
}

TEST_F(DemoManagers, TheOtherManagersAreTheSameWhateverTheWeekOfOneSeed)
{
    Open(8);
    const QMap<QString, Manager> early = HumanManagers(options.team);
    Open(71);
    EXPECT_EQ(HumanManagers(options.team), early);
    // One differing club, address or name is enough to make the maps unequal.
    Open(71, 77);
    EXPECT_NE(HumanManagers(options.team), early);
}

}  // namespace
