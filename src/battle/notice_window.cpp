/*
 * Runs the modal notice: each activation builds the texts for the present NoticeCode into texts_,
 * and painting and clicking then work from that copy. Most clicks and every key lead to
 * CloseClick. Saving goes its own way, since it alters TurnNumber for the length of the save and
 * must offer its button only once per showing.
 */
#include "notice_window.h"

#include <array>

#include "game_state.h"
#include "picture_cache.h"
#include "save_game.h"
#include "settings.h"
#include "shell_mail.h"
#include "sound_effects.h"
#include "sprite_sheets.h"

namespace hv {

namespace {

constexpr int AboutNotice = 53;
const char* const ClickHint = "CLICK TO CONTINUE";

// Puts TurnNumber back when the save is over, however it ended.
class TurnNumberKept {
 public:
  TurnNumberKept() : kept_(TurnNumber) {}
  ~TurnNumberKept() { TurnNumber = kept_; }
  TurnNumberKept(const TurnNumberKept&) = delete;
  TurnNumberKept& operator=(const TurnNumberKept&) = delete;

 private:
  std::uint16_t kept_;
};

}  // namespace

TF70_PORUKA::TF70_PORUKA() {
  form.SetBorderless(true);
  form.SetPlacement(Placement::ScreenCenter);
  form.SetKeyPreview(true);
  form.SetHint(ClickHint);
  const std::array<Label*, NoticeLineCount> labels{&LB1, &LB2, &LB3, &LB4, &lb5};
  for (Label* l : labels) {
    l->SetAutoSize(false);
    l->SetAlignment(Alignment::Center);
    l->SetBounds(l->Left(), l->Top(), 330, 17);
    l->SetFont({"Courier New", l == &LB1 || l == &LB2 ? 15 : 13, true, false, false, clYellow});
    l->SetHint(ClickHint);
    // LB2 is left out because its line can be a link, which its own handler decides.
    if (l != &LB2) l->OnClick = [this] { CloseClick(); };
  }
  LB2.SetCursor(Cursor::Arrow);
  LB2.OnClick = [this] { LB2Click(); };
  IMzastava.OnClick = [this] { CloseClick(); };
  BTsave.SetHint("SAVE THE CURRENT GAME");
  BTsave.SetVisible(false);
  BTsave.OnClick = [this] { BTsaveClick(); };

  // Reset at showing and not at activation, which can happen several times within one showing.
  form.OnShow = [this] { saved_ = false; };
  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  form.OnClick = [this] { CloseClick(); };
  form.OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
}

void TF70_PORUKA::FormActivate() {
  TNoticeOutside outside{.HomePageAddress = "", .Caption = form.Caption()};
  // The settings are read for this one notice only; the others pass an empty address.
  if (NoticeCode == AboutNotice) outside.HomePageAddress = ReadSettings().HomePageAddress;
  texts_ = BuildNoticeTexts(NoticeCode, outside);
  const std::array<Label*, NoticeLineCount> labels{&LB1, &LB2, &LB3, &LB4, &lb5};
  for (int i = 0; i < NoticeLineCount; ++i) {
    labels[i]->SetFontColor(texts_.Colors[i]);
    labels[i]->SetCaption(texts_.Lines[i]);
  }
  // Read after the loop, so that the copy written back carries the colour just set and only the
  // underline differs.
  Font link = LB2.GetFont();
  link.underline = texts_.HomePageLink;
  LB2.SetFont(link);
  // The re-activation after the save dialog closes does not offer the save again.
  BTsave.SetVisible(texts_.SaveButton && !saved_);
  form.Invalidate();
}

void TF70_PORUKA::FormPaint() {
  form.GetCanvas().Draw(0, 0, CachedPicture(texts_.Picture));
  // A flag number outside 0 to FlagCount - 1 draws no flag.
  if (texts_.Flag >= 0 && texts_.Flag < FlagCount) Pictures.FlagImages.Draw(IMzastava.GetCanvas(), 0, 0, texts_.Flag);
  IMzastava.Repaint();
}

void TF70_PORUKA::CloseClick() { form.Close(); }

void TF70_PORUKA::LB2Click() {
  // Lines[1] is the text LB2 itself shows, so the address opened is the one displayed.
  if (texts_.HomePageLink) OpenWithDesktop(texts_.Lines[1]);
  else CloseClick();
}

void TF70_PORUKA::FormKeyDown(int& key, ShiftState /*shift*/) {
  key = 0;
  CloseClick();
}

void TF70_PORUKA::BTsaveClick() {
  PlaySoundEffect(253);
  saved_ = true;
  BTsave.SetVisible(false);
  // The file holds the turn before the notice's, which the load starts again.
  const TurnNumberKept kept;
  --TurnNumber;
  form.Close();  // ends the modal loop once the save is over, also when it fails
  SaveGame();
}

}  // namespace hv
