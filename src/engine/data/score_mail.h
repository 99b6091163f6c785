#pragma once
// The score e-mail: what the submission form's fields and ticks make of the message that the mail
// client is handed. The recipient is a setting (empty by default) that the caller passes in.
#include <string>
#include <vector>

namespace hv {

struct TScoreMailForm {
  std::string NickName, Mail;
  std::string Comment1, Comment2, Comment3;
  bool MissionTable = true;     // "MISSION SCORE TABLE"
  bool DeathMatchTable = true;  // "DEATH-MATCH SCORE TABLE"
  bool CampaignTable = true;    // "CAMPAIGN SCORE TABLE"
};

struct TScoreMail {
  std::string To, Subject, Body;
  std::vector<std::string> Attachments;  // full paths of the ticked tables, SK1, SK2, SK3 in order
  bool operator==(const TScoreMail&) const = default;
};

TScoreMail BuildScoreMail(const TScoreMailForm& form, const std::string& recipient);
// Writes an empty table for each ticked one that was never written (a fresh install): the mail
// program refuses an attachment that does not exist, and a missing table is an empty one.
void WriteMissingScoreTables(const TScoreMailForm& form);

}  // namespace hv
