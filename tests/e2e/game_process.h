#pragma once
// The real game, started as a player starts it: its own copy of the game folder as the current
// directory, a fresh settings folder, the walk's X display, the programs of work/bin found first;
// what it prints goes to a log file.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hv::e2e {

class GameProcess {
 public:
  // Copies gameFolder into work/game and starts program there on display, with arguments.
  GameProcess(const std::filesystem::path& program, const std::filesystem::path& gameFolder,
              const std::filesystem::path& work, const std::string& display,
              const std::vector<std::string>& arguments = {});
  // A game still running is killed.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Running();
  // Sends the running game a signal.
  void Signal(int signal);
  // Waits at most ms for the end; the exit status (as waitpid gives it) or -1 on time-out.
  int WaitForExit(int ms);
  // What the game printed so far.
  std::string Log() const;
  // A sanitizer report or a crash in the log.
  bool LogShowsFault() const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  std::filesystem::path folder_, log_;
};

}  // namespace hv::e2e
