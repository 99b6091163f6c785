#pragma once
// One-line edits, and memos (which the screens only keep hidden and clear).
#include <string>

#include "control.h"

namespace hv {

class Edit : public Control {
 public:
  Edit(Control& parent, int left, int top, int width, int height);
  void SetText(const std::string& text);
  std::string Text() const;
  // Takes at most n characters of the game's 8-bit text as the player types or pastes; a
  // character it cannot hold is refused, never stored as something else. 0: no limit.
  void SetMaxLength(int n);
};

class Memo : public Control {
 public:
  Memo(Control& parent, int left, int top, int width, int height);
  void Clear();
};

}  // namespace hv
