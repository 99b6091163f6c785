/*
 * Turns the submission form into a mail message and creates the files it will attach. Both
 * functions walk the same list of ticked kinds, so the tables checked on disk are the ones
 * attached.
 */
#include "score_mail.h"

#include <filesystem>

#include "game_state.h"
#include "hall_of_fame.h"

namespace hv {

namespace {

// The kinds of the ticked tables, death match, mission, campaign in order.
std::vector<std::uint8_t> TickedKinds(const TScoreMailForm& form) {
  const bool ticked[] = {form.DeathMatchTable, form.MissionTable, form.CampaignTable};
  std::vector<std::uint8_t> kinds;
  // The kind less 1 indexes ticked, so that array must stay in the order of the kind numbers;
  // mission and campaign ticked give {2, 3}.
  for (std::uint8_t kind = KindDeathMatch; kind <= KindCampaign; ++kind)
    if (ticked[kind - 1]) kinds.push_back(kind);
  return kinds;
}

}  // namespace

TScoreMail BuildScoreMail(const TScoreMailForm& form, const std::string& recipient) {
  TScoreMail mail;
  mail.To = recipient;
  mail.Subject = "HV KSV Score Submission";
  mail.Body = "NICK NAME:" + form.NickName + " EMAIL:" + form.Mail + " Score included:";
  // The body names the mission table before the death match, unlike the attachments.
  if (form.MissionTable) mail.Body += "MISSION ";
  if (form.DeathMatchTable) mail.Body += "DEATH-M ";
  if (form.CampaignTable) mail.Body += "CAMPAIGN ";
  mail.Body += " c1:" + form.Comment1 + " c2:" + form.Comment2 + " c3:" + form.Comment3;
  for (std::uint8_t kind : TickedKinds(form)) mail.Attachments.push_back(HallOfFamePath(kind).string());
  return mail;
}

void WriteMissingScoreTables(const TScoreMailForm& form) {
  for (std::uint8_t kind : TickedKinds(form))
    if (!std::filesystem::exists(HallOfFamePath(kind))) WriteHallOfFameFile(kind, THallOfFameTable{});
}

}  // namespace hv
