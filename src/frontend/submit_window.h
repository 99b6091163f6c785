#pragma once
// The score e-mail TFSUBMIT (FSUBMIT): the player's nick-name, contact address and comments, and
// the tables to send, handed to the desktop's mail program.
#include "buttons.h"
#include "label.h"
#include "score_mail.h"
#include "shell_mail.h"
#include "text_edits.h"
#include "window.h"

namespace hv {

// Hands the mail to the mail program; a program that cannot be started is told to the player
// ("Error while trying to send email"), a failed or cancelled send is not.
MailSend SendScoreMail(const TScoreMail& mail);

class TFSUBMIT {
 public:
  TFSUBMIT();
  TFSUBMIT(const TFSUBMIT&) = delete;
  TFSUBMIT& operator=(const TFSUBMIT&) = delete;

  Form form{800, 600};
  Edit edNAME{form, 60, 132, 300, 24};
  Edit edMAIL{form, 60, 198, 300, 24};
  CheckBox CB1{form, 60, 276, 280, 20, "MISSION SCORE TABLE"};
  CheckBox CB2{form, 60, 298, 280, 20, "DEATH-MATCH SCORE TABLE"};
  CheckBox CB3{form, 60, 320, 280, 20, "CAMPAIGN SCORE TABLE"};
  Edit ED1{form, 60, 378, 520, 22};
  Edit ED2{form, 60, 404, 520, 22};
  Edit ED3{form, 60, 430, 520, 22};
  Button btSEND{form, 430, 486, 170, 30, "SEND (VIA E-MAIL)"};
  Button btCANCEL{form, 606, 486, 80, 30, "CLEAR"};
  Button btBACK{form, 692, 486, 80, 30, "BACK"};
  Label lbPROBLEMS{form, 0, 572};

  // The handlers, bound in the constructor; public for the tests that drive them.
  void FormActivate();
  void FormPaint();
  void btSENDClick();
  void btCANCELClick();
  void btBACKClick();

 private:
  void ClearSubmitForm();
};

}  // namespace hv
