/*
 * Defines the battle and carry-over holders that the rules reach through reference names, and
 * resets each by assigning a fresh value, then setting the fields whose zero default will not do.
 * Side lookups share one table.
 */
#include "game_state.h"

#include "screen_state.h"

namespace hv {

constinit TBattle Battle;
constinit TCampaignCarry Carry;

namespace {
struct SideNames {
  const char* name;
  const char* file_code;
};
// Order matters: side n is entry n - 1, so side 11 reads kSides[10], "SSR".
constexpr SideNames kSides[] = {
    {"United Planets of America", "USA"}, {"Fourth Reich", "GER"},
    {"United Stars Kingdom", "BRI"},      {"Chipan Empire", "JAP"},
    {"Worlds of Canada", "CAN"},          {"Scandinavian Federation", "SCA"},
    {"Stella d` Italia", "ITA"},          {"Benelux", "BNX"},
    {"Australian Planets", "AUS"},        {"Great New Zealand", "NEZ"},
    {"USSP - Soviet Planets", "SSR"},     {"South American Star Union", "SAM"},
};
}  // namespace

const char* SideName(int side) { return side >= 1 && side <= 12 ? kSides[side - 1].name : ""; }
void GetSideName(int side, std::string& name) {
  if (side >= 1 && side <= 12) name = kSides[side - 1].name;
}
const char* SideFileCode(int side) { return side >= 1 && side <= 12 ? kSides[side - 1].file_code : ""; }

// 60090..60100 fall in neither range, so special targets are not player units.
bool IsPlayerUnit(TUnitId id) { return (id > 60000 && id < 60090) || (id > 60100 && id < 60200); }

void ClearAiGroups() {
  for (int g = 1; g <= 20; ++g) {
    AiGroups[g] = TAiGroup{};
    AiGroups[g].Number = static_cast<std::uint8_t>(g);
  }
}

// The whole battle goes, so that nothing of one mission reaches the next one.
void ResetGame() {
  Battle = TBattle{};
  // Must follow the assignment above, which zeroes every group's Number.
  ClearAiGroups();
  MapWidth = 96;
  MapHeight = 96;
  ResetScreenState();
  if (GameKind != KindCampaign) PlayerSide = 0;
}

void ResetCampaign() {
  const std::uint8_t kind = GameKind;  // the main menu's choice outlives the campaign
  Carry = TCampaignCarry{};
  GameKind = kind;
  Difficulty = Captain;
  // Lives in Battle, so replacing Carry does not clear it.
  MissionScore = 0;
}

}  // namespace hv
