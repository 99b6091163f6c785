#pragma once
// The briefing's texts: the objective sentences, the restriction lines and every label of the
// briefing window, built from the game state so that the window only shows them.
#include <cstdint>
#include <string>

namespace hv {

// The sentence of Objectives[index], index 1..2; empty for kind 0 or an unknown kind.
std::string BuildObjectiveText(int index);

struct TRestrictionText {
  std::string Line1;
  std::string Line2;
  bool operator==(const TRestrictionText&) const = default;
};
// The purchase restriction r in two lines. A scenario named "... FREE HUNT ..." in any letter case
// says instead that major victory is disabled.
TRestrictionText GetRestrictionText(std::uint8_t r);

// The labels of the briefing window, by control name.
struct TBriefingTexts {
  bool LbIMEkampVisible = false;  // "DEATH MATCH" or the campaign's name; hidden for a mission
  std::string LbIMEkamp;
  std::string LbIMEsc;
  std::string LBtextOBJ1, LBtextOBJ2;
  std::string lbCILJ1, lbCILJ2;
  std::string lbT1, lbT2, lbT3;  // major, victory, minor threshold of objective 1
  std::string LBvreme;
  std::string lbREST1, lbREST2;
  std::string lbPP;
  std::string lbLEV;
  bool lbKSCVisible = false;  // campaigns only
  std::string lbKSC;
};

// Every label from GameKind, CurrentScenario, Objectives, TurnNumber, ProductionPoints,
// Difficulty and CampaignState.
TBriefingTexts BuildBriefingTexts();

}  // namespace hv
