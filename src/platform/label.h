#pragma once
// A text label: aligned, transparent (the parent shows through) unless made opaque on its
// colour, sized to its text unless auto size is off. A right-aligned label keeps its right edge.
#include <string>

#include "control.h"

namespace hv {

enum class Alignment { Left, Center, Right };

class Label : public Control {
 public:
  Label(Control& parent, int left, int top, const std::string& caption = "");
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetAlignment(Alignment a);
  void SetAutoSize(bool on);
  void SetTransparent(bool on);

 protected:
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  void Fit();
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool autoSize_ = true;
  bool transparent_ = true;
};

}  // namespace hv
