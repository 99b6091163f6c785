/*
 * Lists the waiting units page by page and turns clicks into picks. A successful timer tick opens
 * the list, a click selects a unit, and the following map press comes back through AfterMapPress,
 * which lists again or closes. rows_ is the engine's list as last fetched and page_ the page on
 * show; drawing and hit testing both derive positions from them and the same row constants, so
 * these must change together.
 */
#include "deployment_view.h"

#include <algorithm>
#include <string>

#include "game_state.h"
#include "map_geometry.h"
#include "scaled_font.h"
#include "screen_state.h"
#include "sprite_sheets.h"
#include "unit_classes.h"
#include "unit_thumbnail.h"

namespace hv {

namespace {

constexpr int RowPitch = 23;  // half a cell and two
constexpr int RowHeight = 21;
constexpr int RowsAboveSelection = 10;
// The line starts where the ten rows end, 10 * 23 = 230.
constexpr int SelectionTop = 230, SelectionBottom = 250;
constexpr int TextX = 47;

// Positions count from 1: row 1 is at 0 and row 10 at 207.
int RowTop(int position) { return (position - 1) * RowPitch; }

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  // A name of blanks alone becomes empty; without this test substr would throw on npos.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string CodeAndName(TUnitId id, std::size_t codeWidth) {
  const TUnitRecord& u = UnitTable[id];
  // The padding comes before the cut, so names start in the same column for codes of three or more
  // characters at width 7.
  return (ClassTable[u.Class].Code.str() + "    ").substr(0, codeWidth) + Trimmed(u.Name.str());
}

}  // namespace

DeploymentView::DeploymentView(PaintBox& list, PaintBox& card, Timer& timer) : list_(list), card_(card), timer_(timer) {
  // Both handlers capture this, so the view must stay at one address while the timer and the list
  // can call it.
  timer_.OnTimer = [this] { TMavionTimer(); };
  list_.OnMouseDown = [this](MouseButton, ShiftState, int, int y) { PBAVIONMouseDown(y); };
}

bool DeploymentView::Paged() const { return static_cast<int>(rows_.size()) > RowsAboveSelection; }

// Paging gives up one row to the page turner: ten units fill ten rows, but eleven show nine and
// the MORE UNITS row.
int DeploymentView::RowsPerPage() const { return Paged() ? RowsAboveSelection - 1 : RowsAboveSelection; }

int DeploymentView::PageCount() const {
  const int n = static_cast<int>(rows_.size());
  // Rounds up: 11 units at nine a page give (11 + 8) / 9 = 2 pages. An empty list still counts as
  // one page, which keeps page_ at 0 or above.
  return std::max(1, (n + RowsPerPage() - 1) / RowsPerPage());
}

void DeploymentView::TMavionTimer() {
  // Until the tick reports true the timer keeps running and asks again.
  if (!DeploymentTimerTick()) return;
  timer_.SetEnabled(false);
  // The tick also ends a deployment for which no allowed cell is left.
  if (DeploymentMode == 0) EndDeployment();
  else ShowDeploymentList();
}

void DeploymentView::ShowDeploymentList() {
  list_.SetVisible(true);
  card_.SetVisible(false);
  list_.BringToFront();
  rows_ = PrepareDeploymentList();
  // The list may have shrunk since the last drawing. With 19 units the third page holds one; once
  // that is placed, 18 units make two pages and page_ falls back from 2 to 1.
  page_ = std::min(page_, PageCount() - 1);
  Canvas& c = list_.GetCanvas();
  c.brush = {clGray, BrushStyle::Solid};
  // The fill stops at SelectionTop, so the selection line survives a redraw; the clear brush of
  // the rectangle below spares it too.
  c.FillRect({0, 0, c.Width(), SelectionTop});
  c.pen = {clGray, PenMode::Copy};
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(0, 0, 200, 350);
  const int first = page_ * RowsPerPage();
  const int last = std::min(static_cast<int>(rows_.size()), first + RowsPerPage());
  for (int r = first; r < last; ++r) DrawDeploymentRow(rows_[static_cast<std::size_t>(r)].Id, rows_[static_cast<std::size_t>(r)].Waiting);
  if (Paged()) DrawPageRow();
  list_.Repaint();
}

void DeploymentView::DrawDeploymentRow(TUnitId id, bool show) {
  const auto it = std::find_if(rows_.begin(), rows_.end(), [id](const TDeploymentRow& r) { return r.Id == id; });
  if (it == rows_.end()) return;
  const int index = static_cast<int>(it - rows_.begin());
  // A unit on another page is not drawn. With nine rows a page, index 10 belongs to page 1 and
  // takes position 2, at y = 23.
  if (index / RowsPerPage() != page_) return;
  const int y0 = RowTop(index % RowsPerPage() + 1);
  Canvas& c = list_.GetCanvas();
  // The rows stay inside the box.
  const int right = c.Width() - 2;
  c.pen = {show ? clSilver : clGray, PenMode::Copy};
  c.brush = {show ? clSilver : clGray, BrushStyle::Solid};
  c.Rectangle(2, y0, right, y0 + RowHeight);
  if (!show) return;
  c.font = {"Courier New", ScaledFontPixels(8), false, false, false, clYellow};
  c.TextOut(TextX, y0 + 1, CodeAndName(id, 7));
  const TUnitRecord& u = UnitTable[id];
  const int base = ClassTable[u.Class].PictureRow * 8;
  // Radars show their variant; everything else faces up.
  const int picture = IsRadarStationClass(u.Class) ? base + GetPictureVariant(u.Class) : base + 6;
  c.StretchDraw({2, y0, 23, y0 + RowHeight}, ComposedUnitPicture(Pictures.UnitImages, picture, clBlue));
}

void DeploymentView::DrawPageRow() {
  Canvas& c = list_.GetCanvas();
  const int y0 = RowTop(RowsAboveSelection);
  c.pen = {clSilver, PenMode::Copy};
  c.brush = {clSilver, BrushStyle::Solid};
  c.Rectangle(2, y0, c.Width() - 2, y0 + RowHeight);
  c.font = {"Courier New", ScaledFontPixels(8), true, false, false, clNavy};
  c.TextOut(TextX, y0 + 1, "MORE UNITS " + std::to_string(page_ + 1) + "/" + std::to_string(PageCount()));
}

void DeploymentView::AfterMapPress(MapPress press) {
  // Any other result leaves the list as it stands.
  if (press == MapPress::Placed) ShowDeploymentList();
  else if (press == MapPress::DeploymentEnded) EndDeployment();
}

void DeploymentView::PBAVIONMouseDown(int y) {
  if (DeploymentMode == 0 || y < 0 || y >= SelectionTop) return;
  // Inverts RowTop: y = 50 falls in position 3. The two pixels between rows count to the row
  // above.
  const int position = y / RowPitch + 1;
  if (Paged() && position == RowsAboveSelection) {
    // The last page turns back to the first.
    page_ = (page_ + 1) % PageCount();
    ShowDeploymentList();
    return;
  }
  if (position > RowsPerPage()) return;
  // The engine counts rows from 1 over the whole list, so position 3 on the second page of nine is
  // row 12. An answer of 0 leaves the selection line unchanged.
  const TUnitId id = PickDeploymentRow(page_ * RowsPerPage() + position);
  if (id == 0) return;
  Canvas& c = list_.GetCanvas();
  c.pen = {clGray, PenMode::Copy};
  c.brush = {clGray, BrushStyle::Solid};
  c.Rectangle(1, SelectionTop, c.Width() - 1, SelectionBottom);
  c.font = {"Courier New", ScaledFontPixels(8), false, false, false, clYellow};
  c.TextOut(2, SelectionTop, ("SELECTED: " + CodeAndName(id, 17 - 10)).substr(0, 32));
  list_.Repaint();
}

void DeploymentView::EndDeployment() {
  list_.SetVisible(false);
  card_.SetVisible(true);
  // Forgetting rows and page makes the next deployment open on its first page.
  rows_.clear();
  page_ = 0;
}

}  // namespace hv
