/*
 * Draws the playoff bracket from labels that are created hidden and shown once they have something
 * to say. The constructor places them and files them in m_labels under the numbers that
 * TeamCodeLabel and ScoreLabel give; the later methods find them by the same numbers. Form_Load
 * reads the schedule, turns each row's position into a series and game, and writes club codes and
 * scores. EditColors then colours each series from tblPlayOffStruct. TeamCode is the field through
 * which EditTempTeams hands a code back.
 */
#include "season/frmPlayOffs.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "season/Bracket.h"
#include "desk/ScreenBackground.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QLabel>

const QColor frmPlayOffs::White(255, 255, 255);
const QColor frmPlayOffs::Green(0, 255, 0);

namespace {

// The labels draw in their palette's colour: they lie beside the background's child, outside any
// style sheet, so that the 240 of them share the screen's palette and style.
void frmPlayOffsPaint(QLabel* label, const QColor& colour)
{
    // Setting a palette would give the label one of its own, so a label already in this colour is
    // left alone.
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

}  // namespace

frmPlayOffs::frmPlayOffs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPlayOffs"));
    setWindowTitle(QString::fromUtf8("Arbre des séries"));
    setFixedSize(905, 600);
    // Every label is white in this type until its series is led (set before any child is made:
    // nothing is passed down again).
    QPalette white;
    white.setColor(QPalette::WindowText, White);
    setPalette(white);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    // The title and the series' panels are drawn in the background; the white and green codes
    // need its dark fill.
    new ScreenBackground(this, QColor(20, 30, 60), AppPath(QStringLiteral("\\Images\\Autres\\Series.jpg")));
    // Fifteen series of two teams, each with a code and seven score cells, make 15 * 2 * 8 = 240
    // labels.
    for (int series = 1; series <= kBracketSeries; ++series) {
        const QPoint origin = BracketSeriesOrigin(series);
        for (int team = 1; team <= 2; ++team) {
            // The second team's row lies one row height and 2 pixels below the first.
            const int y = origin.y() + (team - 1) * (kBracketRowHeight + 2);
            auto make = [&](int number, const QRect& rect, Qt::Alignment align) {
                auto* label = new QLabel(this);
                label->setObjectName(QStringLiteral("Label%1").arg(number));
                label->setGeometry(rect);
                label->setAlignment(align);
                // An unplayed game thus leaves an empty place instead of a blank or zero score.
                label->hide();
                m_labels[number] = label;
            };
            make(TeamCodeLabel(series, team), QRect(origin.x(), y, kBracketCodeWidth, kBracketRowHeight),
                 Qt::AlignLeft | Qt::AlignVCenter);
            for (int game = 1; game <= 7; ++game)
                make(ScoreLabel(series, team, game),
                     QRect(origin.x() + kBracketCodeWidth + (game - 1) * kBracketCell, y, kBracketCell, kBracketRowHeight), Qt::AlignCenter);
        }
    }
    Form_Load();
}

void frmPlayOffs::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\WorldJunior.mp3");
    PlayMusic();
    // Before the playoffs the screen opens with its music and background but no codes or scores.
    if (Run.CurrentRound < kFirstPlayoffRound)
        return;
    RunGuarded(QString::fromUtf8("Erreur Séries"), [this] {
        // The position in this result, not NoAuto itself, tells which game a row is. The rows from
        // 1293 on must therefore be complete and in order, or the later games would land in the
        // wrong series.
        OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where NoAuto >= 1293 Order By NoAuto"));
        Recordset games = Run.MainRecordset;
        if (games.RecordCount() > 0) {
            games.MoveFirst();
            for (int index = 0; index < kPlayoffGames && !games.IsEOF(); ++index, games.MoveNext()) {
                const BracketGame at = BracketGameAt(index);
                const bool done = games["Done"].toBool();
                // Codes are written once per series, from its first game, where the home club is
                // team 1. Series 1 to 8 show them at once; a later one, such as series 9, waits
                // until its first game is done.
                if (at.game == 1 && (at.series <= 8 || done)) {
                    const QString keys[] = {games["Home"].toString(), games["Away"].toString()};
                    for (int team = 1; team <= 2; ++team) {
                        // A club outside the code table shows its own key rather than the code before it.
                        TeamCode = keys[team - 1];
                        EditTempTeams(keys[team - 1]);
                        QLabel* code = m_labels[TeamCodeLabel(at.series, team)];
                        code->setText(TeamCode);
                        code->show();
                    }
                }
                const int home = games["ScoreHome"].toInt(), away = games["ScoreAway"].toInt();
                // A game not yet done shows nothing. A finished game at 0-0 is skipped too, unless
                // ScoresShownEvenAtZero lets it through; 3-0 is shown.
                if (!done || (home == 0 && away == 0 && !ScoresShownEvenAtZero(at.series, at.game)))
                    continue;
                // The rows belong to teams, not to home and away. With home 2 and away 5 in a game
                // where team 1 is the visitor, team 1's cell gets 5 and team 2's gets 2.
                const bool team1Home = Team1AtHome(at.game);
                QLabel* cell1 = m_labels[ScoreLabel(at.series, 1, at.game)];
                QLabel* cell2 = m_labels[ScoreLabel(at.series, 2, at.game)];
                cell1->setText(QString::number(team1Home ? home : away));
                cell2->setText(QString::number(team1Home ? away : home));
                cell1->show();
                cell2->show();
            }
        }
        // Opens another query in Run.MainRecordset, so it waits until the walk through the games
        // is over.
        EditColors();
    });
}

// Leaves TeamCode untouched when the key has no code, so the caller must put its fallback there
// first.
void frmPlayOffs::EditTempTeams(const QString& teamKey)
{
    if (const std::optional<QString> code = BracketTeamCode(teamKey))
        TeamCode = *code;
}

void frmPlayOffs::colourTeam(int series, int team, const QColor& colour)
{
    // Takes the code and all seven cells, hidden ones included, so the whole row carries one
    // colour.
    std::vector<QLabel*> labels{m_labels[TeamCodeLabel(series, team)]};
    for (int game = 1; game <= 7; ++game)
        labels.push_back(m_labels[ScoreLabel(series, team, game)]);
    for (QLabel* label : labels)
        frmPlayOffsPaint(label, colour);
}

void frmPlayOffs::EditColors()
{
    RunGuarded(QString::fromUtf8("Erreur Séries"), [this] {
        OpenLeagueQuery(QStringLiteral("Select * From tblPlayOffStruct Order By NoAuto"));
        // A reference is enough here, because nothing in the loop opens another query.
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        // A bracket table short of fifteen rows colours the series it has.
        for (int series = 1; series <= kBracketSeries && !rs.IsEOF(); ++series, rs.MoveNext()) {
            // The leader turns green and the other team white. Both are set each time, so a team
            // that has lost its lead does not stay green when this runs again; a series not
            // started keeps its colours.
            switch (SeriesLeadOf(rs["Count1"].toInt(), rs["Count2"].toInt())) {
            case SeriesLead::NotStarted: break;
            case SeriesLead::Team1:
                colourTeam(series, 1, Green);
                colourTeam(series, 2, White);
                break;
            case SeriesLead::Team2:
                colourTeam(series, 1, White);
                colourTeam(series, 2, Green);
                break;
            case SeriesLead::Even:
                colourTeam(series, 1, White);
                colourTeam(series, 2, White);
                break;
            }
        }
    });
}

void frmPlayOffs::Form_QueryUnload() { StopMusic(); }

void frmPlayOffs::closeEvent(QCloseEvent* event)
{
    // Stops the bracket's music, which would otherwise play on after the screen closes.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
