#pragma once
// The signal that a mission has ended deep inside nested calls (see EndMissionAndUnwind). It is
// not a GameError: the event-handler boundary catches it quietly.
namespace hv {

struct MissionEnded {};

// Runs one event handler's work; true when the mission ended inside it.
template <typename Work>
bool CatchMissionEnd(Work&& work) {
  try {
    work();
  } catch (const MissionEnded&) {
    return true;
  }
  return false;
}

}  // namespace hv
