#include "shell_mail.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "application.h"
#include "qt_bridge.h"
#include "window.h"
#include "window_internal.h"

namespace hv {

namespace {
std::string mailProgram = "xdg-email";
int mailWaitLimitMs = DefaultMailWaitLimitMs;
// xdg-email's exit code when it finds no mail client to hand the message to.
constexpr int NoMailTool = 3;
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

MailSend SendMail(const MailMessage& message) {
  QStringList args;
  for (const std::string& a : MailArguments(message)) args << qt::ToQString(a);
  // On the heap: a mail program still open at the limit goes on, and its process object with it.
  auto* process = new QProcess;
  process->setProgram(qt::ToQString(mailProgram));
  process->setArguments(args);
  process->setProcessChannelMode(QProcess::ForwardedChannels);

  // The game windows take no input while the mail client has the message.
  const std::vector<Form*> disabled = ShownForms();
  for (Form* f : disabled) f->BlockForModal(true);
  process->start();
  MailSend result = MailSend::NotStarted;
  if (process->waitForStarted()) {
    const QDeadlineTimer deadline(mailWaitLimitMs);
    QTimer wake;  // the limit wakes the wait as the child's exit does
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (process->state() != QProcess::NotRunning && !deadline.hasExpired()) {
      wake.start(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
      WaitMessage();
    }
    if (process->state() != QProcess::NotRunning) result = MailSend::StillOpen;
    else if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) result = MailSend::Sent;
    else if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == NoMailTool) result = MailSend::NotStarted;
    else result = MailSend::Failed;
  }
  for (Form* f : disabled) f->BlockForModal(false);
  if (result == MailSend::StillOpen) {
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  } else {
    delete process;
  }
  return result;
}

void SetMailProgram(const std::string& program) { mailProgram = program; }
void SetMailWaitLimit(int ms) { mailWaitLimitMs = ms; }

}  // namespace hv
