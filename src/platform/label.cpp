/*
 * Wraps a QLabel whose size follows its text. Changes of caption, font or auto size all end in
 * Fit, which measures the text and sets the geometry again; alignment and colour changes leave the
 * size alone.
 */
#include "label.h"

#include <QFontMetrics>
#include <QLabel>

#include "qt_bridge.h"

namespace hv {

namespace {
QLabel* NewLabel(Control& parent) {
  auto* l = new QLabel(parent.Widget());
  l->setTextFormat(Qt::PlainText);
  l->setMargin(0);
  l->setIndent(0);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}
}  // namespace

Label::Label(Control& parent, int left, int top, const std::string& caption) : Control(NewLabel(parent), true) {
  SetBounds(left, top, 0, 0);
  SetCaption(caption);
  ApplyFont();
}

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QLabel*>(Widget())->setText(qt::ToQString(caption));
  Fit();
}

void Label::SetAlignment(Alignment a) {
  alignment_ = a;
  const Qt::Alignment h = a == Alignment::Center ? Qt::AlignHCenter : a == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft;
  // Nothing moves here; the new alignment affects the position only at the next Fit.
  static_cast<QLabel*>(Widget())->setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  Fit();
}

void Label::SetTransparent(bool on) {
  transparent_ = on;
  ApplyColor();
}

void Label::ApplyFont() {
  Control::ApplyFont();
  Fit();
}

void Label::ApplyColor() {
  Control::ApplyColor();
  // Comes after the base step so that the transparency flag has the last word on filling.
  Widget()->setAutoFillBackground(!transparent_);
}

void Label::Fit() {
  if (!autoSize_) return;
  const QFontMetrics m(Widget()->font());
  const int w = m.horizontalAdvance(qt::ToQString(caption_));
  const int h = m.height();
  const int right = Left() + Width();
  // The old right edge is held: left 100, width 50 and a text of 70 give 150 - 70 = 80. At width 0
  // there is no edge to keep yet.
  const int left = alignment_ == Alignment::Right && Width() > 0 ? right - w : Left();
  Widget()->setGeometry(left, Top(), w, h);
}

}  // namespace hv
