#pragma once
// The purchase screen's class info panel, composed on a bitmap from the class table and the
// player's technology levels: pictures, marking and flag, title, technology icons, figure bars
// and the radar pattern. Pixels are the bitmap's.
#include <cstdint>

#include "bitmap.h"

namespace hv {

constexpr int ClassInfoWidth = 205, ClassInfoHeight = 132;
constexpr Color ClassInfoBackground = Rgb(72, 72, 72);

// The class's picture along a row whose top is y: both halves of a two-cell ship from x, the
// variant of a WarStar or radar station, or the plain picture, half a cell in.
void DrawClassPicture(Canvas& c, std::uint8_t cls, int x, int y);

// The whole panel of class cls on panel (at least 205 x 132).
void ComposeClassInfo(Canvas& panel, std::uint8_t cls);

// Its parts: ten slots of technology icons, the four figure rows (k = 1 fire, 2 shield, 3 speed,
// 4 energy), and the 7 x 7 radar pattern centred on (170, 96).
void DrawTechLevelIcons(Canvas& panel, std::uint8_t cls);
void DrawClassFigures(Canvas& panel, std::uint8_t cls, int k);
void DrawRadarPatternPanel(Canvas& panel, std::uint8_t cls);

}  // namespace hv
