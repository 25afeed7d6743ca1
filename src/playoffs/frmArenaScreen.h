#pragma once
#include <QWidget>
#include <array>

class QLabel;

// The arena's big screen for a game, captioned "JumboTron": the visitors on the left
// (Label11 heading, Label12 to Label18 rows, Label27 record), the home side on the right
// (Label19, Label20 to Label26, Label28). Read-only; FillArenaScreen writes its boards.
class frmArenaScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmArenaScreen(QWidget* parent = nullptr);

    // Label11 to Label28 by number; nullptr outside.
    QLabel* ArenaLabel(int number) const;

private:
    std::array<QLabel*, 29> m_labels{};  // indexes 11 to 28 used
};

// Writes board 1 (line-ups), 2 (injured and suspended), 3 (scorers or plus-minus, one draw),
// 4 (winning goals), 5 (shootout goals) or 6 (all-star lines) for AwayTeam and HomeTeam; any
// other number changes nothing. Only reads the league.
void FillArenaScreen(frmArenaScreen& screen, qint16 board);
void FillArenaAllStarLines(frmArenaScreen& screen);

// The family name as the line-up boards show it: what follows the first "." of Nom, commas left out.
QString ArenaSurname(const QString& nom);
