/*
 * Has an empty effect: the DeskArtAdd argument is never used.
 */
#include "data/DeskArtKit.h"

void DeskArtAddNewsPictures(const DeskArtAdd& add)
{
    (void)add;
}
