// Controls: labels, buttons, lists, grids, pages, panels, shapes, progress bars and images.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTabWidget>

#include "buttons.h"
#include "draw_grid.h"
#include "label.h"
#include "list_box.h"
#include "page_control.h"
#include "paint_box.h"
#include "panel.h"
#include "text_edits.h"
#include "ui_test_support.h"
#include "window.h"

namespace hv {
namespace {

using test::Click;

// QWidget::grab renders the control with its children into a picture, so the sampled coordinates
// count from the control's own top left corner.
QImage Shot(Control& c) { return c.Widget()->grab().toImage(); }
// QImage::pixel gives 0xAARRGGBB. The mask drops the alpha byte, so opaque red, 0xFFFF0000,
// becomes 0xFF0000 and compares equal to clRed.
Color At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST(Labels, AutoSizeFollowsTheTextAndRightAlignedKeepTheirRightEdge) {
  Form f(300, 100);
  Label left(f, 10, 10, "PP:0");
  Label right(f, 100, 10, "12");
  right.SetAlignment(Alignment::Right);
  const int narrow = left.Width();
  EXPECT_GT(narrow, 0);
  left.SetCaption("PP: 12345");
  EXPECT_GT(left.Width(), narrow);
  EXPECT_EQ(left.Left(), 10);
  // The edge is measured from the control, not written as a number, because text widths depend on
  // the font. Growing from "12" to "1234" must move Left down from 100 by as much as the width
  // rises.
  const int rightEdge = right.Left() + right.Width();
  right.SetCaption("1234");
  EXPECT_EQ(right.Left() + right.Width(), rightEdge);
  EXPECT_LT(right.Left(), 100);

  Label fixed(f, 0, 50, "");
  // Automatic sizing goes off before the bounds are set. The caption set afterwards must then
  // leave the width at 202, whatever its text would need.
  fixed.SetAutoSize(false);
  fixed.SetBounds(0, 50, 202, 17);
  fixed.SetCaption(" END OF PLAYER PHASE ");
  EXPECT_EQ(fixed.Width(), 202);
  EXPECT_EQ(fixed.Caption(), " END OF PLAYER PHASE ");
}

// Two see-through strips are tried because there are two sorts of background: another paint box's
// drawing and the bare window colour. The mouse check makes sure that showing what lies beneath
// does not also let the mouse fall through.
TEST(PaintBoxes, ASeeThroughPaintBoxShowsWhatLiesBeneathAndStillTakesTheMouse) {
  Form f(60, 40);
  f.SetColor(clNavy);
  PaintBox below(f, 0, 0, 30, 40);
  // The red is painted once, before the window is shown, and no OnPaint handler repeats it. The
  // paint box has to keep its drawing for the later shot to find it.
  below.GetCanvas().brush = {clRed, BrushStyle::Solid};
  below.GetCanvas().FillRect({0, 0, 30, 40});
  PaintBox strip(f, 0, 0, 4, 40);  // over the left edge of the one below
  PaintBox edge(f, 40, 0, 4, 40);  // over the window alone
  strip.SetSeeThrough(true);
  edge.SetSeeThrough(true);
  int moves = 0;
  strip.OnMouseMove = [&](ShiftState, int, int) { ++moves; };
  f.Show();
  f.Repaint();
  const QImage shot = Shot(f);
  EXPECT_EQ(At(shot, 1, 10), clRed);
  EXPECT_EQ(At(shot, 41, 10), clNavy);
  // The pointer goes to two different points, so at least one of the calls changes its position.
  // The check asks for more than zero moves, not an exact number.
  QTest::mouseMove(test::WindowOf(strip), test::InWindow(strip, 2, 20));
  QTest::mouseMove(test::WindowOf(strip), test::InWindow(strip, 1, 21));
  EXPECT_GT(moves, 0);
  f.Hide();
}

TEST(Labels, TransparentLabelsShowTheWindowBehindThem) {
  Form f(100, 40);
  f.SetColor(clNavy);
  Label lb(f, 0, 0, "W");
  lb.SetFont({"Arial", 13, true, false, false, clYellow});
  Label opaque(f, 50, 0, "W");
  opaque.SetColor(clRed);
  opaque.SetTransparent(false);
  f.Show();
  QCoreApplication::processEvents();
  const QImage img = Shot(f);
  // The bottom right pixel stands for the label's background, as the glyph does not reach it. It
  // shows the window's navy here and the label's own red on the opaque one.
  EXPECT_EQ(At(img, lb.Width() - 1, lb.Height() - 1), clNavy);
  EXPECT_EQ(At(img, 50 + opaque.Width() - 1, opaque.Height() - 1), clRed);
  // The scan looks for one pixel of exactly clYellow, wherever the glyph falls. Without it a label
  // that drew nothing at all would pass the background check.
  bool yellow = false;
  for (int y = 0; y < lb.Height(); ++y)
    for (int x = 0; x < lb.Width(); ++x) yellow |= At(img, x, y) == clYellow;
  EXPECT_TRUE(yellow);
}

TEST(ButtonsTest, ClicksReachOnlyEnabledButtonsAndSpeedButtonsStayAsSet) {
  Form f(300, 100);
  Button stand(f, 10, 10, 44, 17, "STAND");
  SpeedButton view(f, 60, 10, 39, 17, "STR");
  int standClicks = 0, viewClicks = 0;
  stand.OnClick = [&] { ++standClicks; };
  view.OnClick = [&] { ++viewClicks; };
  f.Show();
  Click(stand, 5, 5);
  // The same click is repeated on the disabled button, so the count of 1 below proves both that
  // the first one arrived and that the second did not.
  stand.SetEnabled(false);
  Click(stand, 5, 5);
  EXPECT_EQ(standClicks, 1);
  Click(view, 5, 5);
  EXPECT_EQ(viewClicks, 1);
  // A click runs OnClick but leaves the down state alone, in both directions: up stays up here,
  // and after SetDown(true) down stays down. The code that owns the button decides its state.
  EXPECT_FALSE(view.Down());
  view.SetDown(true);
  Click(view, 5, 5);
  EXPECT_TRUE(view.Down());
  EXPECT_TRUE(static_cast<QPushButton*>(view.Widget())->isChecked());
  view.SetCaption("TAC");
  EXPECT_EQ(view.Caption(), "TAC");
  Button amp(f, 0, 40, 80, 20, "A&B");
  // Qt reads a single & in button text as a shortcut mark, so the caption has to be doubled on its
  // way to the widget for "A&B" to appear as written.
  EXPECT_EQ(static_cast<QPushButton*>(amp.Widget())->text(), "A&&B");
}

// Qt hands a mouse event that a widget ignores on to its parent. The label must therefore consume
// the press and the release, or the form's handlers would run for the same click.
TEST(Labels, AClickOnALabelIsTheLabelsOnly) {
  Form f(200, 100);
  Label lb(f, 10, 10, "CLICK TO CONTINUE");
  int labelClicks = 0, formClicks = 0, formDowns = 0;
  lb.OnClick = [&] { ++labelClicks; };
  f.OnClick = [&] { ++formClicks; };
  f.OnMouseDown = [&](MouseButton, ShiftState, int, int) { ++formDowns; };
  f.Show();
  Click(lb, 3, 3);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(formClicks, 0);
  EXPECT_EQ(formDowns, 0);
  // This point lies clear of the label. It proves that the form's click handler does work, which
  // gives the zero counted above its meaning.
  Click(f, 150, 80);
  EXPECT_EQ(formClicks, 1);
  EXPECT_EQ(labelClicks, 1);
}

TEST(ButtonsTest, CheckBoxesAndRadioButtons) {
  Form f(300, 100);
  CheckBox cb(f, 0, 0, 150, 20, "MISSION SCORE TABLE");
  cb.SetChecked(true);
  EXPECT_TRUE(cb.Checked());
  f.Show();
  int clicks = 0;
  // The handler is attached after SetChecked, so the count covers the mouse click alone. That
  // click turns the checked box off.
  cb.OnClick = [&] { ++clicks; };
  Click(cb, 5, 10);
  EXPECT_FALSE(cb.Checked());
  EXPECT_EQ(clicks, 1);
  RadioButton a(f, 0, 30, 100, 20, "A"), b(f, 0, 60, 100, 20, "B");
  a.SetChecked(true);
  // Both radio buttons sit on the same form and so form one group: checking b has to uncheck a.
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
}

TEST(ListBoxes, LinesInsertedAtTheTopStandFirst) {
  Form f(300, 200);
  ListBox log(f, 1, 23, 200, 74);
  log.SetItemHeight(11);
  log.Insert(0, "first");
  log.Insert(0, "second");
  log.Add("last");
  // An index past the end appends. The list goes from "first" to "second, first", then "last"
  // joins at the end, and index 99 puts "after last" at position 3.
  log.Insert(99, "after last");
  ASSERT_EQ(log.Count(), 4);
  EXPECT_EQ(log.Item(0), "second");
  EXPECT_EQ(log.Item(1), "first");
  EXPECT_EQ(log.Item(3), "after last");
  // Reading a line that does not exist gives an empty string, not a failure.
  EXPECT_EQ(log.Item(7), "");
  auto* l = static_cast<QListWidget*>(log.Widget());
  EXPECT_EQ(l->item(0)->sizeHint().height(), 11);
  log.Clear();
  EXPECT_EQ(log.Count(), 0);
}

TEST(Edits, TextInAndOut) {
  Form f(200, 100);
  Edit name(f, 0, 0, 100, 20);
  name.SetText("Player 1");
  EXPECT_EQ(name.Text(), "Player 1");
  Memo memo(f, 0, 30, 100, 40);
  memo.Clear();
  memo.SetVisible(false);
  EXPECT_FALSE(memo.Visible());
}

TEST(Edits, ALengthLimitRefusesWhatTheGamesTextCannotHoldAsItIsTyped) {
  Form f(200, 100);
  Edit name(f, 0, 0, 150, 20);
  name.SetMaxLength(5);
  f.Show();
  // Keys are sent to the window, which passes them to the control with the focus. The edit must
  // hold the focus, in a window already shown, before any typing.
  name.SetFocus();
  QWindow* w = test::WindowOf(f);
  for (char c : std::string("ABCDEFG")) QTest::keyClick(w, c);
  EXPECT_EQ(name.Text(), "ABCDE") << "the sixth character is refused";
  // Three characters leave room for two more under the limit of 5, so the refusal that follows is
  // due to the character itself and not to the length.
  name.SetText("ABC");
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf8("\u20AC"), Qt::NoModifier);
  EXPECT_EQ(name.Text(), "ABC") << "a character beyond 8 bits is refused, not stored as another";
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf8("\u00E9"), Qt::NoModifier);
  // Text() holds one byte for each character: U+00E9 comes back as the single byte E9, not as the
  // two bytes UTF-8 would use.
  EXPECT_EQ(name.Text(), "ABC\xE9");
  // Zero lifts the limit. Four characters are there already, and three more make seven, past the
  // former five.
  name.SetMaxLength(0);
  for (char c : std::string("XYZ")) QTest::keyClick(w, c);
  EXPECT_EQ(name.Text(), "ABC\xE9XYZ") << "no limit";
}

// A grid of 3 columns and 28 rows that records each cell it is asked to draw as
// "column,row@left,top:state". Columns start at x 0, 2 and 52. Row 0 is 20 high and the others 24,
// so rows start at y 0, 20, 44, 68 and so on.
struct GridFixture : testing::Test {
  Form f{500, 300};
  DrawGrid grid{f, 32, 48, 450, 237};
  std::vector<std::string> drawn;
  void SetUp() override {
    grid.SetColCount(3);
    grid.SetDefaultRowHeight(24);
    grid.SetRowHeight(0, 20);
    grid.SetColWidth(0, 2);
    grid.SetColWidth(1, 50);
    grid.SetColWidth(2, 120);
    grid.SetRowCount(28);
    grid.SetColor(clSilver);
    grid.OnDrawCell = [&](int col, int row, const Rect& r, unsigned state) {
      drawn.push_back(std::to_string(col) + "," + std::to_string(row) + "@" + std::to_string(r.left) + "," +
                      std::to_string(r.top) + ":" + std::to_string(state));
    };
    f.Show();
    // The first paint is delivered here, so the record is already filled when a test body starts.
    QCoreApplication::processEvents();
  }
  bool Drew(const std::string& s) const { return std::find(drawn.begin(), drawn.end(), s) != drawn.end(); }
};

TEST_F(GridFixture, CellsAreDrawnByTheCallbackAtTheirPlaces) {
  EXPECT_TRUE(Drew("0,0@0,0:" + std::to_string(gdFixed)));
  EXPECT_TRUE(Drew("2,0@52,0:" + std::to_string(gdFixed)));
  // Row 1, the first below the header, is selected from the start without any call to SetRow.
  EXPECT_TRUE(Drew("1,1@2,20:" + std::to_string(gdSelected | gdFocused)));
  EXPECT_TRUE(Drew("2,2@52,44:0"));
  // Row 12 would start at 20 + 11 * 24 = 284, below the control's height of 237.
  EXPECT_FALSE(Drew("2,12@52,284:0")) << "rows below the grid are not drawn";
}

TEST_F(GridFixture, ClickSelectsARowUnlessRefused) {
  std::vector<int> asked;
  // Returning false refuses the selection. The handler notes the row before it answers, so refused
  // rows appear in the list as well.
  grid.OnSelectCell = [&](int, int row) {
    asked.push_back(row);
    return row != 4;
  };
  // The y is 20 for the header, two rows of 24 and 5 more, which makes 73. Row 3 covers 68 to 91.
  Click(grid, 100, 20 + 24 * 2 + 5);  // row 3
  EXPECT_EQ(grid.Row(), 3);
  Click(grid, 100, 20 + 24 * 3 + 5);  // row 4: refused
  EXPECT_EQ(grid.Row(), 3);
  Click(grid, 100, 5);  // the header row selects nothing
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(asked, (std::vector<int>{3, 4}));
  drawn.clear();
  grid.Refresh();
  EXPECT_TRUE(Drew("2,3@52,68:" + std::to_string(gdSelected | gdFocused)));
}

TEST_F(GridFixture, SelectingARowBelowScrollsItIntoSight) {
  grid.SetRow(27);
  EXPECT_EQ(grid.Row(), 27);
  // Below the header 217 pixels remain, enough for nine whole rows of 24, so row 27 cannot be in
  // sight while row 1 is at the top.
  EXPECT_GT(grid.TopRow(), 1);
  drawn.clear();
  grid.Refresh();
  bool lastShown = false;
  // rfind with position 0 tests for a prefix. The place of the cell after the @ is left open,
  // since it depends on how far the grid scrolled.
  for (const auto& d : drawn) lastShown |= d.rfind("1,27@", 0) == 0;
  EXPECT_TRUE(lastShown);
  EXPECT_TRUE(Drew("0,0@0,0:" + std::to_string(gdFixed))) << "the header row stays";
}

// A grid wider than its control, as the purchase screen lays it out: a fixed picture column, seven
// figure columns and twenty queue columns.
struct WideGridFixture : testing::Test {
  Form f{800, 400};
  DrawGrid grid{f, 4, 42, 794, 335};
  std::vector<std::string> drawn;
  void SetUp() override {
    grid.SetColCount(28);
    grid.SetRowCount(58);
    grid.SetDefaultRowHeight(42);
    grid.SetRowHeight(0, 20);
    const int widths[] = {88, 130, 45, 45, 45, 45, 50, 40};
    // The first eight widths add up to 488 and twenty columns of 42 add 840. The total of 1328
    // exceeds the control's 794, and 58 rows exceed its height, so both scroll bars are needed.
    for (int c = 0; c < 28; ++c) grid.SetColWidth(c, c < 8 ? widths[c] : 42);
    grid.OnDrawCell = [&](int col, int row, const Rect& r, unsigned) {
      drawn.push_back(std::to_string(col) + "," + std::to_string(row) + "@" + std::to_string(r.left) + "," +
                      std::to_string(r.top));
    };
    f.Show();
    QCoreApplication::processEvents();
  }
  bool Drew(const std::string& s) const { return std::find(drawn.begin(), drawn.end(), s) != drawn.end(); }
  // The comma belongs to the prefix: without it, column 2 would also match the records of columns
  // 20 to 27.
  bool DrewColumn(int col) const {
    for (const auto& d : drawn)
      if (d.rfind(std::to_string(col) + ",", 0) == 0) return true;
    return false;
  }
  // Finds the grid's own scroll bar by direction among its child widgets, or gives nullptr if
  // there is none; check the result before use.
  QScrollBar* Bar(Qt::Orientation o) const {
    for (QScrollBar* b : grid.Widget()->findChildren<QScrollBar*>())
      if (b->orientation() == o) return b;
    return nullptr;
  }
};

TEST_F(WideGridFixture, ColumnsPastTheRightEdgeScrollInWhileTheFixedColumnStays) {
  QScrollBar* across = Bar(Qt::Horizontal);
  ASSERT_NE(across, nullptr);
  EXPECT_TRUE(across->isVisible());
  EXPECT_EQ(across->geometry(), QRect(0, 335 - 16, 794 - 16, 16)) << "beside the vertical bar, not under it";
  // The fixed column does not count as scrollable, so the leftmost scrolling column is 1 at rest,
  // not 0.
  EXPECT_EQ(grid.LeftCol(), 1);
  EXPECT_TRUE(Drew("1,1@88,20"));
  EXPECT_FALSE(DrewColumn(27));

  // Past the end it stops where the last column still fits beside the vertical bar.
  drawn.clear();
  // No events are processed between this call and the checks on the record, so the grid has to
  // repaint within SetLeftCol itself. The same holds for moving the bar further down.
  grid.SetLeftCol(40);
  // Beside the fixed column and the vertical bar 794 - 16 - 88 = 690 pixels remain. Sixteen
  // columns take 672 and a seventeenth would not fit, so the first is 27 - 15 = 12.
  constexpr int maxLeft = 12;  // columns 12..27: 16 x 42 pixels fit beside the 88 and the bar's 16
  EXPECT_EQ(grid.LeftCol(), maxLeft);
  // The bar counts from 0 while scrolling columns count from 1, hence the difference of one.
  // Setting the bar to 2 below therefore gives column 3.
  EXPECT_EQ(across->value(), maxLeft - 1);
  EXPECT_TRUE(Drew("0,1@0,20")) << "the picture column stays at the left";
  EXPECT_TRUE(Drew(std::to_string(maxLeft) + ",1@88,20"));
  EXPECT_TRUE(Drew("27,1@" + std::to_string(88 + 42 * (27 - maxLeft)) + ",20"));
  EXPECT_FALSE(DrewColumn(1));

  // The thumb and the arrow keys move the columns too.
  drawn.clear();
  across->setValue(2);
  EXPECT_EQ(grid.LeftCol(), 3);
  EXPECT_TRUE(Drew("3,2@88,62"));
  grid.SetFocus();
  QTest::keyClick(test::WindowOf(grid), Qt::Key_Left);
  EXPECT_EQ(grid.LeftCol(), 2);
}

TEST_F(WideGridFixture, AClickInAScrolledGridSelectsTheRowAndTheBarTakesNoCells) {
  std::vector<int> asked;
  grid.OnSelectCell = [&](int, int row) {
    asked.push_back(row);
    return true;
  };
  // The request for 20 stops at 12, as in the test above. Scrolling sideways must not disturb
  // which row a click finds.
  grid.SetLeftCol(20);
  Click(grid, 300, 20 + 42 * 2 + 5);
  EXPECT_EQ(grid.Row(), 3);
  Click(grid, 300, 20 + 42 * 2 + 9);  // the current row again is asked again
  // The y of 331 lies within the bar, which takes up 319 to 334. Were the bar to let the click
  // through, a row further down would be selected.
  Click(grid, 300, 335 - 4);  // on the horizontal bar
  EXPECT_EQ(grid.Row(), 3);
  // The y of 151 falls in row 4, so a fixed column that did select would change the row from 3 and
  // add a third entry to the list.
  Click(grid, 40, 20 + 42 * 3 + 5);  // the fixed column selects nothing
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(asked, (std::vector<int>{3, 3}));
}

TEST_F(GridFixture, AGridAsWideAsItsControlHasNoHorizontalBar) {
  int horizontal = 0;
  for (QScrollBar* b : grid.Widget()->findChildren<QScrollBar*>()) {
    if (b->orientation() != Qt::Horizontal) continue;
    ++horizontal;
    EXPECT_FALSE(b->isVisible());
  }
  // The bar exists but is hidden. Counting it makes sure that the loop really met one and the
  // visibility check was not skipped.
  EXPECT_EQ(horizontal, 1);
  // The columns take 2 + 50 + 120 = 172 of 450 pixels, so there is nothing to scroll and the
  // request falls back to column 1.
  grid.SetLeftCol(2);
  EXPECT_EQ(grid.LeftCol(), 1);
}

TEST(Pages, PagesHoldControlsAndOneShows) {
  Form f(800, 500);
  PageControl pc(f, 1, 43, 761, 443);
  TabSheet& p0 = pc.AddPage("INTRO");
  TabSheet& p1 = pc.AddPage("MAP");
  Image pic(p1, 0, 0, 40, 30);
  pc.SetTabWidth(107);
  EXPECT_EQ(pc.PageCount(), 2);
  pc.SetActivePage(1);
  EXPECT_EQ(pc.ActivePage(), 1);
  // The reference AddPage gave for the first page must still be valid after a second page was
  // added, since callers keep it and put controls on it.
  EXPECT_EQ(&pc.Page(0), &p0);
  EXPECT_EQ(pic.Widget()->parentWidget(), p1.Widget());
  pc.SetEnabled(false);
  EXPECT_FALSE(static_cast<QTabWidget*>(pc.Widget())->isEnabled());
}

TEST(Pictures, ImagesShowTheirPictureAndShapesTheirRectangle) {
  Form f(200, 100);
  f.SetColor(clBlack);
  Image img(f, 0, 0, 50, 35);
  Bitmap flag(50, 35);
  flag.GetCanvas().brush.color = clRed;
  flag.GetCanvas().FillRect({0, 0, 25, 35});
  img.SetPicture(flag);
  EXPECT_EQ(img.GetCanvas().Pixel(10, 10), clRed);
  // The right half of the bitmap was not painted; white is what a new bitmap starts with.
  EXPECT_EQ(img.GetCanvas().Pixel(40, 10), clWhite);
  Image stretched(f, 60, 0, 100, 70);
  stretched.SetStretch(true);
  stretched.SetPicture(flag);
  // The 50 by 35 picture is doubled to 100 by 70, so the red ends at x 50 instead of 25. Points 45
  // and 55 lie on either side, and y 60 exists only when stretched.
  EXPECT_EQ(stretched.GetCanvas().Pixel(45, 60), clRed);
  EXPECT_EQ(stretched.GetCanvas().Pixel(55, 60), clWhite);

  Shape frame(f, 100, 80, 20, 10);
  frame.SetPen(clLime);
  frame.SetBrush({clBlue, BrushStyle::Clear});
  Shape square(f, 130, 80, 12, 12);
  square.SetPen(clLime);
  square.SetBrush({clLime, BrushStyle::Solid});
  f.Show();
  QCoreApplication::processEvents();
  const QImage shot = Shot(f);
  EXPECT_EQ(At(shot, 100, 80), clLime);
  // The last pixel inside the bounds is 100 + 20 - 1 by 80 + 10 - 1. The outline is drawn within
  // the shape's size, not one pixel beyond it.
  EXPECT_EQ(At(shot, 119, 89), clLime);
  EXPECT_EQ(At(shot, 110, 85), clBlack) << "a clear brush shows the window";
  EXPECT_EQ(At(shot, 136, 86), clLime);
}

TEST(Pictures, PanelsAndProgressBars) {
  Form f(300, 200);
  Panel panel(f, 90, 60, 207, 131);
  panel.SetColor(clSilver);
  Label inside(panel, 15, 98, "1.turn");
  EXPECT_EQ(inside.Widget()->parentWidget(), panel.Widget());
  ProgressBar bar(f, 0, 0, 281, 17);
  bar.SetRange(1, 18);
  bar.SetStep(1);
  // Setting the range moves the position to its lower end. Sixteen steps from 1 give 17, the next
  // gives 18, and one more has to stop there.
  EXPECT_EQ(bar.Position(), 1);
  for (int i = 0; i < 16; ++i) bar.StepIt();
  EXPECT_EQ(bar.Position(), 17);
  bar.StepIt();
  bar.StepIt();
  EXPECT_EQ(bar.Position(), 18);
  f.Show();
  QCoreApplication::processEvents();
  const QImage shot = Shot(f);
  EXPECT_EQ(At(shot, 90 + 100, 60 + 50), clSilver);
}

TEST(ControlCommon, HintsCursorsAndFonts) {
  Form f(100, 100);
  PaintBox map(f, 1, 1, 50, 50);
  map.SetCursor(Cursor::Cross);
  map.SetHint("HQ Window");
  EXPECT_EQ(map.Widget()->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(map.Widget()->toolTip(), "HQ Window");
  Label lb(f, 0, 0, "x");
  lb.SetFont({"Courier New", 12, true, false, false, clAqua});
  EXPECT_EQ(lb.Widget()->font().family(), "Liberation Mono");
  // Font sizes are in pixels, not points; PointsToPixels converts where a size is known in points.
  EXPECT_EQ(lb.Widget()->font().pixelSize(), 12);
  // Without smoothing, text is drawn in its pure colour, which the exact colour comparisons on
  // text rely on.
  EXPECT_TRUE(lb.Widget()->font().styleStrategy() & QFont::NoAntialias);
}

// The lookup ignores case and accepts the misspelt "CURIER NEW" too. Point sizes become pixels at
// 96 per inch, rounded to the nearest: 8 * 96 / 72 = 10.67 gives 11, and 10 points, 13.33, give
// 13.
TEST(FontNames, MapToInstalledFamilies) {
  EXPECT_EQ(InstalledFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(InstalledFamily("ARIAL"), "Liberation Sans");
  EXPECT_EQ(InstalledFamily("Courier New"), "Liberation Mono");
  EXPECT_EQ(InstalledFamily("CURIER NEW"), "Liberation Mono");
  EXPECT_EQ(InstalledFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(InstalledFamily("Small Fonts"), "Liberation Sans Narrow");
  EXPECT_EQ(InstalledFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(PointsToPixels(8), 11);
  EXPECT_EQ(PointsToPixels(10), 13);
  EXPECT_EQ(PointsToPixels(14), 19);
}

}  // namespace
}  // namespace hv
