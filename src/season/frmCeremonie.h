#pragma once
#include <QWidget>
#include <array>

class PictureBox;
class QLabel;
class QPushButton;
class QTimer;

// The season's award ceremony: a host, three nominee slots and a continue button that moves
// the ceremony on one step per click. The end-of-season sequence waits on it; closing it ends
// that wait.
class frmCeremonie : public QWidget {
    Q_OBJECT
public:
    explicit frmCeremonie(QWidget* parent = nullptr);

    QLabel* Label1;
    PictureBox* Picture1;
    QLabel* Label2;
    QLabel* Label3;
    PictureBox* Picture2;
    QLabel* Label4;
    QLabel* Label5;
    PictureBox* Picture3;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Command1;
    QTimer* Timer1;

    void Form_Load();
    void Command1_Click();
    void Timer1_Timer();
    void Form_QueryUnload();

    Q_INVOKABLE void DealClicking();
    Q_INVOKABLE void DealNominees(const QString& key);
    Q_INVOKABLE void UpdateCaption(const QString& key);
    Q_INVOKABLE void UpdateIntro();
    Q_INVOKABLE void EditFirstStar();
    Q_INVOKABLE void EditSecondStar();
    Q_INVOKABLE void EditRookieStar();
    Q_INVOKABLE void SelectFirst();
    Q_INVOKABLE void SelectSecond();
    Q_INVOKABLE void SelectThird();

    int CeremonyStep = 1;
    int SpinTicks = 0;
    int SpinSlot = 1;
    int SpinStop = 39;
    std::array<QString, 3> NomineePictures;  // stored paths, by nominee
    QString HostText;

    static constexpr int IntroDelayMs = 22000;
    static constexpr int SpinTickMs = 100;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSlot(int slot, bool visible);
    void showOnly(int slot);
    void playMusic(const QString& file);
    void endDraw();
};
