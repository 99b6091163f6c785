/*
 * Builds the full content of a notice from its code and the current game state, without drawing
 * anything. BuildNoticeTexts sets the picture, flag and colours, then passes the code to one of
 * four fillers: the turn notice, information, station changes or warnings. The fillers write into
 * the same TNoticeTexts, whose lines start out empty, so a line that is not set shows nothing.
 */
#include "notice_texts.h"

#include "game_state.h"
#include "map_file.h"
#include "objectives.h"
#include "version.h"

namespace hv {

namespace {

using Lines = std::array<std::string, NoticeLineCount>;

// Once the mission is over the notice keeps empty lines and offers no saving.
void FillTurnNotice(TNoticeTexts& n) {
  if (MissionOver != 0) return;
  n.SaveButton = true;
  n.Lines[0] = "TURN " + std::to_string(TurnNumber);
  const TObjective& o = Objectives[1];
  switch (o.Kind) {
    // For these kinds Major, Victory and Minor are turn numbers, the last turn on which each
    // result can still be had, so they are shown as time left.
    case ObjectiveTakeMajorStations:
    case ObjectiveDestroyClass:
    case ObjectiveDestroyAll:
      n.Lines[2] = "MAJOR VICTORY: " + TimeLeft(o.Major);
      n.Lines[3] = "VICTORY: " + TimeLeft(o.Victory);
      n.Lines[4] = "MINOR VICTORY: " + TimeLeft(o.Minor);
      break;
    case ObjectiveHoldMajorStations:
    // Here the same three fields are numbers of ships or ports to keep, and TurnLimit alone gives
    // the time.
    case ObjectiveEscort: {
      const std::string unit = o.Kind == ObjectiveEscort ? " escorted ships" : " friendly Major Ports";
      n.Lines[1] = "Time left: " + TimeLeft(o.TurnLimit);
      n.Lines[2] = "Major victory: " + std::to_string(o.Major) + unit;
      n.Lines[3] = "Victory: " + std::to_string(o.Victory) + unit;
      n.Lines[4] = "Minor victory: " + std::to_string(o.Minor) + unit;
      break;
    }
    default: break;
  }
}

void FillInformationNotice(TNoticeTexts& n, std::uint8_t code, const TNoticeOutside& outside) {
  // Code 53 puts its own title in the first line. The other cases pass Lines[0] back in, because
  // assigning the whole array would otherwise lose this heading.
  if (code != 53) n.Lines[0] = "INFORMATION";
  switch (code) {
    case 51:
      n.Lines = {n.Lines[0], "Unit deployment is complete.", "Artillery and radar units will be",
                 "activated in next turn.", "Continue the mission"};
      break;
    case 52:
      n.Lines = {n.Lines[0], "Deploy units:", "1. Left click to select unit", "2. Left click to deploy on map", ""};
      break;
    case 53: {
      const std::string title = "HALVERNOST " + std::string(VersionText) + std::string(VersionSuffix) + "1";
      n.Lines = {title.substr(0, 40), outside.HomePageAddress, "Check for new updates and missions", "", ""};
      break;
    }
    case 54:
      n.Lines = {n.Lines[0], "Unit must be placed on", "clear area in radius of 3 squares",
                 "around friendly controlled station", ""};
      break;
    case 55: n.Lines = {n.Lines[0], "", "YOUR NEXT MISSION:", "", outside.Caption.substr(0, 40)}; break;
    case 57: n.Lines = {n.Lines[0], "", "OUT OF RESOURCES", "", ""}; break;
    default: break;
  }
}

// Both ranges map to stations 1 to 30: code 117 is station 17 liberated, and code 147 is station
// 17 conquered.
void FillStationNotice(TNoticeTexts& n, std::uint8_t code) {
  const bool liberated = code <= 130;
  const int k = liberated ? code - 100 : code - 130;
  n.Lines[0] = std::to_string(TurnNumber) + ". TURN";
  n.Lines[2] = liberated ? "You have liberated" : "Enemy has conquered";
  n.Lines[3] = GetStationLabel(static_cast<std::uint8_t>(k));
}

void FillWarningNotice(TNoticeTexts& n, std::uint8_t code) {
  static const Lines kWarnings[] = {
      {"WARNING", "There is not any free area", "near your stations to deploy units.",
       "Units can be placed 3 fields around station", ""},
      {"WARNING", "Factories under heavy attack", "You cant purchase any units in this mission.", "", ""},
      {"WARNING", "Magnetic Storm", "You cant have Stealths in this mission.", "", ""},
      {"WARNING", "Bad SpaceFields on planets.", "You cant have ftr/bom-s in this mission.", "", ""},
      {"WARNING", "Asteriod Storm", "You cant have ftr/bom or motherships", "in this mission", ""},
      {"WARNING", "You dont control any station", "to deploy units around", "", ""},
  };
  // Codes 250 to 255 pick rows 0 to 5. A byte cannot exceed 255, so six rows cover every code that
  // gets here; removing a row would break that.
  n.Lines = kWarnings[code - 250];
}

const char* PictureFor(std::uint8_t code) {
  if (code == 51 || code == 52 || code == 54) return "\\BMP\\MENI\\AVIO.JPG";
  if (code >= 101 && code <= 130) return "\\BMP\\MENI\\LUKAPC.JPG";
  if (code >= 131 && code <= 160) return "\\BMP\\MENI\\LUKA.JPG";
  return "\\BMP\\MENI\\PORUKA.JPG";
}

}  // namespace

// The current turn is counted in: on turn 3 with v = 5 the result is "3 TURNS", on turn 5 "LAST
// TURN", and from turn 6 on "-". The count is therefore at least 2.
std::string TimeLeft(int v) {
  if (TurnNumber < v) return std::to_string(v - TurnNumber + 1) + " TURNS";
  if (TurnNumber == v) return "LAST TURN";
  return "-";
}

TNoticeTexts BuildNoticeTexts(std::uint8_t code, const TNoticeOutside& outside) {
  TNoticeTexts n;
  n.Picture = PictureFor(code);
  // Flag images count from 0 and sides from 1. A PlayerSide of 0 is treated as side 1, giving
  // image 0.
  n.Flag = (PlayerSide == 0 ? 1 : PlayerSide) - 1;
  if (code == 53) {
    n.Colors[1] = clAqua;
    n.HomePageLink = true;
  }
  // A code outside all these ranges, such as 56, returns empty lines with the general picture and
  // the player's flag.
  if (code == 1) {
    FillTurnNotice(n);
  } else if ((code >= 51 && code <= 55) || code == 57) {
    FillInformationNotice(n, code, outside);
  } else if (code >= 101 && code <= 160) {
    const bool liberated = code <= 130;
    n.Colors = {clBlack, liberated ? clNavy : clRed, liberated ? clNavy : clRed, liberated ? clNavy : clRed, clYellow};
    // A conquered station shows the enemy's flag; an EnemySide of 0 gives -1, which lies outside
    // the image list.
    if (!liberated) n.Flag = EnemySide - 1;
    FillStationNotice(n, code);
  } else if (code >= 250) {
    FillWarningNotice(n, code);
  }
  return n;
}

}  // namespace hv
