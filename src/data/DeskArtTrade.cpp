/*
 * Discards its DeskArtAdd argument, so no picture is added here.
 */
#include "data/DeskArtKit.h"

void DeskArtAddTradePictures(const DeskArtAdd& add)
{
    (void)add;
}
