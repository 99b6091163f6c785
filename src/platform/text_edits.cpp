/*
 * Wraps Qt's line edit and plain text edit as controls, with text crossing over as Latin-1. The
 * length limit is a validator on the line edit, which turns down a change that would make the text
 * too long or bring in a character above 0xFF.
 */
#include "text_edits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "qt_bridge.h"

namespace hv {

namespace {

// Single-byte text of at most a given length: what a fixed-capacity string of the files holds.
class EightBitText : public QValidator {
 public:
  EightBitText(int length, QObject* parent) : QValidator(parent), length_(length) {}
  State validate(QString& input, int& /*pos*/) const override {
    if (input.size() > length_) return Invalid;
    for (QChar c : input)
      if (c.unicode() > 0xFF) return Invalid;
    // Shorter text, even empty, is complete as it stands; there is no intermediate state.
    return Acceptable;
  }

 private:
  int length_;
};

}  // namespace

Edit::Edit(Control& parent, int left, int top, int width, int height)
    : Control(new QLineEdit(parent.Widget()), true) {
  static_cast<QLineEdit*>(Widget())->setFrame(true);
  SetBounds(left, top, width, height);
}

void Edit::SetText(const std::string& text) { static_cast<QLineEdit*>(Widget())->setText(qt::ToQString(text)); }
std::string Edit::Text() const { return qt::FromQString(static_cast<QLineEdit*>(Widget())->text()); }

void Edit::SetMaxLength(int n) {
  auto* edit = static_cast<QLineEdit*>(Widget());
  // The line edit does not delete a validator it is given to replace, so repeated calls would pile
  // them up as its children.
  delete edit->validator();
  edit->setValidator(n > 0 ? new EightBitText(n, edit) : nullptr);
}

Memo::Memo(Control& parent, int left, int top, int width, int height)
    : Control(new QPlainTextEdit(parent.Widget()), true) {
  SetBounds(left, top, width, height);
}

void Memo::Clear() { static_cast<QPlainTextEdit*>(Widget())->clear(); }

}  // namespace hv
