// The first turn's profile and quiz have no close box: the close request a window manager sends
// all the same (its own close box, Alt+F4) leaves each window up and writes nothing; only the
// window's own button moves the first turn on, and the turn runs whole.
#include "TurnStartPlay.h"

#include <QCloseEvent>
#include <QWindow>

namespace {

// What the first turn's windows write: the profile and the attributes, the club's row, the quiz's
// bank. Read on the desk's own connection, so a write not yet committed shows too.
QString firstTurnCloseRows()
{
    QString out;
    for (const char* table : {"tblSettings", "tblTeam", "tblQuestionsDebut"}) {
        out += QString::fromLatin1(table) + QLatin1Char('\n');
        for (Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
             !rs.IsEOF(); rs.MoveNext()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                out += rs.Field(rs.FieldName(i)).toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out;
}

void firstTurnCloseSettle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(FirstTurnCloseRequest, TheProfileAndEachQuestionStayUpWritingNothingUntilValidated)
{
    QTemporaryDir home;
    turnPlayProgramFolder({20, true}, home.path());
    QStringList asked, stayed;
    TurnPlayHooks hooks;
    hooks.atScreen = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("frmInformations") && w->objectName() != QLatin1String("frmQuiz"))
            return false;
        QTimer::singleShot(0, w, [&, w] {
            const QString name = w->objectName();
            asked << name;
            const QString before = firstTurnCloseRows();
            QPointer<QWidget> window(w);
            ASSERT_TRUE(w->windowHandle());
            // What the X server hands the window from the window manager (WM_DELETE_WINDOW).
            QCloseEvent request;
            QCoreApplication::sendEvent(w->windowHandle(), &request);
            firstTurnCloseSettle();
            EXPECT_FALSE(request.isAccepted()) << name.toStdString();
            if (!window || !window->isVisible()) {
                ADD_FAILURE() << name.toStdString() << " closed on the window system's request";
                return;
            }
            EXPECT_EQ(firstTurnCloseRows(), before) << name.toStdString() << ": the refused close wrote";
            stayed << name;
            turnPlayAnswer(window);
        });
        return true;
    };
    const TurnPlayStart start = turnPlayStart(home.path(), hooks);
    QStringList expected{QStringLiteral("frmInformations")};
    for (int q = 1; q <= 10; ++q)
        expected << QStringLiteral("frmQuiz");
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(stayed, expected);
    EXPECT_TRUE(start.told(QStringLiteral("C'est un départ !"))) << start.events.join('\n').toStdString();
    EXPECT_TRUE(start.reachedMenus) << start.events.join('\n').toStdString();
    // The profile typed, not the names of a profile skipped, and every question answered.
    EXPECT_EQ(LeagueConnection()
                  ->Scalar(QStringLiteral("SELECT MainUserFirstName FROM tblTeam WHERE Equipe = ?"), {QStringLiteral("Montreal")})
                  .toString(),
              QStringLiteral("Gérant"));
    EXPECT_EQ(LeagueConnection()->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblQuestionsDebut WHERE Fait = 1")).toInt(), 10);
    CloseDatabases();
}

}  // namespace
