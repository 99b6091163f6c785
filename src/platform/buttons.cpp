/*
 * Wraps Qt's push buttons, check boxes and radio buttons as game controls. The public constructors
 * make the Qt widget and hand it to the protected Button constructor, which ties its click to
 * OnClick and sets the caption. The checked state lives in the Qt widget; a speed button also
 * keeps its own down_, which overrules it.
 */
#include "buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "error_boundary.h"
#include "qt_bridge.h"

namespace hv {

namespace {
// '&' marks a mnemonic in Qt; the game's captions mean the character.
QString Escaped(const std::string& caption) { return qt::ToQString(caption).replace("&", "&&"); }
}  // namespace

Button::Button(QWidget* widget, const std::string& caption) : Control(widget, false) {
  auto* b = static_cast<QAbstractButton*>(widget);
  // The button can be reached with Tab, but a click does not take the focus from another control.
  b->setFocusPolicy(Qt::TabFocus);
  QObject::connect(b, &QAbstractButton::clicked, [this] {
    // OnClick is looked up at each click, so it may be set or changed after construction.
    if (OnClick) RunHandler(OnClick);
  });
  SetCaption(caption);
}

Button::Button(Control& parent, int left, int top, int width, int height, const std::string& caption)
    : Button(new QPushButton(parent.Widget()), caption) {
  SetBounds(left, top, width, height);
}

void Button::SetCaption(const std::string& caption) {
  // The plain text is kept for Caption(): "A & B" stays so here, while Qt is given "A && B".
  caption_ = caption;
  static_cast<QAbstractButton*>(Widget())->setText(Escaped(caption));
}

SpeedButton::SpeedButton(Control& parent, int left, int top, int width, int height, const std::string& caption)
    : Button(parent, left, top, width, height, caption) {
  Widget()->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  auto* b = static_cast<QPushButton*>(Widget());
  // A click does not change Down: put back the state the screen set.
  QObject::connect(b, &QAbstractButton::toggled, [this, b](bool) {
    // setChecked raises this signal once more, but by then both states agree and it stops.
    if (b->isChecked() != down_) b->setChecked(down_);
  });
}

void SpeedButton::SetFlat(bool flat) { static_cast<QPushButton*>(Widget())->setFlat(flat); }

void SpeedButton::SetDown(bool down) {
  // down_ must change first, because the calls below can raise toggled, whose handler would put
  // the old state back.
  down_ = down;
  auto* b = static_cast<QPushButton*>(Widget());
  b->setCheckable(down);
  b->setChecked(down);
}

CheckBox::CheckBox(Control& parent, int left, int top, int width, int height, const std::string& caption)
    : Button(new QCheckBox(parent.Widget()), caption) {
  SetBounds(left, top, width, height);
}
void CheckBox::SetChecked(bool checked) { static_cast<QCheckBox*>(Widget())->setChecked(checked); }
bool CheckBox::Checked() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }

RadioButton::RadioButton(Control& parent, int left, int top, int width, int height, const std::string& caption)
    : Button(new QRadioButton(parent.Widget()), caption) {
  SetBounds(left, top, width, height);
}
void RadioButton::SetChecked(bool checked) { static_cast<QRadioButton*>(Widget())->setChecked(checked); }
bool RadioButton::Checked() const { return static_cast<QRadioButton*>(Widget())->isChecked(); }

}  // namespace hv
