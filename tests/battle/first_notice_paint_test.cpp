// The first turn notice of a new battle opens inside the battle window's first activation: the
// window under it is painted in the notice's loop, not only once the notice has closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "U1_GLAVNI.h"
#include "dialogs.h"
#include "game_folder_fixture.h"
#include "notice_window.h"
#include "screen_host.h"
#include "test_pictures.h"
#include "ui_test_support.h"

namespace hv {
namespace {

class FirstNoticeTest : public test::GameFolderFixture<> {
 protected:
  void SetUp() override {
    GameFolderFixture::SetUp();
    SetHost(&host);
    DestroyAllGoal();
    Place(PlayerUnitBase + 1, 43, 5, 5);
    Place(EnemyUnitBase + 1, 43, 25, 25);
  }
  void TearDown() override {
    notice.form.Hide();
    battle.form.Hide();
    GameFolderFixture::TearDown();
  }

  test::TestPictures pictures;
  TForm1 battle;
  TF70_PORUKA notice;
  ScreenHost host{battle, &notice};
};

TEST_F(FirstNoticeTest, TheMapIsPaintedUnderTheFirstTurnNotice) {
  QImage underNotice, repainted;
  bool noticeUp = false;
  QTimer::singleShot(0, qApp, [&] {
    QCoreApplication::processEvents();  // the paints that are due
    noticeUp = notice.form.Visible() && !battle.form.TakesInput();
    underNotice = battle.EKR.Widget()->grab().toImage();
    battle.form.Repaint();  // what the whole paint draws now
    repainted = battle.EKR.Widget()->grab().toImage();
    test::Click(notice.form, 20, 200);
  });
  battle.form.Show();  // the battle starts, and its turn notice opens modally
  ASSERT_TRUE(noticeUp);
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_FALSE(notice.form.Visible());
  ASSERT_FALSE(repainted.isNull());
  EXPECT_TRUE(underNotice == repainted) << "the map view under the notice is drawn whole";
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace hv
