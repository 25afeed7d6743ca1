#pragma once
#include "team/FarmMoves.h"

#include <QWidget>

class PictureBox;
class QLabel;
class QListWidget;
class QPushButton;

// The call-up dialog: brings the farm player named in PlayerName up to the club for a club
// player of the same kind (CallerTag "Joueurs" or "Gardiens") whom the manager picks.
class frmMonter : public QWidget {
    Q_OBJECT
public:
    explicit frmMonter(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    PictureBox* Image1;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The farm player and the kind this opening was loaded for.
    const QString& farmPlayer() const { return m_farmName; }
    PlayerKind kind() const { return m_kind; }

private:
    QString selectedClubPlayer() const;

    QString m_farmName;
    PlayerKind m_kind = PlayerKind::Skater;
};
