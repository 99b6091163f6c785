#pragma once
// What the notice window shows for a notice code: its five lines and their colours, the picture
// behind them, the flag and whether SAVE GAME is offered. The window only draws this.
#include <array>
#include <cstdint>
#include <string>

#include "colors.h"

namespace hv {

// The five labels of the window, top to bottom: LB1, LB2, LB3, LB4, lb5.
constexpr int NoticeLineCount = 5;

struct TNoticeTexts {
  std::array<std::string, NoticeLineCount> Lines;
  std::array<Color, NoticeLineCount> Colors{clYellow, clYellow, clYellow, clYellow, clYellow};
  bool HomePageLink = false;  // LB2 is the home-page address: underlined, a click opens it
  bool SaveButton = false;
  std::string Picture;  // below GameFolder
  int Flag = 0;         // image of FlagImages; outside the list draws nothing
};

// What the notice texts take from outside the game state.
struct TNoticeOutside {
  std::string HomePageAddress;  // the about notice's address (a setting)
  std::string Caption;          // the window's caption, where the next campaign mission's name is put
};

// The time left to turn v, at TurnNumber: "3 TURNS", "LAST TURN" or "-".
std::string TimeLeft(int v);

// The notice of code, from TurnNumber, MissionOver, Objectives[1], the stations and the sides.
TNoticeTexts BuildNoticeTexts(std::uint8_t code, const TNoticeOutside& outside);

}  // namespace hv
