#pragma once
#include <QWidget>

class QPushButton;

// The start screen: the manager picks the league file the commissioner sent; the screen binds
// the run to his club through the identity file, checks the desk's version and the turn, and
// shows the splash. A window of its own, modal, that only a successful opening or the end of
// the run closes.
class frmDepart : public QWidget {
    Q_OBJECT
public:
    explicit frmDepart(QWidget* parent = nullptr);

    void ShowModal();

    void Form_Load();
    void Command5_Click();  // open a league
    void Command7_Click();  // quit

    QPushButton* Command5 = nullptr;
    QPushButton* Command7 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloading = false;
};

// Whether the picked file lies in the program's league folder, Sauvegarde.
bool IsInLeagueFolder(const QString& path);
// The league-opening steps after the pick, without the screen: true when the league is open and
// the splash may show; false when the start screen stays or the run ended (RunEnded() tells).
bool OpenPickedLeague(const QString& path);
