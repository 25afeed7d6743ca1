#pragma once
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class TabListBox;

// What the injured and suspended lists share: a club list, the club's players, a card button
// and a request button that works only on the user's club.
class InjuryListScreen : public QWidget {
    Q_OBJECT
public:
    QComboBox* Combo1;
    TabListBox* List1;
    QPushButton* Command1;
    QPushButton* Command2;

    // (Re)loads the screen: music, club list, the user's club selected.
    Q_INVOKABLE void InitForm();
    void Combo1_Click();
    void Form_QueryUnload();

protected:
    InjuryListScreen(const QString& name, const QString& caption, const QString& music, bool suspensions,
                     QWidget* parent);
    // The player of the selected line; empty when no line is selected.
    QString SelectedPlayer() const;
    void OpenCard();
    QPushButton* requestButton() const { return m_suspensions ? Command2 : Command1; }
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_music;
    bool m_suspensions;
    bool m_loading = false;
};
