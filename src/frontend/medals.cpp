/*
 * Cuts the medal pictures from one sheet and picks one for a result, counting down: result 3 gives
 * image 0, result 1 image 2.
 */
#include "medals.h"

#include "picture_cache.h"

namespace hv {

ImageList BuildMedalList() {
  ImageList medals(MedalWidth, MedalHeight, true);
  const Bitmap& sheet = CachedPicture("\\BMP\\MR_MED.BMP");
  if (sheet.Width() == 0) return medals;
  for (int k = 0; k < 3; ++k) medals.Add(sheet, Point{k * 71, 0});
  return medals;
}

int MedalOfResult(int result) { return result >= 1 && result <= 3 ? 3 - result : -1; }

}  // namespace hv
