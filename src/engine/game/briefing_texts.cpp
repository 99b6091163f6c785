/*
 * Turns the loaded game state into finished strings. BuildBriefingTexts fills the labels in one
 * pass from the shared globals, with BuildObjectiveText called for objectives 1 and 2 and
 * GetRestrictionText for the scenario's restriction. The result is a snapshot: once the turn, the
 * points or the score change, it has to be built again.
 */
#include "briefing_texts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "campaign_state.h"
#include "game_state.h"
#include "map_file.h"
#include "objectives.h"
#include "scenario.h"
#include "unit_classes.h"

namespace hv {

namespace {

// Zero takes the s as well: "0 enemy ...s".
std::string Plural(int count) { return count == 1 ? "" : "s"; }

// The built-in death matches write "Free Hunt" in mixed case.
bool NamesAFreeHunt(std::string_view name) {
  constexpr std::string_view kFreeHunt = "FREE HUNT";
  // Only the scenario's letters are raised, so kFreeHunt must stay in capitals. The cast keeps
  // characters above 127 from reaching toupper as negative values, which is undefined.
  const auto found = std::search(name.begin(), name.end(), kFreeHunt.begin(), kFreeHunt.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
  return found != name.end();
}

// The word after objective 1's thresholds.
const char* ThresholdUnit(std::uint8_t kind) {
  // The unit has to match what the thresholds count for that kind of objective; a kind not listed
  // shows the bare number.
  switch (kind) {
    case ObjectiveTakeMajorStations:
    case ObjectiveDestroyClass:
    case ObjectiveDestroyAll: return " TURNS";
    case ObjectiveHoldMajorStations: return " FRIENDLY PORTS";
    case ObjectiveEscort: return " ESCORTED SHIPS";
    default: return "";
  }
}

const char* LevelName(std::uint8_t difficulty) {
  switch (difficulty) {
    case Cadet: return "CADET";
    case Captain: return "CAPTAIN";
    case Admiral: return "ADMIRAL";
    default: return "";
  }
}

}  // namespace

std::string BuildObjectiveText(int index) {
  const TObjective& o = Objectives[index];
  switch (o.Kind) {
    case ObjectiveTakeMajorStations: return "Conquer all enemy major ports";
    case ObjectiveHoldMajorStations: return "Defend your major ports for " + std::to_string(o.TurnLimit) + " turns";
    case ObjectiveDestroyClass:
      return "Eliminate " + std::to_string(o.TargetCount) + " enemy " + ClassTable[o.TargetClass].Name +
             Plural(o.TargetCount);
    case ObjectiveEscort: {
      const TStationName to = GetStationName(o.Destination);
      // A name that already ends in Station gets no such word in front, so First "Midway" does not
      // become "Station Midway Station".
      const std::string word = to.Second == "Station" ? "" : "Station";
      // The victory threshold doubles as the number of ships to escort.
      return "Escort your " + std::to_string(o.Victory) + " " + ClassTable[o.TargetClass].Name + Plural(o.Victory) +
             " to the " + word + " " + to.First + " " + to.Second + " in " + std::to_string(o.TurnLimit) + " turns";
    }
    case ObjectiveDestroyAll: return "Destroy all enemy units.";
    case ObjectiveHuntTransporters:
      return "Destroy as many as possible enemy transporters in " + std::to_string(o.TurnLimit) + " turns";
    default: return "";
  }
}

TRestrictionText GetRestrictionText(std::uint8_t r) {
  // Tested before r, so a free hunt hides its restriction whatever the value.
  if (NamesAFreeHunt(CurrentScenario.Name.view())) return {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"};
  switch (r) {
    case 0: return {"None", ""};
    case 1: return {"Our factories are under attack:", "No purchases in this mission."};
    case 2: return {"Storm ocean:", "Submarines can not operate."};
    case 3: return {"No airfields on islands:", "Planes can not operate."};
    case 4: return {"Bad weather:", "Carriers and planes can not operate"};
    default: return {};
  }
}

TBriefingTexts BuildBriefingTexts() {
  TBriefingTexts b;
  b.LbIMEkampVisible = GameKind != KindMission;
  if (GameKind == KindDeathMatch) b.LbIMEkamp = "DEATH MATCH";
  if (GameKind == KindCampaign) b.LbIMEkamp = CampaignState.Name.str();
  b.LbIMEsc = CurrentScenario.Name.str();

  b.lbCILJ1 = BuildObjectiveText(1);
  b.lbCILJ2 = BuildObjectiveText(2);
  // The numbering depends on the second sentence, so both must be built first. A second objective
  // of unknown kind gives an empty sentence and counts as absent.
  b.LBtextOBJ1 = b.lbCILJ2.empty() ? "OBJECTIVE: " : "OBJECTIVE 1: ";
  b.LBtextOBJ2 = b.lbCILJ2.empty() ? "" : "OBJECTIVE 2: ";

  const TObjective& first = Objectives[1];
  const std::string unit = ThresholdUnit(first.Kind);
  // With a Major of 12 and an objective to take major stations this reads "12 TURNS".
  b.lbT1 = std::to_string(first.Major) + unit;
  b.lbT2 = std::to_string(first.Victory) + unit;
  b.lbT3 = std::to_string(first.Minor) + unit;

  // Turn 0, before play starts, is shown as the first turn, so 0 and 1 both read "1. TURN".
  b.LBvreme = std::to_string(TurnNumber == 0 ? 1 : TurnNumber) + ". TURN";
  const TRestrictionText rest = GetRestrictionText(CurrentScenario.Restriction);
  b.lbREST1 = rest.Line1;
  b.lbREST2 = rest.Line2;
  b.lbPP = std::to_string(ProductionPoints) + " PP";
  b.lbLEV = LevelName(Difficulty);

  b.lbKSCVisible = GameKind == KindCampaign;
  if (b.lbKSCVisible) b.lbKSC = "Current Campaign Score: " + std::to_string(CampaignState.CampaignScore);
  return b;
}

}  // namespace hv
