#pragma once
// Production points and the mission score: the one routine that changes them for game events.
#include <cstdint>

namespace hv {

enum TPointsEvent : std::uint8_t {
  EventMajorStationLiberated = 10,
  EventStationLiberated = 20,
  EventEnemyDestroyed = 30,
  EventPlayerUnitLost = 40,
  EventEscortArrived = 50,
  EventMissionEnd = 100,
};

// Applies one event (cls is read by events 30 and 40 only), then writes both counters into the
// battle screen's labels, whatever the event.
void AwardPoints(std::uint8_t event, std::uint8_t cls);
// Writes both counters into the battle screen's labels.
void ShowPointsAndScore();

}  // namespace hv
