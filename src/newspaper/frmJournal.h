#pragma once
#include <QWidget>
#include <array>

class PictureBox;
class QLabel;

// The turn's newspaper, one page at a time: the date line, the five pages of the grid, the page
// arrows with their sound, the music of the club's situation, the banner and, from an article's
// picture, the card of the player it shows.
class frmJournal : public QWidget {
    Q_OBJECT
public:
    explicit frmJournal(QWidget* parent = nullptr);

    QLabel* Label1;   // page number
    QLabel* Label2;   // date line
    QLabel* Label11;  // section title
    PictureBox* Image1;
    PictureBox* Image2;
    PictureBox* Image3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label14;
    QLabel* Label4;
    QLabel* Label12;
    PictureBox* Image4;  // banner
    PictureBox* Image5;  // previous page
    PictureBox* Image6;  // next page

    qint16 CurrentPage = 1;
    std::array<QString, 120> BannerLinks;  // index = week

    void Form_Load();
    void UpdatePage1() { updatePage(1); }
    void UpdatePage2() { updatePage(2); }
    void UpdatePage3() { updatePage(3); }
    void UpdatePage4() { updatePage(4); }
    void UpdatePage5() { updatePage(5); }
    void EditBanner();
    void Image6_Click();
    void Image5_Click();
    void Image4_Click();
    void Image_DblClick(int column);  // 1..3
    // The path each article picture stands for (what a double-click reads).
    QString pictureTag(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updatePage(int page);
    void fitSectionTitle();
    void showPicture(int column, const QString& stored);
    void turnPage(int delta);

    std::array<QString, 3> m_tags;
    bool m_unloaded = false;
};
