/*
 * Flattens per-kind price lists into the consecutive records of TechnologyTable, and supplies
 * names and example classes for the same category numbers. BuildTechnologyTable has to run before
 * the table is read, since until then it holds only empty records. The order of the lists fixes
 * the record numbers: shield takes 1..27, fire 28..47, speed 48..74, radar 75..86 and energy
 * 87..94.
 */
#include "technology_table.h"

#include <array>
#include <initializer_list>

namespace hv {

Table<TTechnology, 1, 100> TechnologyTable;

namespace {

// A mark is given by its position in Prices, so a price put in front shifts the marks after it. A
// category without an entry in a list has no offer of that kind.
struct MarkPrices {
  TTechCategory Category;
  std::initializer_list<std::uint16_t> Prices;  // marks 1, 2, 3 as far as they exist
};

// Energy has a single offer per category, so the level it stores is given outright instead of
// being derived from a mark.
struct EnergyOffer {
  TTechCategory Category;
  std::uint8_t Amount;
  std::uint16_t Price;
};

// clang-format off
const MarkPrices kShield[] = {{0, {450, 460, 500}}, {1, {300, 400}},      {2, {220}},           {3, {230}},
                              {4, {500, 600}},      {5, {650, 660, 670}}, {6, {670, 675, 680}}, {7, {700, 720, 730}},
                              {8, {550, 555, 560}}, {9, {200, 240, 260}}, {10, {550, 650, 750}}};
const MarkPrices kFire[] = {{1, {780}},           {3, {650, 670}},      {4, {750, 780}},      {5, {850, 860, 865}},
                            {6, {860, 870, 880}}, {7, {880, 900, 920}}, {8, {650, 690, 700}}, {10, {730, 750, 755}}};
const MarkPrices kSpeed[] = {{1, {710, 850}},         {2, {520, 550}},       {3, {600, 610, 622}},
                             {4, {790, 830}},         {5, {900, 920, 990}},  {6, {990, 1100, 1200}},
                             {7, {1000, 1100, 1250}}, {8, {750, 850, 1200}}, {9, {650, 670, 690}},
                             {10, {1350, 1450, 1600}}};
const MarkPrices kRadar[] = {{1, {1010, 1020, 1030}}, {2, {310}},        {3, {920, 940, 960}},
                             {4, {1000, 1100}},       {5, {1150, 1360}}, {6, {1200}}};
const EnergyOffer kEnergy[] = {{1, 20, 310}, {2, 30, 210}, {3, 40, 290}, {4, 40, 440},
                               {5, 50, 510}, {6, 50, 550}, {7, 50, 570}, {9, 50, 600}};
// clang-format on

}  // namespace

void BuildTechnologyTable() {
  // Clearing first makes a repeated build give the same table and leaves records 95..100 with Kind
  // 0, the sign of an empty record.
  TechnologyTable.Fill(TTechnology{});
  // Number of the last record written; it is raised before use because the table starts at 1.
  // Adding or removing a price means changing TechnologyCount to match.
  int n = 0;
  auto add = [&n](TTechnology t) { TechnologyTable[++n] = t; };
  auto add_marks = [&add](std::uint8_t kind, const auto& offers) {
    for (const MarkPrices& o : offers) {
      std::uint8_t mark = 0;
      for (std::uint16_t price : o.Prices) {
        ++mark;
        // The mark is passed twice because it is also the amount. Shield prices {300, 400} of
        // category 1 become records 4 and 5, with mark and amount 1 at 300 and 2 at 400.
        add({o.Category, kind, mark, mark, price});
      }
    }
  };
  add_marks(TechShield, kShield);
  add_marks(TechFire, kFire);
  add_marks(TechSpeed, kSpeed);
  add_marks(TechRadar, kRadar);
  for (const EnergyOffer& o : kEnergy) add({o.Category, TechEnergy, 1, o.Amount, o.Price});
}

std::string GetCategoryName(int category) {
  // clang-format off
  static const char* const kNames[TechCategoryCount] = {
      "Tranporter", "Stealth",    "Explorer",   "Gunboats/Frigate",     "Destroyer",
      "Cruiser",    "BattleShip", "MotherShip", "Fight./Interc./Bomb.", "Auxiliary",
      "WarStar",    "Artillery",  "Radar"};
  // clang-format on
  if (category < 0 || category >= TechCategoryCount) return "";
  return kNames[category];
}

TCategoryClasses GetCategoryClasses(int category) {
  // clang-format off
  static const std::array<std::uint8_t, 8> kClasses[TechCategoryCount] = {
      {2, 3, 6, 8},         {10, 13, 14, 16},         {20, 22, 23},     {25, 27, 28, 30, 32, 33},
      {40, 42, 43, 44, 46}, {50, 52, 53, 54, 56, 58}, {63, 64, 66, 68}, {70, 72, 73, 74, 76, 78},
      {80, 81, 82, 83, 84, 86, 87, 88},               {90, 93, 96},     {35, 37, 38},
      {100, 103, 104, 105, 106},                      {107, 108, 109}};
  // clang-format on
  TCategoryClasses out;
  if (category < 0 || category >= TechCategoryCount) return out;
  int i = out.Low;
  // Rows shorter than eight are padded with zeros by the array initialiser, so the loop writes
  // exactly positions 1..8 and the unused tail is 0.
  for (std::uint8_t c : kClasses[category]) out[i++] = c;
  return out;
}

}  // namespace hv
