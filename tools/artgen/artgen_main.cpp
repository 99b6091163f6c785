// Draws every picture file of the game folder: sprite sheets, terrain tile sets and screen
// pictures. Usage: hv_artgen <game folder>
#include "art_common.h"
#include "art_pictures.h"
#include "art_sheets.h"
#include "art_terrain.h"
#include "art_units.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

using namespace hv::art;

// Player and computer unit sheets: rows 0..15, 16..32 and 33..54.
void WriteUnitSheets(const std::filesystem::path& bmp, bool computer, std::vector<std::string>& out) {
  const std::vector<QImage> pics = DrawUnitPictures(computer);
  struct Part { const char* name; int first, rows; };
  // The three parts must join without a gap and together cover the 55 rows: 0 + 16 = 16, 16 + 17 =
  // 33, 33 + 22 = 55. The contact sheet tool finds a row again by the same borders, 16 and 33, so
  // a shift here must be made there too.
  const Part parts[3] = {{"qvMR_OBJ", 0, 16}, {"qvMR_OBJ2", 16, 17}, {"qvMR_OBJ3", 33, 22}};
  for (const Part& part : parts) {
    Sheet sheet(part.rows, kUnitCols, 42, 42);
    // The row inside a sheet starts at 0 again, so part.first leads back to the full list: r = 2,
    // c = 3 of the third part is picture (33 + 2) x 8 + 3 = 283.
    for (int r = 0; r < part.rows; ++r)
      for (int c = 0; c < kUnitCols; ++c) sheet.Put(r, c, pics[(part.first + r) * kUnitCols + c]);
    const std::string name = std::string(part.name) + (computer ? "pc" : "") + ".BMP";
    WriteBmp(sheet.image(), bmp / name);
    out.push_back("BMP/" + name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hv_artgen <game folder>\n");
    return 2;
  }
  // Fonts need a GUI application; no window is ever shown.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QGuiApplication keeps a reference to this count, so the variable has to live as long as app. A
  // count of 1 shows Qt the program name alone and keeps the folder argument out of its option
  // parsing.
  int qargc = 1;
  QGuiApplication app(qargc, argv);
  try {
    const std::filesystem::path game(argv[1]);
    const std::filesystem::path bmp = game / "BMP";
    std::vector<std::string> written;
    // The name is recorded after WriteBmp has returned, so a picture whose writing throws is not
    // counted.
    auto put = [&](const QImage& img, const std::string& name) {
      WriteBmp(img, bmp / name);
      written.push_back("BMP/" + name);
    };
    WriteUnitSheets(bmp, false, written);
    WriteUnitSheets(bmp, true, written);
    put(MarkerSheet(), "MR_SIM.BMP");
    put(HullMarkSheet(), "MR_COSAK.BMP");
    put(BackgroundSheet(), "qvMR_POZ.BMP");
    put(AirCoverSheet(), "MR_SARA.BMP");
    put(ExplosionSheet(), "MR_BUM.BMP");
    put(FlagSheet(), "ZASTAVE.BMP");
    put(SmallFlagSheet(), "MR_MZAS.BMP");
    put(MarkIconSheet(0), "qvMR_OZN.BMP");
    put(MarkIconSheet(1), "qvMR_OZN2.BMP");
    put(MarkIconSheet(2), "qvMR_OZNpc.BMP");
    put(DamageSheet(), "MR_STETA.BMP");
    put(TechSheet(), "qvMR_TECH.BMP");
    put(RadarBrush(), "qvBRUSH2.BMP");
    put(BlankCell(), "qv0.BMP");
    put(MedalSheet(), "MR_MED.BMP");
    put(MedalWork(), "bmPOM1.BMP");
    put(RankBadgeSheet(), "MR_CIN.BMP");
    // Set numbers start at 1 and run without gaps, which the contact sheet tool relies on when it
    // looks for sets until one is absent.
    for (int n = 1; n <= kTileSetCount; ++n) put(TileSetSheet(n), "qvMR_ZEM" + std::to_string(n) + ".BMP");
    WriteScreenPictures(game, written);
    std::printf("hv_artgen: %zu pictures written to %s\n", written.size(), game.c_str());
  } catch (const std::exception& e) {
    // An exception ends the run at once with code 1, and pictures written before it stay in the
    // folder. Code 2 is kept for a wrong call.
    std::fprintf(stderr, "hv_artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
