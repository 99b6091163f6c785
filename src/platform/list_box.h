#pragma once
// A list box of text lines with a fixed item height (the message log inserts at the top).
#include <string>

#include "control.h"

namespace hv {

class ListBox : public Control {
 public:
  ListBox(Control& parent, int left, int top, int width, int height);
  // Index 0 puts the line on top; an index past the end appends.
  void Insert(int index, const std::string& line);
  void Add(const std::string& line) { Insert(Count(), line); }
  void Clear();
  int Count() const;
  std::string Item(int index) const;
  void SetItemHeight(int pixels);

 private:
  int itemHeight_ = 13;
};

}  // namespace hv
