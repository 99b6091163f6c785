/*
 * Shows the score form, partly as controls and partly as text painted straight onto the canvas,
 * and turns what the player enters into an e-mail. A click on SEND collects the fields, has
 * missing score tables written, builds the mail with the address from the settings and passes it
 * to SendScoreMail. The constructor and CLEAR share one routine for the starting values.
 */
#include "submit_window.h"

#include "dialogs.h"
#include "picture_cache.h"
#include "settings.h"

namespace hv {

namespace {

struct Caption {
  int x, y;
  const char* text;
};

// Yellow over a blue copy a pixel lower and to the left.
constexpr Caption Captions[] = {
    {60, 110, "Enter your nick-name"},
    {374, 136, "This name will appear on HV web score page"},
    {60, 176, "Enter your contact e-mail (optional)"},
    {374, 194, "If you want to contact with other players"},
    {374, 214, "The address you enter is sent on with your score"},
    {60, 254, "Submit:"},
    {374, 298, "Choose the score table you want to send"},
    {60, 356, "Add comment:"},
    {200, 356, "Comment regarding the score or the game"},
    {60, 480, "HV team will check your score and"},
    {60, 500, "publish your results a.s.a.p."},
};

// Painted once in red, without the blue copy that the captions get.
constexpr Caption Headings[] = {
    {280, 14, "SCORE SUBMISSION"},
    {372, 46, "to the"},
    {262, 70, "HALVERNOST WEB SCORES"},
};

}  // namespace

// The status comes back unchanged in every case, so a caller can still tell the outcomes apart.
MailSend SendScoreMail(const TScoreMail& mail) {
  const MailSend sent = SendMail({mail.To, mail.Subject, mail.Body, mail.Attachments});
  if (sent == MailSend::NotStarted) MessageBox("Error while trying to send email", "Error", MsgIcon::Error, MsgButtons::Ok);
  return sent;
}

TFSUBMIT::TFSUBMIT() {
  form.SetBorderless(true);
  form.SetColor(clBlack);
  form.SetFont({"Arial", 14, true, false, false, clWhite});
  for (CheckBox* cb : {&CB1, &CB2, &CB3}) {
    cb->SetColor(clSilver);
    cb->SetFont({"Arial", 13, true, false, false, clBlack});
  }
  // With auto-size off, the label keeps the form's full width of 800 and the text is centred
  // across it.
  lbPROBLEMS.SetAutoSize(false);
  lbPROBLEMS.SetAlignment(Alignment::Center);
  lbPROBLEMS.SetBounds(0, 572, 800, 22);
  lbPROBLEMS.SetTransparent(false);
  lbPROBLEMS.SetColor(clYellow);
  lbPROBLEMS.SetFont({"Arial", 13, true, false, false, clNavy});
  lbPROBLEMS.SetCaption(
      " Problems with sending mail? Check that your desktop has a default e-mail program"
      " (xdg-email hands the message to it) ");
  // Activation does not clear the fields, so an entry outlives BACK as long as this object does.
  ClearSubmitForm();

  form.OnActivate = [this] { FormActivate(); };
  form.OnPaint = [this] { FormPaint(); };
  btSEND.OnClick = [this] { btSENDClick(); };
  btCANCEL.OnClick = [this] { btCANCELClick(); };
  btBACK.OnClick = [this] { btBACKClick(); };
}

void TFSUBMIT::FormActivate() { edNAME.SetFocus(); }

void TFSUBMIT::FormPaint() {
  Canvas& canvas = form.GetCanvas();
  canvas.Draw(2, 2, CachedPicture("\\BMP\\MENI\\Qvmeni.BMP"));
  // A filled brush would paint a background behind each text, and the yellow pass would then cover
  // the blue one.
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"Arial", 14, true, false, false, clBlue};
  // The caption at (60, 110) is drawn in blue at (59, 111) first; yellow must follow so that it
  // lies on top.
  for (const Caption& c : Captions) canvas.TextOut(c.x - 1, c.y + 1, c.text);
  canvas.font.color = clYellow;
  for (const Caption& c : Captions) canvas.TextOut(c.x, c.y, c.text);
  canvas.font = {"Arial", 26, true, false, false, clRed};
  for (const Caption& c : Headings) canvas.TextOut(c.x, c.y, c.text);
}

void TFSUBMIT::btSENDClick() {
  TScoreMailForm fields;
  fields.NickName = edNAME.Text();
  fields.Mail = edMAIL.Text();
  fields.Comment1 = ED1.Text();
  fields.Comment2 = ED2.Text();
  fields.Comment3 = ED3.Text();
  fields.MissionTable = CB1.Checked();
  fields.DeathMatchTable = CB2.Checked();
  fields.CampaignTable = CB3.Checked();
  WriteMissingScoreTables(fields);
  // The settings are asked for at each click. The result is not used here: the form stays open
  // with its fields as they were.
  SendScoreMail(BuildScoreMail(fields, ReadSettings().ScoreMailAddress));
}

void TFSUBMIT::btCANCELClick() { ClearSubmitForm(); }

// An untouched or cleared form asks for all three tables.
void TFSUBMIT::ClearSubmitForm() {
  for (Edit* e : {&edNAME, &edMAIL, &ED1, &ED2, &ED3}) e->SetText("");
  for (CheckBox* cb : {&CB1, &CB2, &CB3}) cb->SetChecked(true);
}

void TFSUBMIT::btBACKClick() { form.Close(); }

}  // namespace hv
