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
};

class Memo : public Control {
 public:
  Memo(Control& parent, int left, int top, int width, int height);
  void Clear();
};

}  // namespace hv
