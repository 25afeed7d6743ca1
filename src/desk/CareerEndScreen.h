#pragma once
#include <QString>

// What the career-end screens share: their music starts when they load and stops when they close.
void StartScreenMusic(const QString& musicTail);  // "\Musique\Fired.mp3"
