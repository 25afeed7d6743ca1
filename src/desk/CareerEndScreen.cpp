/*
 * Starts a screen's music; the tail must bring its own leading separator.
 */
#include "desk/CareerEndScreen.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"

void StartScreenMusic(const QString& musicTail)
{
    Run.MusicPath = Run.AppFolder + musicTail;
    PlayMusic();
}
