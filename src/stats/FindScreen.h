#pragma once
#include "stats/PlayerSearch.h"

#include <QHash>
#include <QWidget>

class QCloseEvent;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the player search and the goalie search share: the criteria, the result list, the card
// link and the go-get. The two screens differ by their table, their attribute lists and their
// captions.
class FindScreen : public QWidget {
    Q_OBJECT
public:
    QLineEdit* Text1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QComboBox* Combo4;
    QComboBox* Combo5 = nullptr;  // the position: skaters only
    QComboBox* Combo6;
    QComboBox* Combo7;
    QComboBox* Combo8;
    QComboBox* Combo9;
    QComboBox* Combo10;
    QComboBox* Combo11;
    QComboBox* Combo12;
    QComboBox* Combo13;
    QComboBox* Combo14;
    QComboBox* Combo15;
    QComboBox* Combo16;
    QComboBox* Combo17;
    QComboBox* Combo18;
    QComboBox* Combo19;
    QComboBox* Combo20;
    QComboBox* Combo23;
    QComboBox* Combo24;
    QComboBox* Combo26;
    QListWidget* List1;
    QPushButton* Command1;  // card
    QPushButton* Command2;  // search
    QPushButton* Command3;  // reset
    QPushButton* Command4;  // go-get

    // Back to the opening state: music, every criterion blank, no result.
    Q_INVOKABLE void InitForm();
    void Form_Load();
    void Text1_KeyPress(int keyAscii);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void List1_DblClick();
    void Form_Unload();

    // 1 when closing must show the trade screen (a go-get of a rostered player).
    qint16 TradeOnClose = 0;

    SearchChoices Choices() const;
    // The Nom of the selected row; empty when no row is selected.
    QString SelectedPlayer() const;

protected:
    // `picture` is the background picture, as stored: it carries every criterion's caption.
    FindScreen(SearchTable table, const QString& name, const QString& caption, const QString& picture, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* addList(const QString& name, int x, int y, int width);

    SearchTable m_table;
    QHash<QString, QComboBox*> m_lists;
    bool m_closed = false;
};
