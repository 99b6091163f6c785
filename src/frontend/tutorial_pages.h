#pragma once
// The tutorial's fixed pages: the tab captions, the picture of each page and every text label
// laid over the pictures.
#include <span>

#include "colors.h"

namespace hv {

constexpr int TutorialPageCount = 7;

struct TTutorialPage {
  const char* Tab;
  const char* Picture;  // below the game folder
};
// Pages 0..6 in tab order. Page 0 shows its opening picture when the tutorial opens and the
// other one when it is reached with BACK.
std::span<const TTutorialPage> TutorialPages();
inline constexpr const char* TutorialOpeningPicture = "\\BMP\\MENI\\QVCORNER.JPG";

struct TTutorialText {
  int Page;
  int X, Y;
  const char* Text;
  Color Ink;
  Color Paper;        // the label's background, unless Transparent
  bool Transparent;
  int Height;         // font height in pixels, Arial bold
  int BoxWidth = 0;   // 0: the label fits its text
  bool Centred = false;
};
std::span<const TTutorialText> TutorialTexts();

}  // namespace hv
