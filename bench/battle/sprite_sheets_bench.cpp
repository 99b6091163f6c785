// Cutting the sprite sheets of the built game folder into the image lists: the splash's load
// and the terrain tiles of one battle start, each beside Qt decoding the same files and cutting
// them into images of their own, the floor the loading is measured against.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <string>
#include <vector>

#include "game_folder.h"
#include "sprite_sheets.h"

namespace hv {
namespace {

QImage Decode(const std::string& relative) {
  QImageReader reader(QString::fromStdString(GamePath(relative).string()));
  reader.setDecideFormatFromContent(true);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

void Cut(const QImage& sheet, int rows, int cols, int w, int h, std::vector<QImage>& into) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) into.push_back(sheet.copy(c * (w + 1), r * (h + 1), w, h));
}

void BM_LoadGraphics(benchmark::State& state) {
  GameFolder = HV_BENCH_GAME_DIR;
  for (auto _ : state) {
    LoadGraphics();
    benchmark::DoNotOptimize(Pictures.UnitImages.Count());
  }
}
BENCHMARK(BM_LoadGraphics)->Unit(benchmark::kMillisecond);

void BM_QtDecodeAndCutGraphics(benchmark::State& state) {
  GameFolder = HV_BENCH_GAME_DIR;
  LoadGraphics();  // for the image sizes of the lists
  for (auto _ : state) {
    std::vector<QImage> images;
    benchmark::DoNotOptimize(Decode("\\BMP\\qvBRUSH2.BMP").width());
    benchmark::DoNotOptimize(Decode("\\BMP\\qv0.BMP").width());
    for (const SpriteSheet& s : GraphicsSheets()) {
      const ImageList& list = Pictures.*s.list;
      Cut(Decode(s.file), s.rows, s.cols, list.Width(), list.Height(), images);
    }
    benchmark::DoNotOptimize(images.data());
  }
}
BENCHMARK(BM_QtDecodeAndCutGraphics)->Unit(benchmark::kMillisecond);

void BM_LoadTerrainTiles(benchmark::State& state) {
  GameFolder = HV_BENCH_GAME_DIR;
  for (auto _ : state) {
    LoadTerrainTiles(1);
    benchmark::DoNotOptimize(Pictures.TerrainImages.Count());
  }
}
BENCHMARK(BM_LoadTerrainTiles)->Unit(benchmark::kMillisecond);

void BM_QtDecodeAndCutTerrainTiles(benchmark::State& state) {
  GameFolder = HV_BENCH_GAME_DIR;
  for (auto _ : state) {
    std::vector<QImage> images;
    benchmark::DoNotOptimize(Decode("\\BMP\\qv0.BMP").width());
    Cut(Decode("\\BMP\\qvMR_ZEM1.BMP"), 25, 10, CellSize, CellSize, images);
    benchmark::DoNotOptimize(images.data());
  }
}
BENCHMARK(BM_QtDecodeAndCutTerrainTiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hv
