#pragma once
// The sprite sheets of BMP cut into image lists, and the two work bitmaps of the map view.
// Image numbers keep one meaning everywhere: see the comment at each list.
#include "bitmap.h"
#include "image_list.h"
#include "map_geometry.h"

#include <cstdint>
#include <span>

namespace hv {

// Factions with a large flag: all twelve sides (1..12), flag number side - 1.
inline constexpr int FlagCount = 12;

// The splash's progress bar as LoadGraphics sees it: 16 steps in all.
class LoadProgress {
 public:
  virtual ~LoadProgress() = default;
  virtual void Step() = 0;
};

struct PictureState {
  // Picture row x 8 + column (heading 0..7 or picture variant); rows 0..54.
  ImageList UnitImages{CellSize, CellSize, true};
  ImageList EnemyUnitImages{CellSize, CellSize, true};
  // 0..3 station symbols 37..40, 4..6 grid lines 41..43, 7..16 silhouettes (Family - 1).
  ImageList MarkerImages{CellSize, CellSize, true};
  // Hull code x 4 + direction - 1.
  ImageList HullMarkImages{CellSize, CellSize, true};
  ImageList BackgroundSourceImages{CellSize, CellSize, true};
  // By coverage: 0..2 tactical none / radar / anti-stealth, 3..5 strategic anti-stealth / radar / none.
  ImageList BackgroundImages{CellSize, CellSize, true};
  // Anti-air overlay: 0 tactical, 1 strategic on a 24-wide map, 2 other strategic.
  ImageList AirCoverImages{CellSize, CellSize, true};
  // Terrain tile number of the map's tile set.
  ImageList TerrainImages{CellSize, CellSize, true};
  // Row x 5 + frame: 0..4 hit, 5..9 destruction, 10..14 the third burst.
  ImageList ExplosionImages{CellSize, CellSize, true};
  ImageList FlagImages{50, 35, false};       // side - 1
  ImageList SmallFlagImages{17, 12, false};  // side - 1
  ImageList MarkIcons{14, 8, false};         // class Icon: player unit, not acted
  ImageList MarkIconsActed{14, 8, false};    // class Icon: player unit that has acted
  ImageList MarkIconsEnemy{14, 8, false};    // class Icon: computer unit or last-seen marker
  ImageList DamageImages{17, 17, false};     // attack marks of the unit card
  ImageList TechIcons{13, 15, false};        // technology kind - 1
  Bitmap RadarBrushBitmap;
  Bitmap ViewBitmap;  // 588 x 588 back buffer of the map view
  Bitmap CellBitmap;  // 42 x 42 cell composed by the cell drawing
};

extern PictureState Pictures;

// A sheet LoadGraphics cuts into a list: rows x cols images of the list's size, then steps of the
// progress bar.
struct SpriteSheet {
  const char* file;
  ImageList PictureState::*list;
  int rows, cols, stepsAfter;
};

// The sheets in the order LoadGraphics loads them.
std::span<const SpriteSheet> GraphicsSheets();

// The splash hands its progress bar in before LoadGraphics; nullptr steps nothing.
void SetLoadProgress(LoadProgress* progress);

// Cuts every sheet but the terrain tiles into the lists (re-creating them first) and loads the
// radar brush. A missing or unreadable file throws IoError: the lists before it stay filled,
// it and the ones after it stay empty.
void LoadGraphics();

// Empties TerrainImages and fills it with the 250 tiles of "\BMP\qvMR_ZEM<n>.BMP".
void LoadTerrainTiles(std::uint8_t n);

// BackgroundImages := an opaque copy of BackgroundSourceImages.
void LoadBackgroundImages();

// New ViewBitmap (588 x 588) and CellBitmap (42 x 42, brush red).
void CreateViewBitmaps();

}  // namespace hv
