/*
 * Ignores its DeskArtAdd argument, so calling it adds no pictures.
 */
#include "data/DeskArtKit.h"

void DeskArtAddCareerPictures(const DeskArtAdd& add)
{
    (void)add;
}
