/*
 * Shows a board of players chosen by ranking, area and position, and opens the card of the
 * selected one. A change in a combo box leads to UpdateList, which asks HotBoard for the lines and
 * stores each player's name with its item; Command1_Click reads that name back. The m_ready flag
 * holds off updates until the three lists are filled.
 */
#include "stats/frmCoinChaud.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "stats/HotPlayers.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

frmCoinChaud::frmCoinChaud(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCoinChaud"));
    setWindowTitle(QStringLiteral("Le Coin Chaud !"));
    setFixedSize(560, 420);

    const auto list = [this](const char* name, int y) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setEditable(false);
        combo->setGeometry(16, y, 528, 24);
        return combo;
    };
    Combo1 = list("Combo1", 12);
    Combo2 = list("Combo2", 44);
    Combo3 = list("Combo3", 76);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(16, 112, 528, 250);
    Command1 = new QPushButton(QStringLiteral("Voir la carte"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(16, 374, 528, 32);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\CoinChaudCarte.jpg")));

    // The connections are made before Form_Load, so filling the lists already sends these signals;
    // UpdateList ignores them while m_ready is false.
    for (QComboBox* combo : {Combo1, Combo2, Combo3})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { UpdateList(); });
    connect(Command1, &QPushButton::clicked, this, &frmCoinChaud::Command1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmCoinChaud::Command1_Click);

    Form_Load();
}

void frmCoinChaud::Form_Load()
{
    m_ready = false;
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\CoinChaud.mp3");
    PlayMusic();
    List1->clear();
    Combo1->clear();
    Combo2->clear();
    Combo3->clear();
    Combo1->addItems(HotRankingCaptions());
    Combo3->addItems(HotPositionCaptions());
    // The fixed entries must come before the clubs added below, because HotArea::FromList is given
    // the index as well as the text.
    Combo2->addItems(HotAreaFixedEntries());
    RunGuarded(QStringLiteral("Erreur Chargement"), [this] {
        Run.QueryText = QStringLiteral("Select * From tblTeam Order By Equipe");
        OpenLeagueQuery(Run.QueryText);
        if (!Run.LastQueryError.isEmpty())
            throw DbError(Run.LastQueryError);
        for (Recordset& rs = Run.MainRecordset; !rs.IsEOF(); rs.MoveNext())
            Combo2->addItem(rs[QStringLiteral("Equipe")].toString());
    });
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    m_ready = true;
    // The first entry is already current once a list has been filled, so the calls above may send
    // no signal. The first board is therefore asked for directly.
    UpdateList();
}

void frmCoinChaud::UpdateList()
{
    if (!m_ready)
        return;
    List1->clear();
    RunGuarded(QStringLiteral("Erreur Coin Chaud"), [this] {
        // The combo indexes are cast straight to the enumerations, so the captions must stay in
        // the same order as the HotRanking and HotPosition values.
        const auto lines = HotBoard(static_cast<HotRanking>(Combo1->currentIndex()),
                                    HotArea::FromList(Combo2->currentIndex(), Combo2->currentText()),
                                    static_cast<HotPosition>(Combo3->currentIndex()));
        for (const HotLine& line : lines) {
            auto* item = new QListWidgetItem(line.text, List1);
            // The name travels with the item, so the card does not depend on how the line's text
            // is laid out.
            item->setData(Qt::UserRole, line.nom);
        }
        if (List1->count() > 0)
            List1->setCurrentRow(0);
    });
}

void frmCoinChaud::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    // The board may be empty or have no current row, and then there is no card to open.
    if (List1->count() == 0 || !item)
        return;
    const QString nom = item->data(Qt::UserRole).toString();
    RunGuarded(QStringLiteral("Erreur Carte"), [&] { OpenHotPlayerCard(nom); });
}

void frmCoinChaud::Form_QueryUnload() { StopMusic(); }

void frmCoinChaud::closeEvent(QCloseEvent* event)
{
    // A widget can receive more than one close event; the flag stops the music on the first one
    // and leaves alone whatever plays later.
    if (!m_closed) {
        m_closed = true;
        Form_QueryUnload();
    }
    QWidget::closeEvent(event);
}
