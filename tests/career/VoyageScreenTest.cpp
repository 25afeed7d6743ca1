/*
 * Fills a test league's trip table, opens the travel screen on it and compares the rows shown,
 * then closes the screen and reads the table again. Choices made by drag or double click are
 * checked on screen first, and the table is read after close(), when the choices are saved.
 */
#include "TestLeague.h"
#include "career/frmVoyage.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class VoyageScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Montreal";
    }
    void trip(int round, const char* transport, double distance = 1800, const char* to = "Boston")
    {
        lg.Insert("tblVoyage", {{"Round", round}, {"FromCity", "StLouis"}, {"ToCity", to}, {"Distance", distance},
                                {"Transport", transport}});
    }
    QString transport(int round) { return lg.Get("tblVoyage", "Transport", "Round = ?", {round}).toString(); }
    TestLeague lg;
    RecordingAudio audio;
};
}  // namespace

TEST_F(VoyageScreenTest, NoTripShowsNothingAndWritesNothing)
{
    auto* screen = new frmVoyage;
    // Shown first because a Qt child of a hidden window is never visible, which would make the row
    // checks below pass for nothing.
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->Background->property("storedPicture").toString(), "\\Images\\Autres\\Voyage0.jpg");
    for (auto* row : screen->Rows)
        EXPECT_FALSE(row->isVisible());
    screen->close();
    EXPECT_EQ(lg.Count("tblVoyage"), 0);
}

TEST_F(VoyageScreenTest, FiveOfSevenTripsADropADoubleClickAndTheClose)
{
    trip(10, "Avion");
    trip(11, "None");
    // Rounds 10 to 16 give seven open trips for five rows, so row index r stands for round 10 + r
    // and rounds 15 and 16 stay off the screen.
    for (int r = 12; r <= 16; ++r)
        trip(r, "None", 6);
    trip(9, "Train");
    lg.Update("tblVoyage", {{"Done", true}}, "Round = 9");
    auto* screen = new frmVoyage;
    ShowAtTopLeft(screen);
    EXPECT_EQ(screen->Background->property("storedPicture").toString(), "\\Images\\Autres\\Voyage5.jpg");
    EXPECT_TRUE(screen->Rows[4]->isVisible());
    EXPECT_EQ(screen->Routes[0]->text(), "StLouis vers Boston");
    EXPECT_EQ(screen->Distances[0]->text(), "1800 kilomètres");
    EXPECT_EQ(screen->Times[0]->text(), "2 heures et 15 minutes");
    EXPECT_EQ(screen->Rows[0]->toolTip(), "Avion");
    EXPECT_EQ(screen->Rows[1]->toolTip(), "Choix du Président");
    EXPECT_EQ(screen->Times[1]->text(), "Indéterminée");

    // A real drop of the train on row 2, then on row 3.
    screen->TransportMouseDown(1);
    // The events keep a bare pointer to the mime data, so it has to outlive both sends.
    auto drop = [&](int row) {
        QMimeData mime;
        mime.setData("application/x-orvalis-transport", "Train");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen->Rows[row], &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen->Rows[row], &dropped);
    };
    drop(1);
    EXPECT_EQ(screen->Rows[1]->toolTip(), "Train");
    EXPECT_EQ(screen->Times[1]->text(), "12 heures et 51 minutes");
    drop(2);
    // 1800 km in 12 h 51 fits 140 km/h; 6 km then takes 2.57 minutes, shown rounded as 3.
    EXPECT_EQ(screen->Times[2]->text(), "0 heures et 3 minutes");
    QTest::mouseDClick(screen->Rows[1], Qt::LeftButton);
    EXPECT_EQ(screen->Rows[1]->toolTip(), "Choix du Président");
    EXPECT_EQ(screen->Times[1]->text(), "Indéterminée");

    screen->close();
    EXPECT_EQ(transport(10), "Avion");
    EXPECT_EQ(transport(11), "None");
    // Row index 2 kept its train, while round 11 went back to None before the close.
    EXPECT_EQ(transport(12), "Train");
    EXPECT_EQ(transport(9), "Train");  // done: not shown, not written
    EXPECT_EQ(transport(16), "None");
}
