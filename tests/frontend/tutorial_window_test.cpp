// The tutorial shown offscreen: its pages and their texts, NEXT and BACK through the pages with
// the pictures and the click, CLOSE, the disabled tabs, and a missing picture.
#include "tutorial_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <string>

#include "dialogs.h"
#include "game_folder.h"
#include "later.h"
#include "picture_cache.h"
#include "scratch_folder.h"
#include "tutorial_pages.h"
#include "ui_test_support.h"

namespace hv {
namespace {

using test::Later;

// Each test runs on the test game folder with an empty picture cache, so a picture read in one
// test cannot stand in for a missing one in the next. Tests go through Open, which runs their work
// while the tutorial is up and returns once it has closed.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GameFolder is global, so its old value is kept here for TearDown to put back.
    kept_ = GameFolder;
    GameFolder = HV_TEST_GAME_DIR;
    ClearPictureCache();
  }
  void TearDown() override {
    tutor.form.Hide();
    GameFolder = kept_;
    ClearPictureCache();
  }
  // Opens the tutorial as its openers do; inside its loop, work runs, then the tutorial closes.
  void Open(const std::function<void()>& work) {
    // The work is queued before ShowTutorial is entered, because that call holds the caller until
    // the tutorial closes.
    Later([this, work] {
      work();
      // The work may have pressed CLOSE itself. A result other than mrNone says so, and the second
      // Close is left out.
      if (tutor.form.Modal() && tutor.form.ModalResult() == mrNone) tutor.form.Close();
    });
    tutor.ShowTutorial();
  }
  // The picture the page shows, as read from its file.
  static Bitmap Picture(const char* relative) {
    Bitmap b;
    b.LoadFromFile(GamePath(relative));
    return b;
  }
  // Compares visibility, size and three sample pixels instead of the whole picture. For a 100 x 60
  // picture the points are (3,3), (50,20) and (98,58). The size is compared first, so each point
  // means the same place in both pictures.
  bool Shows(int page, const char* relative) {
    Image& image = tutor.PageImage(page);
    const Bitmap expected = Picture(relative);
    if (!image.Visible() || image.Width() != expected.Width() || image.Height() != expected.Height()) return false;
    for (auto [x, y] : {std::pair{3, 3}, std::pair{expected.Width() / 2, expected.Height() / 3},
                        std::pair{expected.Width() - 2, expected.Height() - 2}})
      if (image.GetCanvas().Pixel(x, y) != expected.GetCanvas().Pixel(x, y)) return false;
    return true;
  }

  // Declared before tutor, so it is constructed first and destroyed last.
  DialogScript dialogs;
  TFTUTOR tutor;

 private:
  std::string kept_;
};

TEST_F(TutorialTest, TheWindowHasItsPagesTabsAndTexts) {
  EXPECT_EQ(tutor.form.Width(), 765);
  EXPECT_EQ(tutor.form.Height(), 489);
  EXPECT_EQ(tutor.Label1.Caption(), "Halvernost Tutorial");
  // An ASSERT, because the loop below asks for eight tabs by index.
  ASSERT_EQ(tutor.PC.PageCount(), 8);  // and an empty eighth tab
  const char* tabs[] = {"main", "map", "move", "find enemy", "radar", "game turn", "victory", ""};
  auto* widget = static_cast<QTabWidget*>(tutor.PC.Widget());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(widget->tabText(i).toStdString(), tabs[i]) << i;
  EXPECT_FALSE(widget->tabBar()->isEnabled());
  EXPECT_TRUE(widget->isEnabled()) << "the pages and their texts stay as they are";

  const auto texts = TutorialTexts();
  // One index runs through both lists below, so a difference in length has to stop the test here.
  ASSERT_EQ(tutor.Texts().size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Label& l = *tutor.Texts()[i];
    EXPECT_EQ(l.Caption(), texts[i].Text);
    EXPECT_EQ(l.Left(), texts[i].X) << texts[i].Text;
    EXPECT_EQ(l.Top(), texts[i].Y) << texts[i].Text;
    EXPECT_EQ(l.GetFont().height, texts[i].Height) << texts[i].Text;
    EXPECT_EQ(l.Widget()->parentWidget(), tutor.PC.Page(texts[i].Page).Widget()) << texts[i].Text;
    // A BoxWidth of 0 leaves the label's width unchecked.
    if (texts[i].BoxWidth) {
      EXPECT_EQ(l.Width(), texts[i].BoxWidth) << texts[i].Text;
    }
  }
  // Every page carries its number.
  for (int p = 0; p < TutorialPageCount; ++p) {
    // Counts the labels at (2,2) whose text is the page number between spaces, such as " 3 " on
    // page 3. Exactly one is wanted, so a missing number and a doubled one both fail.
    int numbered = 0;
    for (const TTutorialText& t : texts)
      if (t.Page == p && t.X == 2 && t.Y == 2 && t.Text == " " + std::to_string(p) + " ") ++numbered;
    EXPECT_EQ(numbered, 1) << p;
  }
}

TEST_F(TutorialTest, NextAndBackStepThroughThePagesWithTheirPictures) {
  // Counted outside the work: if the work never ran, its own checks would be skipped silently, and
  // only this count would fail.
  int steps = 0;
  Open([&] {
    EXPECT_EQ(tutor.PC.ActivePage(), 0);
    EXPECT_TRUE(tutor.btNEXT.Enabled());
    EXPECT_FALSE(tutor.btBACK.Enabled());
    // Page 0 has two pictures: this one on opening, and qvStation when BACK leads to it, as
    // checked further down.
    EXPECT_TRUE(Shows(0, "\\BMP\\MENI\\QVCORNER.JPG"));
    for (int page = 1; page <= 6; ++page) {
      test::Click(tutor.btNEXT, 10, 10);
      EXPECT_EQ(tutor.PC.ActivePage(), page);
      EXPECT_TRUE(Shows(page, TutorialPages()[static_cast<std::size_t>(page)].Picture)) << page;
      EXPECT_TRUE(tutor.btBACK.Enabled());
      ++steps;
    }
    EXPECT_FALSE(tutor.btNEXT.Enabled());
    test::Click(tutor.btNEXT, 10, 10);  // disabled: does nothing
    EXPECT_EQ(tutor.PC.ActivePage(), 6);
    for (int page = 5; page >= 0; --page) {
      test::Click(tutor.btBACK, 10, 10);
      EXPECT_EQ(tutor.PC.ActivePage(), page);
      EXPECT_TRUE(tutor.btNEXT.Enabled());
    }
    EXPECT_FALSE(tutor.btBACK.Enabled());
    EXPECT_TRUE(Shows(0, "\\BMP\\MENI\\qvStation.JPG")) << "page 0 reached with BACK";
    // The tabs take no click.
    auto* bar = static_cast<QTabWidget*>(tutor.PC.Widget())->tabBar();
    // Tab 3 is not the current page, so a click that got through would move ActivePage away from
    // 0.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    EXPECT_EQ(tutor.PC.ActivePage(), 0);
  });
  EXPECT_EQ(steps, 6);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TutorialTest, CloseReturnsToTheCallerAndTheNextOpeningStartsOnPageZero) {
  bool closed = false;
  Open([&] {
    // Four steps lead to page 4, so the return to page 0 after CLOSE can be seen.
    for (int i = 0; i < 4; ++i) test::Click(tutor.btNEXT, 10, 10);
    // A failed ASSERT leaves only this lambda. closed then stays false and the check after Open
    // fails too.
    ASSERT_EQ(tutor.PC.ActivePage(), 4);
    test::Click(tutor.btCLOSE, 10, 10);
    // Read while still inside the modal loop. Open sees the same result afterwards and does not
    // close the form again.
    closed = tutor.form.ModalResult() != mrNone;
    EXPECT_EQ(tutor.PC.ActivePage(), 0);
    EXPECT_TRUE(tutor.btNEXT.Enabled());
    // CLOSE leaves BACK enabled although the page is 0. The next opening is what disables it, as
    // the second Open checks.
    EXPECT_TRUE(tutor.btBACK.Enabled());
  });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(tutor.form.Visible());
  Open([&] {
    EXPECT_EQ(tutor.PC.ActivePage(), 0);
    EXPECT_TRUE(tutor.btNEXT.Enabled());
    EXPECT_FALSE(tutor.btBACK.Enabled());
    EXPECT_TRUE(Shows(0, "\\BMP\\MENI\\QVCORNER.JPG"));
  });
}

TEST_F(TutorialTest, AMissingPictureIsReportedOnceAndTheTutorialStaysOnItsPage) {
  test::ScratchFolder folder{"tutorial_pictures"};
  // The scratch folder holds no pictures and SetUp has emptied the cache, so each page's load
  // fails.
  GameFolder = folder.path().string();
  Open([&] {
    test::Click(tutor.btNEXT, 10, 10);
    test::Click(tutor.btNEXT, 10, 10);
    EXPECT_EQ(tutor.PC.ActivePage(), 2) << "the error box closing does not turn back to the first page";
    EXPECT_FALSE(tutor.PageImage(2).Visible());
    EXPECT_TRUE(tutor.btBACK.Enabled());
  });
  // Opening asks for the picture of page 0 and the two NEXT clicks for those of pages 1 and 2,
  // which makes three reports. The ASSERT guards the index 2 below.
  ASSERT_EQ(dialogs.shown.size(), 3u);  // QVCORNER, QVMENI and SKUP, each once
  EXPECT_NE(dialogs.shown[2].text.find("SKUP.JPG"), std::string::npos) << dialogs.shown[2].text;
}

}  // namespace
}  // namespace hv
