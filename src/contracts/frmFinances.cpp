/*
 * Shows a club's seven prices with their ranks and its fifteen-line financial statement, and lets
 * the user step the prices up or down. Form_Load fills everything from one ReadTeamFinances call
 * and then asks for the ranks. A click on an arrow goes to step, which works out the new price
 * from m_shown, writes the change, and only then updates the box and the ranks. The row number 0
 * to 6 ties together the box, the arrows, the rank label and the entry in PriceRows.
 */
#include "contracts/frmFinances.h"
#include "platform/PictureFile.h"

#include "contracts/TeamFinances.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {
const QString kFinancesCaption = QStringLiteral("Finances");
const QString kLabelStyle = QStringLiteral("color: rgb(255,255,255); font-family: \"Comic Sans MS\"; font-weight: bold;");

QRect frmFinancesTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The number a price box shows, to the cent.
double shownValue(double value) { return std::round(value * 100.0) / 100.0; }
}  // namespace

frmFinances::frmFinances(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFinances"));
    setWindowTitle(kFinancesCaption);
    setFixedSize(10305 / 15, 8055 / 15);
    setStyleSheet(QStringLiteral("frmFinances { background-color: rgb(32,48,80); background-image: url(\"%1\"); background-repeat: no-repeat; }").arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Finances.jpg")))));
    setAttribute(Qt::WA_StyledBackground);

    const int priceY[] = {1200, 2760, 4320, 4920, 5400, 5880, 7440};
    for (int i = 0; i < 7; ++i) {
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        text->setReadOnly(true);
        text->setAlignment(Qt::AlignRight);
        text->setGeometry(frmFinancesTwips(2040, priceY[i], 1575, 360));
        Text[i] = text;
        UpDown[i] = new UpDownControl(QStringLiteral("UpDown%1").arg(i + 1), this);
        UpDown[i]->setGeometry(frmFinancesTwips(3720, priceY[i], 255, 360));
        auto* rank = new QLabel(this);
        rank->setObjectName(QStringLiteral("Label%1").arg(34 + i));
        rank->setStyleSheet(kLabelStyle);
        // Rows 3 to 5 have a colour swatch between the arrows and the rank. The swatch ends at
        // 4140 + 420 = 4560 twips, so the rank starts at 4680 there instead of 4080.
        const bool seat = i >= 3 && i <= 5;
        rank->setGeometry(frmFinancesTwips(seat ? 4680 : 4080, priceY[i], 900, 360));
        RankLabel[i] = rank;
        // The row is captured by value, as the loop variable is gone by the time of a click.
        connect(UpDown[i], &UpDownControl::upClicked, this, [this, i] { UpDown_UpClick(i); });
        connect(UpDown[i], &UpDownControl::downClicked, this, [this, i] { UpDown_DownClick(i); });
    }
    auto swatch = [this](const char* name, const char* colour, int y) {
        auto* f = new QFrame(this);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(frmFinancesTwips(4140, y, 420, 360));
        f->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
        return f;
    };
    Picture1 = swatch("Picture1", "red", 4920);
    Picture3 = swatch("Picture3", "white", 5400);
    Picture2 = swatch("Picture2", "blue", 5880);

    // These numbers only serve the object names. The code addresses the lines by position, and
    // position 14, named Label18, is the balance.
    const int statementNumbers[] = {33, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 18};
    for (int i = 0; i < 15; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label%1").arg(statementNumbers[i]));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(kLabelStyle);
        l->setGeometry(frmFinancesTwips(7200, 600 + 480 * i, 2800, 360));
        StatementLabel[i] = l;
    }
    // The label style names no font size, so the size set here is not overridden by it.
    QFont balanceFont = StatementLabel[14]->font();
    balanceFont.setPointSize(12);
    StatementLabel[14]->setFont(balanceFont);
    // 600 + 480 * 14 + 120 = 7440 twips, which puts the balance level with the last price row.
    StatementLabel[14]->setGeometry(frmFinancesTwips(7200, 600 + 480 * 14 + 120, 2800, 420));

    Form_Load();
}

void frmFinances::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\Finances.mp3"));
    RosterGuarded(kFinancesCaption, [this] {
        const TeamFinances f = ReadTeamFinances(Run.UserTeam);
        for (int i = 0; i < 7; ++i)
            showPrice(i, f.prices[static_cast<size_t>(i)]);
        for (int i = 0; i < 15; ++i)
            StatementLabel[i]->setText(FormatCurrency(f.statement[static_cast<size_t>(i)]));
        // A balance of exactly zero counts as not negative and is shown in green.
        const bool red = f.balance() < 0;
        // The added colour comes after the white in kLabelStyle, and the later declaration wins.
        StatementLabel[14]->setStyleSheet(kLabelStyle + (red ? QStringLiteral("color: rgb(255,0,0);")
                                                             : QStringLiteral("color: rgb(0,255,0);")));
        StatementLabel[14]->setProperty("negative", red);
    });
    UpdateFinRank();
}

void frmFinances::showPrice(int row, double value)
{
    // The rounded value is kept so that the next step starts from the price the user sees: 12.344
    // is remembered as 12.34.
    m_shown[static_cast<size_t>(row)] = shownValue(value);
    Text[row]->setText(FormatCurrency(value));
}

void frmFinances::UpdateFinRank()
{
    RosterGuarded(kFinancesCaption, [this] {
        for (int i = 0; i < 7; ++i)
            RankLabel[i]->setText(PriceRankText(PriceRank(Run.UserTeam, i)));
    });
}

void frmFinances::step(int row, bool up)
{
    // An empty result means that no step is possible in this direction; nothing is written and the
    // display stays as it is.
    const auto next = SteppedPrice(m_shown[static_cast<size_t>(row)], PriceRows()[static_cast<size_t>(row)].upper, up);
    if (!next)
        return;
    bool written = false;
    RosterGuarded(kFinancesCaption, [&] {
        // What is passed on is the step of half a unit, not the new price.
        WritePriceStep(Run.UserTeam, row, up ? 0.5 : -0.5);
        written = true;
    });
    // A price that could not be written is not shown as changed.
    if (!written)
        return;
    showPrice(row, *next);
    // All seven ranks are read again, after the write, so that they take the new price into
    // account.
    UpdateFinRank();
}

void frmFinances::UpDown_UpClick(int row) { step(row, true); }
void frmFinances::UpDown_DownClick(int row) { step(row, false); }

void frmFinances::Form_QueryUnload() { StopMusic(); }

void frmFinances::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
