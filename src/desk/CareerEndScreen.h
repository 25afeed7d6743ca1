#pragma once
#include <QString>

class QWidget;

// What the three career-end screens share: their music starts when they load and stops when
// they close, and as child windows of the main window they have no close box.
void StartScreenMusic(const QString& musicTail);  // "\Musique\Fired.mp3"
// Called from the constructor (a window of its own) and again when shown (in the main window's frame).
void HideCloseBox(QWidget* screen);
