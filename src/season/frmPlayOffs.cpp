#include "season/frmPlayOffs.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "season/Bracket.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QLabel>

const QColor frmPlayOffs::White(255, 255, 255);
const QColor frmPlayOffs::Green(0, 255, 0);

namespace {

// The screen's style sheet (its background) governs its labels' drawing, which then ignores a
// colour set in the palette alone: the colour goes in both, the palette for whoever reads it back.
void frmPlayOffsPaint(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name()));
}

}  // namespace

frmPlayOffs::frmPlayOffs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPlayOffs"));
    setWindowTitle(QString::fromUtf8("Arbre des séries"));
    setFixedSize(905, 600);
    // The title and the series' panels are drawn in the background; the white and green codes
    // need its dark fill.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmPlayOffs { background-color: rgb(20,30,60); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Series.jpg")))));

    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int series = 1; series <= kBracketSeries; ++series) {
        const QPoint origin = BracketSeriesOrigin(series);
        for (int team = 1; team <= 2; ++team) {
            const int y = origin.y() + (team - 1) * (kBracketRowHeight + 2);
            auto make = [&](int number, const QRect& rect, Qt::Alignment align) {
                auto* label = new QLabel(this);
                label->setObjectName(QStringLiteral("Label%1").arg(number));
                label->setFont(font);
                label->setGeometry(rect);
                label->setAlignment(align);
                frmPlayOffsPaint(label, White);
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
    if (Run.CurrentRound < kFirstPlayoffRound)
        return;
    RunGuarded(QString::fromUtf8("Erreur Séries"), [this] {
        OpenLeagueQuery(QStringLiteral("Select * From tblSchedule Where NoAuto >= 1293 Order By NoAuto"));
        Recordset games = Run.MainRecordset;
        if (games.RecordCount() > 0) {
            games.MoveFirst();
            for (int index = 0; index < kPlayoffGames && !games.IsEOF(); ++index, games.MoveNext()) {
                const BracketGame at = BracketGameAt(index);
                const bool done = games["Done"].toBool();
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
                if (!done || (home == 0 && away == 0 && !ScoresShownEvenAtZero(at.series, at.game)))
                    continue;
                const bool team1Home = Team1AtHome(at.game);
                QLabel* cell1 = m_labels[ScoreLabel(at.series, 1, at.game)];
                QLabel* cell2 = m_labels[ScoreLabel(at.series, 2, at.game)];
                cell1->setText(QString::number(team1Home ? home : away));
                cell2->setText(QString::number(team1Home ? away : home));
                cell1->show();
                cell2->show();
            }
        }
        EditColors();
    });
}

void frmPlayOffs::EditTempTeams(const QString& teamKey)
{
    if (const std::optional<QString> code = BracketTeamCode(teamKey))
        TeamCode = *code;
}

void frmPlayOffs::colourTeam(int series, int team, const QColor& colour)
{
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
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        // A bracket table short of fifteen rows colours the series it has.
        for (int series = 1; series <= kBracketSeries && !rs.IsEOF(); ++series, rs.MoveNext()) {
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
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
