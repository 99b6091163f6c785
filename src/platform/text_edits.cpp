#include "text_edits.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt_bridge.h"

namespace hv {

Edit::Edit(Control& parent, int left, int top, int width, int height)
    : Control(new QLineEdit(parent.Widget()), true) {
  static_cast<QLineEdit*>(Widget())->setFrame(true);
  SetBounds(left, top, width, height);
}

void Edit::SetText(const std::string& text) { static_cast<QLineEdit*>(Widget())->setText(qt::ToQString(text)); }
std::string Edit::Text() const { return qt::FromQString(static_cast<QLineEdit*>(Widget())->text()); }

Memo::Memo(Control& parent, int left, int top, int width, int height)
    : Control(new QPlainTextEdit(parent.Widget()), true) {
  SetBounds(left, top, width, height);
}

void Memo::Clear() { static_cast<QPlainTextEdit*>(Widget())->clear(); }

}  // namespace hv
