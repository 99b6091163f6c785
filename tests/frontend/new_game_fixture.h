#pragma once
// The windows of a new game's road, shown offscreen: every window of the program, test sheets in
// which every picture has its own colour, dialogs answered by a script, and a game folder of the
// test's own whose pictures are the data set's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "fresh_game.h"
#include "game_folder.h"
#include "later.h"
#include "picture_cache.h"
#include "scenario.h"
#include "scenario_list.h"
#include "scratch_folder.h"
#include "test_pictures.h"
#include "ui_test_support.h"
#include "windows.h"

namespace hv::test {

// What the menu does before it shows the difficulty screen for a new game of kind.
inline void StartNewGameAsTheMenuDoes(std::uint8_t kind) {
  Windows().F04_SIDE.SetUpForGame(kind);
  MissionOver = 0;
  GameKind = kind;
  if (kind != KindCampaign) ScenarioNumber = 1;
  Windows().F130_TEKST.Tag = 0;
}

// The middle of row r of the selection's list (the header row is one pixel high).
inline QPoint ListRow(int r) { return {100, 1 + (r - 1) * 20 + 10}; }

inline void ClickListRow(const TF04_SIDE& side, int r) { Click(side.dg1, ListRow(r).x(), ListRow(r).y()); }

class NewGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories(folder_.path() / "BAZE" / "SCEN");
    fs::create_directory_symlink(fs::path(HV_TEST_GAME_DIR) / "BMP", folder_.path() / "BMP");
    GameFolder = folder_.path().string();
    ClearPictureCache();
    ScenarioListTable = TScenarioList{};
  }
  void TearDown() override {
    for (Form* f : {&windows.F08_UVOD.form, &windows.F04_SIDE.form, &windows.F130_TEKST.form}) f->Hide();
    ScenarioListTable = TScenarioList{};
    ClearPictureCache();
    GameTest::TearDown();
  }

  const std::filesystem::path& Folder() const { return folder_.path(); }

  void WriteFile(const std::string& relative, const std::string& text) const {
    const std::filesystem::path p = folder_.path() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  static void WriteScenarios(const std::vector<TScenarioRecord>& records) {
    std::ofstream out(ScenarioFilePath(), std::ios::binary | std::ios::trunc);
    for (const TScenarioRecord& r : records) {
      const auto image = EncodeScenarioRecord(r);
      out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
  }

  TWindows windows;
  TestPictures pictures;
  DialogScript dialogs;

 private:
  ScratchFolder folder_{"newgame"};
};

}  // namespace hv::test
