#pragma once
// The computer's unit groups.
#include <cstdint>

#include "unit_record.h"
#include "table.h"

namespace hv {

struct TAiGroup {
  std::uint8_t Number = 0;
  std::uint8_t Sector = 0;
  std::uint8_t Zone = 0;  // 0 once the group is wiped out
  std::uint8_t PreviousZone = 0;
  char Status = ' ';      // 'H' once wiped out
  std::uint8_t MemberCount = 0;
  Table<TUnitId, 1, 4> Members;
  std::uint32_t Age = 0;
  std::uint8_t TurnsInZone = 0;
  std::uint8_t RelocationMode = 0;
  bool operator==(const TAiGroup&) const = default;
};

// Every group empty and numbered, as a new game and a load start them.
void ClearAiGroups();

// Puts every computer unit but artillery and radars into the group of its force group, whose zone
// becomes the computer's home zone. Expects the groups empty, as ResetGame leaves them. A group
// holds four members: a fifth unit of one force group gets no slot and holds (Order 20); it
// counts among the live members, since its loss lowers the count.
void BuildAIGroups();

}  // namespace hv
