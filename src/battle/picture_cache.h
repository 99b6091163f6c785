#pragma once
// The screens' pictures (card backgrounds, panel strips), read once per run from GameFolder and
// kept. A missing or unreadable picture is reported once, by its name, and then draws as
// nothing: a paint never stops on it, nor shows the same error at every paint.
#include <string>

#include "bitmap.h"

namespace hv {

// relative: a path below GameFolder as the screens write it ("\BMP\MENI\maska.BMP"); a name
// ending in .JPG is decoded as a JPEG picture.
const Bitmap& CachedPicture(const std::string& relative);
// Forgets what was read and reported (a new game folder).
void ClearPictureCache();

}  // namespace hv
