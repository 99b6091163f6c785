#pragma once
// Every window of the program over a small battle, for the tests of the windows that reach each
// other through Windows(): the game's pictures folder, the test sheets, scripted message boxes,
// and a screen host that shows each notice for real, keeps its code and closes it as soon as its
// modal loop runs, so that the window beneath is activated again as the player would see it.
#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <vector>

#include "deployment_fixture.h"
#include "dialogs.h"
#include "game_folder_fixture.h"
#include "test_pictures.h"
#include "windows.h"

namespace hv::test {

class AnsweringHost : public ScreenHost {
 public:
  AnsweringHost(TForm1& battle, TF70_PORUKA& notice) : ScreenHost(battle, &notice), notice_(notice) {}
  void PlaySoundEffect(int code) override { sounds.push_back(code); }
  void ShowNotice() override {
    notices.push_back(NoticeCode);
    QTimer::singleShot(0, qApp, [this] { notice_.form.Close(); });
    ScreenHost::ShowNotice();
  }
  std::vector<int> notices;
  std::vector<int> sounds;

 private:
  TF70_PORUKA& notice_;
};

// On the 20 x 20 map of space of the deployment tests.
class WindowTestWorld : public GameFolderFixture<DeploymentFixture> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    SetHost(&answering);
    PlayerSide = 3;
    EnemySide = 7;
  }
  void TearDown() override {
    for (Form* f : {&windows.F_TECH.form, &windows.F6_KUPI.form, &windows.Form1.form, &windows.F70_PORUKA.form}) f->Hide();
    GameFolderFixture::TearDown();
  }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const DialogRecord& r : dialogs.shown) texts.push_back(r.text);
    return texts;
  }

  TestPictures pictures;
  TWindows windows;
  AnsweringHost answering{windows.Form1, windows.F70_PORUKA};
};

}  // namespace hv::test
