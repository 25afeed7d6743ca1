#pragma once
// The drawing kit shared by every group of the desk's picture set: one palette and one type face
// for the whole set (dark ink on warm paper, white lettering only on dark fills) and the shapes
// the groups have in common.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

inline const QColor kDeskArtInk(24, 36, 64);
inline const QColor kDeskArtPaper(246, 244, 238);
inline const QColor kDeskArtRed(186, 36, 36);
inline const QColor kDeskArtGold(222, 170, 20);
inline const QColor kDeskArtGreen(40, 140, 60);
inline const QColor kDeskArtBlue(30, 90, 170);
inline const QColor kDeskArtSkin(232, 196, 160);
inline const char* const kDeskArtFace = "DejaVu Sans";

// One picture is one frame; an animated GIF has several.
using DeskArtFrames = std::vector<QImage>;
// Adds a picture to the set: its path relative to the program folder ("Images/Autres/X.jpg",
// a .gif is written as a GIF, anything else as a JPEG) and how to draw it.
using DeskArtAdd = std::function<void(const QString& path, std::function<DeskArtFrames()> draw)>;

QColor deskArtClubColour(int index);
QImage deskArtCanvas(int w, int h, const QColor& fill = kDeskArtPaper);
// Bold lettering of the set's face in a box (nothing without a GUI application).
void deskArtText(QPainter& p, const QRect& box, const QString& text, int pixelSize, const QColor& colour,
                 int flags = Qt::AlignCenter | Qt::TextWordWrap);
// The same on one line, shrinking the letters (down to 8 px) until they fit the box.
void deskArtFitText(QPainter& p, const QRect& box, const QString& words, int pixelSize, const QColor& colour,
                    int flags);
QImage deskArtBadge(const QColor& fill, const QString& letters);
// Head and shoulders over a plain background, with a caption band when there are words.
QImage deskArtPortrait(const QColor& background, const QColor& shirt, const QString& caption, bool tie);
// A picture button: capital lettering on a dark plate.
QImage deskArtButton(const QString& words, const QColor& plate, int w = 90, int h = 36);
QImage deskArtCheck(bool checked);
// A round sign with a word under it, pulsing (four frames).
DeskArtFrames deskArtSign(const QString& symbol, const QString& word, const QColor& fill);
// A growing bar chart with a title band (five frames).
DeskArtFrames deskArtChart(int w, int h, const QString& title);
// A scene: a motif drawn for each frame over a title band at the bottom.
DeskArtFrames deskArtScene(int w, int h, const QString& title, int count,
                           const std::function<void(QPainter&, const QRect&, int)>& motif);
// An arrow pointing right, `shift` pixels along.
void deskArtArrow(QPainter& p, const QPoint& centre, int size, int shift, const QColor& colour = kDeskArtGreen);

// The groups of the set, each in its own file.
void DeskArtAddNewsPictures(const DeskArtAdd& add);     // the newspaper, its cover, event pictures
void DeskArtAddTradePictures(const DeskArtAdd& add);    // trades, negotiation, arbitration
void DeskArtAddContractPictures(const DeskArtAdd& add); // free agents, prospects, scouts, the draft, contracts
void DeskArtAddStatsPictures(const DeskArtAdd& add);    // standings, leaders, searches, cards, honours
void DeskArtAddShellPictures(const DeskArtAdd& add);    // start, options, profile, pop-ups, lines, goalies
void DeskArtAddCareerPictures(const DeskArtAdd& add);   // awards, playoffs, press, all-stars, offices, career
