#pragma once
// What the main menu and the splash both show: the title block (the game's name over its blue
// shadow, the subtitle, the maker's brand and their lines) and the three emblem pictures.
#include <string>

#include "canvas.h"
#include "label.h"
#include "panel.h"
#include "window.h"

namespace hv {

struct TitleBlock {
  explicit TitleBlock(Form& form);
  // The shadows are made first so that the yellow and red captions lie over them.
  Label titleShadow;
  Label title;
  Label subtitleShadow;
  Label subtitle;
  Shape titleLine;
  Label brand;
  Shape brandLine;
};

// A label in Arial bold of the given height and colour, transparent.
void StyleLabel(Label& label, int height, Color color);

// A picture read once from GameFolder + relative and drawn opaque at (x, y).
void DrawPicture(Canvas& canvas, int x, int y, const std::string& relative);
// The same, leaving out the colour of its bottom-left pixel.
void DrawTransparentPicture(Canvas& canvas, int x, int y, const std::string& relative);

// "\BMP\MENI\QVZNAK.BMP", "\BMP\MENI\LOGO.BMP" and "\BMP\MENI\MENUFLAGS.BMP" (magenta left out)
// at their places.
void DrawEmblems(Canvas& canvas);

}  // namespace hv
