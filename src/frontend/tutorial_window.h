#pragma once
// The tutorial TFTUTOR (FTUTOR): seven fixed pages of labels over pictures, stepped through with
// NEXT and BACK; the tabs show but take no click. It opens on its first page every time.
#include <memory>
#include <vector>

#include "buttons.h"
#include "label.h"
#include "page_control.h"
#include "paint_box.h"
#include "window.h"

namespace hv {

class TFTUTOR {
 public:
  TFTUTOR();
  TFTUTOR(const TFTUTOR&) = delete;
  TFTUTOR& operator=(const TFTUTOR&) = delete;

  // What each opener does (the menu, the briefing, the HQ): NEXT and BACK enabled, the first
  // page active, then the tutorial shown modally.
  void ShowTutorial();

  Form form{765, 489};
  Label Label1{form, 6, 5, "Halvernost Tutorial"};
  Button btBACK{form, 429, 6, 108, 27, "BACK"};
  Button btNEXT{form, 539, 6, 102, 27, "NEXT"};
  Button btCLOSE{form, 700, 4, 61, 27, "CLOSE"};
  PageControl PC{form, 1, 43, 761, 443};

  // The picture of page n (Image0..Image6 on papir0..papir6).
  Image& PageImage(int n) { return *images_.at(static_cast<std::size_t>(n)); }
  // The labels of every page, in the order of the page texts.
  const std::vector<std::unique_ptr<Label>>& Texts() const { return texts_; }

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void btNEXTClick();
  void btBACKClick();
  void btCLOSEClick();
  // Gives the active page its picture.
  void LoadTutorialPicture();

 private:
  void ShowPicture(int page, const char* picture);
  void TurnTo(int page);

  std::vector<std::unique_ptr<Image>> images_;
  std::vector<std::unique_ptr<Label>> texts_;
};

}  // namespace hv
