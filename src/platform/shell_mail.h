#pragma once
// The desktop's programs: opening a file or address with its associated program, and handing a
// message to the mail client through xdg-email (an argument list, never a shell).
#include <functional>
#include <string>
#include <vector>

namespace hv {

// Opens a local file path or an address ("http://...") with the desktop's opener; false when
// the desktop has no opener for it.
bool OpenWithDesktop(const std::string& fileOrAddress);
// Puts a stand-in in the desktop opener's place (tests record what would open); an empty
// function puts the desktop's opener back.
void SetDesktopOpener(std::function<bool(const std::string&)> opener);

struct MailMessage {
  std::string to;
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // full paths
};

// The arguments handed to the mail program; empty fields are left out.
std::vector<std::string> MailArguments(const MailMessage& message);

enum class MailSend {
  Sent,        // the mail program took the message
  NotStarted,  // no mail program could be started (xdg-email's "required tool not found" too)
  Failed,      // it ran and reported failure
  StillOpen,   // it had not returned within the wait limit and is left running on its own
};

// Disables the game windows, runs the mail program with the message, waits for it to return
// (at most the wait limit) and enables them again.
MailSend SendMail(const MailMessage& message);

// The mail program; "xdg-email" unless a test puts a stand-in there.
void SetMailProgram(const std::string& program);
// How long SendMail waits for the mail program, in milliseconds.
constexpr int DefaultMailWaitLimitMs = 60000;
void SetMailWaitLimit(int ms);

}  // namespace hv
