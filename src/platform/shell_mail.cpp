#include "shell_mail.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "application.h"
#include "qt_bridge.h"
#include "window.h"
#include "window_internal.h"

namespace hv {

namespace {
std::string mailProgram = "xdg-email";
std::function<bool(const std::string&)> desktopOpener;
}  // namespace

void SetDesktopOpener(std::function<bool(const std::string&)> opener) { desktopOpener = std::move(opener); }

bool OpenWithDesktop(const std::string& fileOrAddress) {
  if (desktopOpener) return desktopOpener(fileOrAddress);
  const QString s = qt::ToQString(fileOrAddress);
  const QUrl url = s.contains("://") || s.startsWith("mailto:") ? QUrl(s) : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

std::vector<std::string> MailArguments(const MailMessage& m) {
  std::vector<std::string> args;
  if (!m.subject.empty()) args.insert(args.end(), {"--subject", m.subject});
  if (!m.body.empty()) args.insert(args.end(), {"--body", m.body});
  for (const std::string& a : m.attachments)
    if (!a.empty()) args.insert(args.end(), {"--attach", a});
  if (!m.to.empty()) args.push_back(m.to);
  return args;
}

bool SendMail(const MailMessage& message) {
  QStringList args;
  for (const std::string& a : MailArguments(message)) args << qt::ToQString(a);
  QProcess process;
  process.setProgram(qt::ToQString(mailProgram));
  process.setArguments(args);
  process.setProcessChannelMode(QProcess::ForwardedChannels);

  // The game windows take no input while the mail client has the message.
  const std::vector<Form*> disabled = ShownForms();
  for (Form* f : disabled) f->BlockForModal(true);
  process.start();
  bool ok = process.waitForStarted();
  if (ok) {
    while (process.state() != QProcess::NotRunning) WaitMessage();  // the child's exit wakes the loop
    ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  for (Form* f : disabled) f->BlockForModal(false);
  return ok;
}

void SetMailProgram(const std::string& program) { mailProgram = program; }

}  // namespace hv
