#pragma once
// Steps that more than one walk takes, and what they read on the way: from the menu to a game's
// briefing, and from the end-of-mission screen back to the menu.
#include <QImage>

#include <string>

#include "walk.h"

namespace hv::e2e {

// A place on the 800 x 600 screen.
struct Place {
  int x, y;
};
// The menu's buttons for a new game of each kind, and the difficulty screen's levels.
inline constexpr Place kNewMission{87, 65}, kNewCampaign{87, 122}, kDeathMatch{86, 180};
inline constexpr Place kLevels[] = {{148, 327}, {400, 327}, {652, 327}};  // CADET, CAPTAIN, ADMIRAL
inline constexpr Place kLevelOK{180, 535}, kStartGame{697, 568}, kBriefingOK{732, 562}, kEndOK{760, 17};
inline constexpr Place kLoadGame{87, 237}, kExitGame{88, 557};

// From the menu through the difficulty screen (level 1..3) and the game selection (row 1..) to the
// briefing. False, with the walk's Why(), when a step did not come (or the list has fewer rows).
bool ToTheBriefing(Walk& walk, Place kind, int level, int row);

// The hall of fame: its OK button's light face at the top right.
bool HallOfFameShown(const QImage& s);
// The navy pixels of the name column of the hall of fame's first row: a name written there.
int FirstNamePixels(const QImage& s);

// A line of the end-of-mission screen's results, across the whole screen: where its pixels of
// one colour lie.
struct TextLine {
  int left = 800, right = -1, pixels = 0;
  int Width() const { return right - left + 1; }
  int Middle() const { return (left + right) / 2; }
};
// The results: the result text in blue ("DEFEAT", "VICTORY", ...); the rank and score lines
// below it, in yellow after a defeat and in blue after a victory.
struct EndResults {
  TextLine result, rankInBlue, rankInYellow, scoreInBlue, scoreInYellow;
};
EndResults ReadEndResults(const QImage& s);

enum class Ending { Lost, Won, Stopped };

// From the end-of-mission screen to the menu: its OK; for a victory the name entry (name typed),
// the hall of fame showing a name in its first row, its OK and the end screen's second OK. Lost
// when the OK led straight back to the menu; Stopped, with the walk's Why(), when a step did not
// come. when names the screens kept on the way.
Ending EndScreenToTheMenu(Walk& walk, const std::string& name, const std::string& when);

}  // namespace hv::e2e
