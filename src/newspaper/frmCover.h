#pragma once
#include <QWidget>
#include <array>
#include <functional>

class AnimatedPicture;
class PictureBox;
class QFrame;
class QLabel;
class QTimer;

// The front page of the turn's newspaper: its music, the repair of repeated page-1 headlines,
// five headlines of the grid, the week's decorations, the featured player, and the hot area that
// opens the newspaper.
class frmCover : public QWidget {
    Q_OBJECT
public:
    explicit frmCover(QWidget* parent = nullptr);

    QLabel* Label2;   // main headline, blinking
    QLabel* Label4;   // its byline
    PictureBox* Image3;  // horoscope sign
    QFrame* Picture1;
    AnimatedPicture* WebBrowser1;  // weather
    PictureBox* Image1;  // featured player's photo
    QLabel* Label1;      // his name
    QLabel* Label3;      // his line
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    PictureBox* Image4;  // film poster
    PictureBox* Image2;  // banner
    QLabel* Label9;      // hot area
    QLabel* Label10;     // lottery numbers
    PictureBox* Image5;
    QTimer* Timer1;

    qint16 BlinkStep = 1;
    std::array<QString, 120> BannerLinks;  // index = week
    QString PosterLink;
    std::array<qint16, 6> LotoNumbers{};

    void Form_Load();
    void VerifyDoubleArticle();
    void EditBanner();
    void GenerateLoto();
    void UpdateMire();
    void Timer1_Timer();
    void Label9_Click();
    void Image4_Click();
    void Image2_Click();

    // What the load runs after a database failure, once the message is dismissed: the program
    // stops in order. Tests replace it; an empty function puts the program's own back.
    static void SetFailureExit(std::function<void()> exit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadSteps();
    bool m_unloaded = false;
};

// The posters of the cover: picture under \Images\Journal\, title, web page.
struct CoverPoster {
    QString picture, title, link;
};
const std::array<CoverPoster, 6>& CoverPosters();
// The weather of a week for a club: animation (stored path) and tooltip.
struct CoverWeather {
    QString animation, tooltip;
};
CoverWeather CoverWeatherFor(int week, const QString& userTeam);
QString CoverZodiacPicture(int sign);   // 1..12, stored path
QString CoverHoroscope(int draw);       // 1..12
// The cover's headline text for a page-1 headline: the rumour line replaces a trade-rumour story.
QString CoverHeadline(const QString& headline, const QString& userTeam);
