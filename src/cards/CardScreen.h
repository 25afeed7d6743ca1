#pragma once
#include "cards/CardContent.h"

#include <QString>
#include <QWidget>
#include <vector>

class AnimatedPicture;
class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// What the player card and the goalie card share: the same controls under the same names, the
// same loading sequence, period list, pictures and walk through the club, and the closing that
// gives the opener back what it needs. Each card says which fields it shows where.
class CardScreen : public QWidget {
    Q_OBJECT
public:
    CardKind kind() const { return m_kind; }
    // The word of the opener that showed this card (Run.CallerTag when it was created).
    const QString& callerWord() const { return m_word; }
    bool isReady() const { return m_ready; }

    QLabel* Label1;  // name banner
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label11;
    // The statistics row, by objectName (Label13 … Label46).
    std::vector<QLabel*> StatLabels;
    PictureBox* Image1;  // portrait; its "Tag" property holds the path shown
    PictureBox* Image2;  // team logo
    // Attribute bars Image4 to Image14, each in its box Picture2 to Picture12.
    std::vector<PictureBox*> BarImages;
    std::vector<QFrame*> BarBoxes;
    QFrame* Picture1;   // frame of the flag
    QFrame* Picture13;  // frame of the mood
    AnimatedPicture* WebBrowser1;
    AnimatedPicture* WebBrowser2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QComboBox* Combo1;
    QTextEdit* RichTextBox1;

    // The loading sequence, from the row on which the main slot stands; again after a step of the
    // walk and after a raise.
    Q_INVOKABLE void Form_Load();
    // The statistics row of the period chosen in Combo1 (nothing until the card is ready).
    Q_INVOKABLE void UpdateStats();
    // The scouting report (it refreshes the player's trade value first), and the main slot back
    // on his own row.
    Q_INVOKABLE void EditCardText();
    // The trade-market button's picture for that state.
    Q_INVOKABLE void ShowTradeState(bool tradeAvail);

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Image1_MouseMove();
    // The position-change request (player card only).
    virtual void Label9_DblClick() {}
    // The closing steps, once, whatever closes the card.
    void Form_Unload();


protected:
    CardScreen(CardKind kind, const QString& name, const QString& caption, QWidget* parent);
    // The subclass places its identity labels, top to bottom, and its statistics row once they are
    // chosen; their captions are in the background picture.
    void layOut(const std::vector<QLabel*>& identity);
    // Step 3 and 5 of the loading: the identity, experience, position and draft labels.
    virtual void fillIdentity() = 0;
    // What every card shows first from the player's row: name, weight, height, age, nationality.
    void fillNameAndBody();
    virtual QStringList attributeFields() const = 0;

    void closeEvent(class QCloseEvent* event) override;
    void showEvent(class QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;


private:
    void walk(bool next);
    void applyButtonRules();
    void watchActivation();

    CardKind m_kind;
    QString m_word;
    bool m_ready = false;
    bool m_unloaded = false;
    bool m_watching = false;
};
