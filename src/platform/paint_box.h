#pragma once
// A paint box: a control with its own backing image and canvas.
#include <memory>

#include "canvas.h"
#include "control.h"

namespace hv {

class PaintBox : public Control {
 public:
  PaintBox(Control& parent, int left, int top, int width, int height);
  ~PaintBox() override;
  Canvas& GetCanvas();

 protected:
  void ApplyColor() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hv
