/*
 * Makes no use of its DeskArtAdd argument and adds nothing.
 */
#include "data/DeskArtKit.h"

void DeskArtAddShellPictures(const DeskArtAdd& add)
{
    (void)add;
}
