/*
 * Fills the class table, the anti-stealth and anti-air sets and the ring of neighbour offsets from
 * constant data. BuildClassTable works in two passes: the first gives each number from 1 to 109
 * its energy and its defaults, the second copies names and figures for the classes that have a
 * row. Code that reads these tables, such as the detection rule and the technology levels, depends
 * on that build having run. The picture variant is a plain mapping that needs no table.
 */
#include "unit_classes.h"

namespace hv {

// Constant initialisation means this object is ready before any dynamic initialiser in the program
// runs.
constinit TTables Tables;

namespace {

// Numbers are plain ints here for easy writing, but the build narrows them: the price has to fit
// 16 bits and the other copied whole numbers 8 bits, or they would be cut without notice.
struct NamedClass {
  int cls;
  const char* name;
  const char* code;
  int speed, radar, shield, fire, energy, price;
  float range_factor;
  int picture_row, icon, hull_mark, wreck_symbol, family;
};

// Energy is in the table for reference; the build sets it by band, as the game does.
constexpr NamedClass kNamedClasses[] = {
    {2, "Light Transporter", "TL", 3, 0, 3, 0, 30, 400, 0.0f, 33, 0, 0, 8, 8},
    {3, "Transporter", "Tr", 2, 0, 4, 0, 30, 450, 0.0f, 45, 1, 0, 9, 8},
    {6, "Planet Transporter", "TP", 2, 0, 5, 0, 30, 500, 0.0f, 45, 2, 0, 10, 8},
    {8, "Tresore Transporter", "TT", 3, 0, 5, 0, 30, 3800, 0.0f, 46, 3, 0, 11, 8},
    {10, "Light Stealth", "SL", 3, 1, 4, 2, 30, 500, 1.0f, 14, 5, 0, 12, 9},
    {13, "Stealth", "St", 2, 1, 5, 2, 30, 550, 1.0f, 11, 6, 0, 13, 9},
    {14, "Planet Stealth", "SP", 2, 1, 6, 3, 30, 600, 1.0f, 11, 4, 0, 14, 9},
    {16, "Star Stealth", "SS", 3, 1, 5, 3, 30, 650, 1.0f, 15, 7, 0, 15, 9},
    {20, "Explorer", "Ex", 4, 1, 2, 0, 30, 200, 0.6f, 39, 8, 0, 16, 10},
    {22, "AntiStealth Explorer", "EA", 4, 1, 2, 0, 30, 250, 0.6f, 39, 9, 0, 17, 10},
    {23, "Planet Explorer", "EP", 4, 2, 3, 0, 30, 300, 0.6f, 38, 10, 0, 18, 10},
    {25, "Light GunBoat", "GL", 5, 0, 3, 1, 30, 210, 0.6f, 37, 11, 0, 19, 17},
    {27, "GunBoat", "Gb", 4, 0, 4, 1, 30, 235, 0.6f, 36, 12, 0, 20, 17},
    {28, "Planet GunBoat", "GP", 4, 0, 4, 1, 30, 250, 0.6f, 34, 13, 0, 21, 17},
    {30, "Light Frigate", "FL", 3, 0, 4, 2, 30, 300, 0.6f, 19, 14, 0, 22, 11},
    {32, "Frigate", "Fr", 2, 0, 5, 2, 30, 300, 0.6f, 10, 15, 0, 23, 11},
    {33, "Planet Frigate", "FP", 2, 0, 5, 2, 30, 350, 0.6f, 18, 16, 0, 24, 11},
    {35, "WarStar", "ws", 1, 5, 14, 5, 30, 900, 3.0f, 13, 54, 0, 36, 14},
    {36, "AntiStealth WarStar", "wA", 1, 5, 14, 5, 30, 950, 3.0f, 13, 55, 0, 37, 14},
    {37, "Planet WarStar", "wP", 1, 5, 16, 6, 30, 1000, 3.0f, 13, 56, 0, 38, 14},
    {38, "Galactic WarStar", "wG", 1, 5, 14, 7, 30, 1100, 3.0f, 13, 57, 0, 39, 14},
    {40, "Light Destroyer", "DL", 4, 1, 5, 2, 30, 450, 1.0f, 12, 17, 0, 25, 12},
    {42, "Long-Range Destroyer", "DR", 3, 1, 5, 2, 45, 500, 1.0f, 4, 18, 0, 26, 12},
    {43, "Destroyer", "De", 3, 1, 6, 2, 30, 550, 1.0f, 4, 19, 0, 27, 12},
    {44, "Planet Destroyer", "DP", 3, 1, 7, 3, 30, 620, 1.0f, 1, 21, 0, 28, 12},
    {46, "Star Destroyer", "DS", 4, 1, 7, 3, 30, 670, 1.0f, 1, 20, 0, 29, 12},
    {50, "Light Cruiser", "CL", 4, 2, 7, 2, 45, 750, 1.6f, 2, 22, 2, 30, 13},
    {52, "AntiStealth Cruiser", "CA", 3, 2, 7, 2, 45, 700, 1.6f, 2, 24, 2, 31, 13},
    {53, "Cruiser", "Cr", 3, 2, 8, 3, 45, 800, 1.6f, 5, 23, 2, 32, 13},
    {54, "Planet Cruiser", "CP", 3, 2, 9, 4, 45, 900, 1.6f, 5, 26, 2, 33, 13},
    {56, "Star Cruiser", "CS", 4, 2, 9, 4, 45, 970, 1.6f, 50, 25, 2, 34, 13},
    {58, "Galactic Cruiser", "CG", 5, 2, 7, 5, 45, 1120, 1.6f, 52, 27, 2, 35, 13},
    {63, "BattleShip", "Bb", 3, 3, 9, 4, 45, 1050, 2.0f, 20, 28, 3, 40, 15},
    {64, "Planet BattleShip", "BP", 3, 3, 11, 5, 45, 1150, 2.0f, 8, 29, 3, 41, 15},
    {66, "Star BattleShip", "BS", 4, 3, 11, 6, 45, 1250, 2.0f, 16, 30, 3, 42, 15},
    {68, "Galactic BattleShip", "BG", 5, 3, 9, 6, 45, 1350, 2.0f, 16, 31, 3, 43, 15},
    {70, "Light MotherShip", "ML", 4, 5, 7, 2, 45, 1230, 3.0f, 48, 32, 0, 44, 16},
    {72, "AntiStealth MotherSh", "MA", 3, 5, 7, 2, 45, 1250, 3.0f, 26, 34, 0, 45, 16},
    {73, "MotherShip", "MM", 3, 5, 8, 3, 45, 1350, 3.0f, 22, 33, 0, 46, 16},
    {74, "Planet MotherShip", "MP", 3, 5, 9, 4, 45, 1500, 3.0f, 22, 35, 0, 47, 16},
    {76, "Star MotherShip", "MS", 4, 5, 9, 4, 45, 1650, 3.0f, 28, 36, 0, 48, 16},
    {78, "Galactic MotherShip", "MG", 5, 5, 7, 5, 45, 1800, 3.0f, 28, 37, 0, 49, 16},
    {80, "Fighter", "Ft", 5, 1, 5, 2, 30, 650, 1.0f, 7, 38, 0, 50, 0},
    {81, "Planet Fighter", "FP", 6, 1, 6, 2, 30, 700, 1.0f, 35, 39, 0, 51, 0},
    {82, "AntiStealth Intercep", "IA", 6, 1, 6, 2, 30, 750, 1.0f, 24, 40, 0, 52, 0},
    {83, "Interceptor", "In", 6, 1, 6, 3, 30, 750, 1.0f, 30, 41, 0, 53, 0},
    {84, "Planet Interceptor", "IP", 6, 1, 7, 3, 30, 800, 1.0f, 30, 42, 0, 54, 0},
    {86, "Bomber", "BO", 7, 2, 8, 4, 30, 950, 1.6f, 31, 43, 0, 55, 0},
    {87, "Planet Bomber", "BP", 7, 2, 9, 4, 30, 1100, 1.6f, 32, 44, 0, 56, 0},
    {88, "Star Bomber", "BS", 7, 3, 8, 5, 30, 1250, 2.0f, 54, 45, 0, 57, 0},
    {90, "Light Auxiliary", "AL", 4, 0, 5, 0, 99, 700, 0.0f, 40, 51, 0, 0, 0},
    {93, "Auxiliary Ship", "Ax", 3, 0, 7, 0, 99, 900, 0.0f, 40, 52, 0, 0, 0},
    {96, "Planet Auxiliary", "AP", 3, 0, 9, 0, 99, 1100, 0.0f, 47, 53, 0, 0, 0},
    {100, "Light Artillery", "AL", 0, 1, 5, 2, 30, 400, 1.0f, 44, 46, 0, 0, 0},
    {103, "Artillery", "Ar", 0, 1, 5, 3, 30, 600, 1.0f, 44, 47, 0, 0, 0},
    {104, "Planet Artillery", "AP", 0, 2, 7, 3, 30, 750, 1.6f, 42, 48, 0, 0, 0},
    {105, "Star Artillery", "AS", 0, 3, 8, 4, 30, 950, 2.0f, 41, 49, 0, 0, 0},
    {106, "Galactic Artillery", "AG", 0, 5, 10, 5, 30, 1100, 3.0f, 43, 50, 0, 0, 0},
    {107, "Short-Range Radar", "RS", 0, 2, 4, 0, 30, 280, 2.0f, 25, 45, 0, 0, 0},
    {108, "AntiStealth Radar", "RA", 0, 2, 4, 0, 30, 300, 2.0f, 25, 45, 0, 0, 0},
    {109, "Long-Range Radar", "RL", 0, 3, 4, 0, 30, 320, 2.0f, 25, 45, 0, 0, 0},
};

// Numbers in these two lists must be class numbers, not categories. Classes 72 and 82 are in both,
// so they can detect stealth units as well as aircraft.
constexpr int kAntiStealth[] = {22, 30, 32, 33, 36, 40, 42, 43, 44, 46, 52, 72, 82, 108};
constexpr int kAntiAir[] = {70, 72, 73, 74, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88};

// The order matters: offsets are grouped outwards, so a prefix is a compact area. The first 5, 9,
// 13, 21 and 37 entries cover the same cells as radar masks 0, 1, 2, 3 and 5. Inserting or sorting
// entries would break that match.
constexpr TRingOffset kRing[] = {
    {0, 0},                                                                     // centre
    {0, -1}, {1, 0}, {0, 1}, {-1, 0},                                           // orthogonal
    {-1, -1}, {1, -1}, {1, 1}, {-1, 1},                                         // diagonal
    {0, -2}, {2, 0}, {0, 2}, {-2, 0},                                           // two straight out
    {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1},     // knight's moves
    {-2, -2}, {2, -2}, {2, 2}, {-2, 2},                                         // corners at 2
    {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0}, {3, 1},                        // three out
    {-1, 3}, {0, 3}, {1, 3}, {-3, -1}, {-3, 0}, {-3, 1},
};
// The copy in BuildClassTable runs to a fixed 37, so a changed list must fail here instead of
// being read past its end or cut short.
static_assert(sizeof(kRing) / sizeof(kRing[0]) == 37);

// Many numbers between 1 and 109 have no row, for example 1 and 4, so callers must expect a null
// result. The pointer refers to the constant table and stays valid.
const NamedClass* FindNamed(int c) {
  for (const auto& n : kNamedClasses)
    if (n.cls == c) return &n;
  return nullptr;
}

}  // namespace

void BuildClassTable() {
  // The sets are emptied first so that a repeated build holds exactly the classes listed above.
  AntiStealthClasses.Clear();
  AntiAirClasses.Clear();
  for (int c : kAntiStealth) AntiStealthClasses.Add(c);
  for (int c : kAntiAir) AntiAirClasses.Add(c);

  // This pass also visits numbers without a row, giving them an energy and zero range, wreck
  // symbol and family. Their names and other figures are not touched here or in the next pass.
  // Class 0 is left alone.
  for (int c = 1; c <= 109; ++c) {
    TUnitClass& k = ClassTable[c];
    // The later assignment wins: 30 is the default, two-cell classes raise it to 45, and auxiliary
    // classes end at 99.
    k.Energy = 30;
    if (IsTwoCellClass(c)) k.Energy = 45;
    if (IsAuxiliaryClass(c)) k.Energy = 99;
    const NamedClass* n = FindNamed(c);
    k.RangeFactor = n ? n->range_factor : 0.0f;
    k.WreckSymbol = n ? static_cast<std::uint8_t>(n->wreck_symbol) : 0;
    k.Family = n ? static_cast<std::uint8_t>(n->family) : 0;
  }

  // Energy is left out of this copy on purpose, so editing the energy column of a row changes
  // nothing in play; the bands above and the single assignment below decide it.
  for (const auto& n : kNamedClasses) {
    TUnitClass& k = ClassTable[n.cls];
    k.Name = n.name;
    k.Code = n.code;
    k.Speed = static_cast<std::uint8_t>(n.speed);
    k.Radar = static_cast<std::uint8_t>(n.radar);
    k.Shield = static_cast<std::uint8_t>(n.shield);
    k.Fire = static_cast<std::uint8_t>(n.fire);
    k.Price = static_cast<std::uint16_t>(n.price);
    k.PictureRow = static_cast<std::uint8_t>(n.picture_row);
    k.Icon = static_cast<std::uint8_t>(n.icon);
    k.HullMark = static_cast<std::uint8_t>(n.hull_mark);
  }
  // Class 42 is set apart from its neighbours 40 and 43, whose rows list 30. This has to follow
  // the first pass, which would otherwise overwrite it. An energy level of 40 then brings such a
  // unit to 45 + 40 = 85.
  ClassTable[42].Energy = 45;

  // The ring counts from 1 while the source array counts from 0. Entry 1 is the centre cell
  // itself, so a search that wants only neighbours begins at 2.
  for (int i = 1; i <= 37; ++i) NeighbourRing[i] = kRing[i - 1];
}

// Tells apart classes that share a picture row: 35..38 all use row 13 and get variants 0..3, and
// 107..109 all use row 25 and get 5..7. A variant is not unique by itself, since 36 and 103 both
// give 1. Other classes, and numbers that name no class, give 0.
std::uint8_t GetPictureVariant(int cls) {
  switch (cls) {
    case 36: case 103: return 1;
    case 37: case 104: return 2;
    case 38: case 105: return 3;
    case 106: return 4;
    case 107: return 5;
    case 108: return 6;
    case 109: return 7;
    default: return 0;
  }
}

}  // namespace hv
