#pragma once
// Colours, points and rectangles of the screens. Rectangles are (left, top, right, bottom) with
// right and bottom excluded, as everywhere on the screens.
#include <cstdint>

namespace hv {

// 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) | static_cast<Color>(b & 255);
}

// The class library's named colours.
constexpr Color clBlack = 0x000000;
constexpr Color clMaroon = 0x800000;
constexpr Color clGreen = 0x008000;
constexpr Color clOlive = 0x808000;
constexpr Color clNavy = 0x000080;
constexpr Color clPurple = 0x800080;
constexpr Color clTeal = 0x008080;
constexpr Color clGray = 0x808080;
constexpr Color clSilver = 0xC0C0C0;
constexpr Color clRed = 0xFF0000;
constexpr Color clLime = 0x00FF00;
constexpr Color clYellow = 0xFFFF00;
constexpr Color clBlue = 0x0000FF;
constexpr Color clFuchsia = 0xFF00FF;
constexpr Color clAqua = 0x00FFFF;
constexpr Color clWhite = 0xFFFFFF;

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

}  // namespace hv
