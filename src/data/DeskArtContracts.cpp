/*
 * Leaves its DeskArtAdd argument unused and so adds no pictures.
 */
#include "data/DeskArtKit.h"

void DeskArtAddContractPictures(const DeskArtAdd& add)
{
    (void)add;
}
