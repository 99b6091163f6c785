/*
 * Starts a program by fork and exec in its own copy of a folder, its output going to a log file,
 * and follows it until it ends. status_ stays -1 until waitpid has collected the child; from then
 * on Running() is false and the pid, which the system may reuse, gets no more signals. Signal(),
 * WaitForExit() and the destructor all ask Running() first for that reason.
 */
#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "deadline.h"

namespace hv::e2e {

namespace fs = std::filesystem;

GameProcess::GameProcess(const fs::path& program, const fs::path& gameFolder, const fs::path& work,
                         const std::string& display, const std::vector<std::string>& arguments)
    : folder_(work / "game"), log_(work / "game.log") {
  // work must exist and hold no earlier copy: this creates only the last directory and throws at a
  // file already there.
  fs::copy(gameFolder, folder_, fs::copy_options::recursive);
  const fs::path config = work / "config";
  fs::create_directories(config);
  const std::string programText = program.string();
  std::vector<char*> argv{const_cast<char*>(programText.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    // Opened before chdir, so that a relative log path still counts from the parent's directory.
    const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::chdir(folder_.c_str()) != 0) ::_exit(126);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The walk's stand-ins (a mail program) come before the machine's own.
    const char* path = std::getenv("PATH");
    ::setenv("PATH", ((work / "bin").string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
    ::execv(programText.c_str(), argv.data());
    ::_exit(127);
  }
}

GameProcess::~GameProcess() {
  if (Running()) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
  }
}

void GameProcess::Signal(int signal) {
  if (Running()) ::kill(pid_, signal);
}

bool GameProcess::Running() {
  if (pid_ <= 0 || status_ != -1) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

int GameProcess::WaitForExit(int ms) {
  // Running() comes before the limit, so even with ms at 0 a game that has ended gives its status.
  for (const Deadline deadline(ms); Running(); Pause(50))
    if (deadline.Passed()) return -1;
  return status_;
}

std::string GameProcess::Log() const {
  std::ifstream in(log_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool GameProcess::LogShowsFault() const {
  const std::string log = Log();
  for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "Segmentation fault",
                           "terminate called"})
    if (log.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace hv::e2e
