#pragma once
// The technologies on offer at the technology centre, and the names and example classes of the
// technology categories.
#include <cstdint>
#include <string>

#include "table.h"
#include "tech_levels.h"

namespace hv {

struct TTechnology {
  TTechCategory Category = 0;
  std::uint8_t Kind = 0;    // TTechKind 1..5; 0 marks an empty record
  std::uint8_t Mark = 0;    // 1..3; energy technologies have mark 1 only
  std::uint8_t Amount = 0;  // the level a purchase stores: the mark, or the energy amount
  std::uint16_t Price = 0;
  bool operator==(const TTechnology&) const = default;
};

constexpr int TechnologyCount = 94;
extern Table<TTechnology, 1, 100> TechnologyTable;

// Clears all 100 records and fills 1..94 by kind, then category, then mark.
void BuildTechnologyTable();

// "" for a category outside 0..12.
std::string GetCategoryName(int category);
// Eight example classes of the category, filled from position 1, the rest 0; all 0 outside 0..12.
using TCategoryClasses = Table<std::uint8_t, 1, 8>;
TCategoryClasses GetCategoryClasses(int category);

}  // namespace hv
