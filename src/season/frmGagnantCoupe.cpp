/*
 * Shows the champion club's players, its best playoff scorers and the manager's reward. The
 * constructor lays out the widgets and calls Form_Load, which starts the music, fills the
 * portraits, then the three scorer labels, and last reads the rewards option. The queries share
 * Run.MainRecordset one after the other, so each result is used up before the next is opened. The
 * reward is drawn and written to the league while the screen is being built, so building it again
 * draws again.
 */
#include "season/frmGagnantCoupe.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "season/ChampionReward.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// What a picture shows until a portrait is loaded in it (a team short of players, a reward not drawn).
const QString kGagnantCoupeSilhouette = QStringLiteral("\\Images\\Joueurs\\Player.jpg");
}  // namespace

namespace {
const QString kGagnantCoupeErrorTitle = QStringLiteral("Erreur Champions");
}

frmGagnantCoupe::frmGagnantCoupe(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGagnantCoupe"));
    setWindowTitle(QStringLiteral("Vous êtes champions !!!"));
    setFixedSize(TwipsToPixels(14430), TwipsToPixels(9765));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmGagnantCoupe { background-color: rgb(52,40,14); background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Champions.jpg")))));
    for (int i = 0; i < 25; ++i) {
        auto* picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        const bool first = i < 13;
        // The second row restarts its columns: picture 13 is column 0 at 240 twips, and picture 24
        // is column 11 at 240 + 11 * 1080 = 12120 twips.
        const int column = first ? i : i - 13;
        picture->setGeometry(TwipsToPixels(240 + 1080 * column), TwipsToPixels(first ? 1680 : 3240),
                             TwipsToPixels(1005), TwipsToPixels(1500));
        picture->setFrameShape(QFrame::Box);
        picture->setScaledContents(true);
        picture->setFile(AppPath(kGagnantCoupeSilhouette));
        Portraits[i] = picture;
    }
    // Addresses of the member pointers, so that the loop can create the three scorer labels in
    // their named fields.
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    const int tops[] = {5310, 5850, 6375};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = *labels[i] = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(TwipsToPixels(9120), TwipsToPixels(tops[i]), 300, 24);
    }
    Image26 = new PictureBox(this);
    Image26->setObjectName(QStringLiteral("Image26"));
    Image26->setGeometry(TwipsToPixels(480), TwipsToPixels(7440), TwipsToPixels(1005), TwipsToPixels(1500));
    Image26->setFrameShape(QFrame::Box);
    Image26->setScaledContents(true);
    Image26->setFile(AppPath(kGagnantCoupeSilhouette));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(TwipsToPixels(3600), TwipsToPixels(7800), TwipsToPixels(9015), 60);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);
    for (QLabel* label : {Label1, Label2, Label3, Label4}) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->setStyleSheet(QStringLiteral("color: white;"));
    }
    Command1 = new QPushButton(QStringLiteral("QUITTER"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsToPixels(5520), TwipsToPixels(9240), 120, 30);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereQuitter.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmGagnantCoupe::Command1_Click);
    // Comes last because it writes into the portraits and labels created above.
    Form_Load();
}

void frmGagnantCoupe::showPortrait(PictureBox* picture, const QString& nom, const QString& tip)
{
    // Overwrites the shared current player with each portrait, so a selection made before this
    // screen opened does not survive it.
    Run.PlayerName = nom;
    picture->setFile(AppPath(PortraitFallback(nom)));
    picture->setToolTip(tip);
}

void frmGagnantCoupe::Form_Load()
{
    // Whatever still plays from the previous screen is silenced before the champions' track
    // starts.
    StopMusic();
    StopSoundEffect();
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\ChampMonde.mp3");
    PlayMusic();
    // Taken once, so that the portraits and the scorers are all read for the same club.
    const QString u = Run.UserTeam;
    RunGuarded(kGagnantCoupeErrorTitle, [&] {
        // Rows whose LineNormal is 0 are left out, and the order of the others decides who stands
        // in which portrait.
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And LineNormal <> 0 Order By LineNormal"),
                        {u});
        Recordset skaters = Run.MainRecordset;
        if (skaters.RecordCount() > 0) {
            skaters.MoveFirst();
            // Stops at 23 skaters or at the last row, whichever comes first. With 20 skaters,
            // portraits 20 to 22 keep the silhouette.
            for (int i = 0; i < 23 && !skaters.IsEOF(); ++i, skaters.MoveNext())
                showPortrait(Portraits[i], skaters["Nom"].toString(),
                             SkaterPlayoffTip(skaters["Nom"].toString(), skaters["PlayOffsButs"].toInt(),
                                              skaters["PlayOffsPasses"].toInt(), skaters["PlayOffsPoints"].toInt()));
        }
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Equipe = ? And BenchPos <> 0 Order By BenchPos"),
                        {u});
        Recordset goalies = Run.MainRecordset;
        if (goalies.RecordCount() > 0) {
            goalies.MoveFirst();
            // The goalies' two places are fixed at 23 and 24, so they do not move up when there
            // are fewer than 23 skaters.
            for (int i = 23; i < 25 && !goalies.IsEOF(); ++i, goalies.MoveNext())
                showPortrait(Portraits[i], goalies["Nom"].toString(),
                             GoaliePlayoffTip(goalies["Nom"].toString(), goalies["PlayOffsV"].toInt(),
                                              goalies["PlayOffsMBA"].toDouble()));
        }
        // BestPlayoffScorer reads only the first row, so the descending order is what makes it the
        // leader. Each position other than 'D' counts here, and the next query takes the 'D' rows.
        Label1->setText(BestPlayoffScorer(
            QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position <> 'D' Order By PlayOffsPoints Desc"), u,
            QStringLiteral("Aucun")));
        Label2->setText(BestPlayoffScorer(
            QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = 'D' Order By PlayOffsPoints Desc"), u,
            QStringLiteral("Aucun")));
        // Only this query asks for points other than 0: among players with no experience, nobody
        // is named until one has scored, while the two labels above can name a player with 0
        // points.
        Label3->setText(BestPlayoffScorer(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Experience = 0 "
                                                         "And PlayOffsPoints <> 0 Order By PlayOffsPoints Desc"),
                                          u, QStringLiteral("Aucune")));
        OpenLeagueQuery(QStringLiteral("Select * From tblSettings"));
        // The row count is tested first, so the field is not read from an empty table; a missing
        // settings row counts as rewards turned off.
        const bool rewards = Run.MainRecordset.RecordCount() > 0 && Run.MainRecordset["GMAward"].toBool();
        if (rewards)
            EditRecompense();
        else
            Label4->setText(QString::fromUtf8("Vous avez désactivez les récompenses dans Options"));
    });
}

// Each call makes a new draw and a new write, so it must not be used merely to refresh the
// display.
void frmGagnantCoupe::EditRecompense()
{
    RunGuarded(kGagnantCoupeErrorTitle, [this] {
        const ChampionReward reward = DrawChampionReward(Run.UserTeam);
        Label4->setText(reward.message);
        // The player's portrait comes before the reward's own picture when both are given; with
        // neither, the silhouette stays.
        if (!reward.playerName.isEmpty())
            Image26->setFile(AppPath(PortraitFallback(reward.playerName)));
        else if (!reward.picture.isEmpty())
            Image26->setFile(AppPath(reward.picture));
    });
}

void frmGagnantCoupe::Command1_Click()
{
    // close() leads to closeEvent, which calls EndWait again, so EndWait has to bear a second call
    // on this path.
    EndWait();
    close();
}

void frmGagnantCoupe::closeEvent(QCloseEvent* event)
{
    // The champions' music plays on; an opener that waits goes on however the screen closes.
    EndWait();
    QWidget::closeEvent(event);
}
