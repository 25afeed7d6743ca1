/*
 * Adds no pictures, as the DeskArtAdd argument goes unused.
 */
#include "data/DeskArtKit.h"

void DeskArtAddStatsPictures(const DeskArtAdd& add)
{
    (void)add;
}
