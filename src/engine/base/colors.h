#pragma once
// Colours as the screens and the rules name them: 0xRRGGBB, the class library's named colours.
#include <cstdint>

namespace hv {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r & 255) << 16) | (static_cast<Color>(g & 255) << 8) | static_cast<Color>(b & 255);
}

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

}  // namespace hv
