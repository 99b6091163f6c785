#pragma once
// What the technology centre does: the page of one kind of technology with the player's status
// of each, and BUY TECHNOLOGY's checks and purchase. The window only draws.
#include <cstdint>
#include <string>

#include "short_string.h"
#include "table.h"
#include "tech_levels.h"

namespace hv {

enum TTechStatus : std::uint8_t { TechAvailable = 0, TechOwned = 1, TechPreviousNeeded = 2 };

struct TTechListEntry {
  TTechCategory Category = 0;
  std::uint8_t Kind = 0;
  ShortString<20> CategoryName;
  ShortString<20> Name;
  std::uint8_t Mark = 0;
  std::uint8_t Amount = 0;
  std::uint16_t Price = 0;
  std::uint8_t Status = TechAvailable;
  bool operator==(const TTechListEntry&) const = default;
};

// Row r of the shown page is entry r; the kind whose page is shown.
extern Table<TTechListEntry, 1, 50> TechDisplayList;
extern std::uint8_t TechPageKind;

// Clears the list and fills it with the technologies of kind in TechnologyTable's order, with the
// player's status of each; returns their number.
int BuildTechDisplayList(std::uint8_t kind);

// A kind button: TechPageKind := kind and its page built; returns the number of rows.
int ShowTechPage(std::uint8_t kind);
// Every activation of the window: the table built afresh and the SHIELD page; returns its rows.
int PrepareTechnologyCentre();

enum class TechVerdict : std::uint8_t {
  Accepted,
  Owned,           // message box
  PreviousNeeded,  // message box naming the mark before
  Refused,         // the notice (57, 251..254), or none for restrictions of 15 and more
  NoTechnology,    // an empty row
};

struct TTechCheck {
  TechVerdict Verdict = TechVerdict::Accepted;
  std::uint8_t Notice = 0;
  std::string Message;  // the message box text of Owned and PreviousNeeded
  bool operator==(const TTechCheck&) const = default;
};

// BUY TECHNOLOGY's checks of row of the shown page, in their fixed order, telling nothing.
TTechCheck CanBuyTechnology(int row);

// BUY TECHNOLOGY: a refusal is told and changes nothing; a purchase takes the price, stores the
// level, rebuilds the page and applies the level to the player's units of the category.
TechVerdict BuyTechnology(int row);

}  // namespace hv
