#include "tutorial_window.h"

#include "picture_cache.h"
#include "sound_effects.h"
#include "tutorial_pages.h"

namespace hv {

namespace {
constexpr int LastPage = TutorialPageCount - 1;
}  // namespace

TFTUTOR::TFTUTOR() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::ScreenCenter);
  form.SetCaption("Halvernost Tutorial");
  form.SetColor(clGray);
  form.SetFont({"Arial", 15, true, false, false, clBlack});
  Label1.SetFont({"Arial", 21, true, false, false, clAqua});
  for (Button* b : {&btBACK, &btNEXT, &btCLOSE}) b->SetFont({"Arial", 15, true, false, false, clBlack});
  PC.SetTabWidth(107);
  PC.SetTabsEnabled(false);
  for (const TTutorialPage& page : TutorialPages()) images_.push_back(std::make_unique<Image>(PC.AddPage(page.Tab), 0, 0, 0, 0));
  PC.AddPage("");  // an empty eighth tab that no button shows
  for (const TTutorialText& t : TutorialTexts()) {
    auto label = std::make_unique<Label>(PC.Page(t.Page), t.X, t.Y);
    label->SetFont({"Arial", t.Height, true, false, false, t.Ink});
    label->SetTransparent(t.Transparent);
    if (!t.Transparent) label->SetColor(t.Paper);
    label->SetCaption(t.Text);
    if (t.BoxWidth > 0) {  // a box of its own width, as high as the text
      label->SetAutoSize(false);
      if (t.Centred) label->SetAlignment(Alignment::Center);
      label->SetBounds(t.X, t.Y, t.BoxWidth, label->Height());
    }
    texts_.push_back(std::move(label));
  }

  // The reset belongs to the opening: a message box closing over the tutorial (a missing
  // picture) activates it again, and must not turn it back to its first page.
  form.OnShow = [this] { FormActivate(); };
  btNEXT.OnClick = [this] { btNEXTClick(); };
  btBACK.OnClick = [this] { btBACKClick(); };
  btCLOSE.OnClick = [this] { btCLOSEClick(); };
}

void TFTUTOR::ShowTutorial() {
  btNEXT.SetEnabled(true);
  btBACK.SetEnabled(true);
  PC.SetActivePage(0);
  form.ShowModal();
}

void TFTUTOR::FormActivate() {
  btNEXT.SetEnabled(true);
  btBACK.SetEnabled(false);
  PC.SetActivePage(0);
  ShowPicture(0, TutorialOpeningPicture);
}

void TFTUTOR::ShowPicture(int page, const char* picture) {
  Image& image = PageImage(page);
  const Bitmap& p = CachedPicture(picture);
  // A picture that could not be read leaves the page without one.
  image.SetVisible(p.Width() > 0);
  image.SetSize(p.Width(), p.Height());
  image.SetPicture(p);
  image.Repaint();
}

void TFTUTOR::LoadTutorialPicture() {
  const int page = PC.ActivePage();
  ShowPicture(page, TutorialPages()[static_cast<std::size_t>(page)].Picture);
}

void TFTUTOR::TurnTo(int page) {
  PC.SetActivePage(page);
  LoadTutorialPicture();
}

void TFTUTOR::btNEXTClick() {
  const int page = PC.ActivePage();
  if (page >= LastPage) return;
  TurnTo(page + 1);
  if (page == 0) btBACK.SetEnabled(true);
  if (page + 1 == LastPage) {
    btNEXT.SetEnabled(false);
    PlaySoundEffect(253);
  }
}

void TFTUTOR::btBACKClick() {
  const int page = PC.ActivePage();
  if (page <= 0) return;
  TurnTo(page - 1);
  if (page == LastPage) btNEXT.SetEnabled(true);
  if (page == 1) {
    btBACK.SetEnabled(false);
    PlaySoundEffect(253);
  }
}

void TFTUTOR::btCLOSEClick() {
  PlaySoundEffect(253);
  btNEXT.SetEnabled(true);
  btBACK.SetEnabled(true);
  PC.SetActivePage(0);
  form.Close();
}

}  // namespace hv
