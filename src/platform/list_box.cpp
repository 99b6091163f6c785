/*
 * Puts text lines into a QListWidget, each carrying its own size hint. Insert stamps the current
 * item height on a new line, and SetItemHeight restamps the existing ones.
 */
#include "list_box.h"

#include <QListWidget>

#include "qt_bridge.h"

namespace hv {

namespace {
QListWidget* List(QWidget* w) { return static_cast<QListWidget*>(w); }
}  // namespace

ListBox::ListBox(Control& parent, int left, int top, int width, int height)
    : Control(new QListWidget(parent.Widget()), true) {
  QListWidget* l = List(Widget());
  l->setUniformItemSizes(true);
  l->setSpacing(0);
  l->setFrameShape(QFrame::Box);
  l->setLineWidth(1);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A Qt scroll area receives its mouse events on the viewport, not on the outer widget.
  ListenTo(l->viewport());
  SetBounds(left, top, width, height);
}

void ListBox::Insert(int index, const std::string& line) {
  QListWidget* l = List(Widget());
  auto* item = new QListWidgetItem(qt::ToQString(line));
  item->setSizeHint(QSize(std::max(Width(), 1), itemHeight_));  // a size with a negative width would be dropped
  // Clamping puts a negative index on top; index 5 in a list of three lines becomes 3, the end.
  l->insertItem(std::clamp(index, 0, l->count()), item);
}

void ListBox::Clear() { List(Widget())->clear(); }
int ListBox::Count() const { return List(Widget())->count(); }

std::string ListBox::Item(int index) const {
  // Qt returns null for an index outside the list, which becomes an empty string.
  const QListWidgetItem* item = List(Widget())->item(index);
  return item ? qt::FromQString(item->text()) : "";
}

void ListBox::SetItemHeight(int pixels) {
  itemHeight_ = pixels;
  QListWidget* l = List(Widget());
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSizeHint(QSize(std::max(Width(), 1), pixels));
}

}  // namespace hv
