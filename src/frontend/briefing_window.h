#pragma once
// The briefing TF08_UVOD (F08_UVOD) between the choice of a game and its battle. Its first
// showing for a new mission sets the mission up (all or nothing); every showing tells the
// mission: name, objectives and thresholds, the purchase restriction, points, level and, in a
// campaign, its name, score and medals. From it: the purchase screen, the tutorial, the battle.
#include <memory>
#include <vector>

#include "briefing_texts.h"
#include "buttons.h"
#include "image_list.h"
#include "label.h"
#include "paint_box.h"
#include "panel.h"
#include "window.h"

namespace hv {

class TF08_UVOD {
 public:
  TF08_UVOD();
  TF08_UVOD(const TF08_UVOD&) = delete;
  TF08_UVOD& operator=(const TF08_UVOD&) = delete;

  // The briefing without waiting, over the battle (the HQ's OBJECTIVE) or after the purchase
  // screen's FINISH: during a battle it only shows the texts.
  void ShowObjectives();

  Form form{790, 557};
  Label LBtxSCEN{form, 276, 14, "MISSION:"};
  Label LbIMEsc{form, 275, 28};
  Label LbIMEkamp{form, 21, 13};
  Image IMzastava{form, 21, 40, 50, 35};
  Label lbKSC{form, 77, 38};
  Label LBvreme{form, 21, 141};
  Label LBtextOBJ1{form, 276, 65};
  Label LBtextOBJ2{form, 317, 91};
  Label lbCILJ1{form, 275, 81};
  Label lbCILJ2{form, 316, 107};
  Label Label1{form, 525, 16, "MAJOR VICTORY"};
  Label Label2{form, 526, 39, "VICTORY"};
  Label Label3{form, 526, 61, "MINOR VICTORY"};
  Label lbT1{form, 645, 16};
  Label lbT2{form, 645, 39};
  Label lbT3{form, 645, 61};
  Label lbTXrest{form, 276, 123, "RESTRICTION:"};
  Label lbREST1{form, 277, 138};
  Label lbREST2{form, 277, 151};
  Label Label20{form, 276, 176, "PRODUCTION POINTS:"};
  Label lbPP{form, 424, 176};
  Label LBLEVtext{form, 276, 235, "LEVEL:"};
  Label lbLEV{form, 331, 235};
  SpeedButton SBTproduct{form, 672, 436, 121, 39, "Unit Production"};
  SpeedButton sbtTUTOR{form, 672, 492, 121, 38, "TUTORIAL"};
  SpeedButton SBTok{form, 672, 546, 121, 33, "OK"};
  SpeedButton SBTback{form, 296, 512, 89, 33, "BACK"};

  Panel pnHELP{form, 2, 407, 255, 189};
  // The quick help's lines, made from a table in the constructor.
  std::vector<std::unique_ptr<Label>> quickHelp;
  Label Label19{pnHELP, 90, 168, " close help "};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void SBTproductClick();
  void SBTokClick();
  void Label19Click();
  void sbtTUTORClick();

 private:
  void FillBriefingTexts(const TBriefingTexts& t);
  void DrawCampaignMedals();

  ImageList medals_{70, 100, true};
};

}  // namespace hv
