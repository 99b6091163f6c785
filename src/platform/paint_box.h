#pragma once
// A paint box: a control with its own backing image and canvas.
#include <memory>

#include "bitmap.h"
#include "canvas.h"
#include "control.h"

namespace hv {

class PaintBox : public Control {
 public:
  PaintBox(Control& parent, int left, int top, int width, int height);
  ~PaintBox() override;
  Canvas& GetCanvas();
  // A paint box that only takes the mouse: it draws nothing, so the window and the controls
  // beneath it show (the class library's paint boxes paint only what their handlers draw).
  void SetSeeThrough(bool on);

 protected:
  void ApplyColor() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An image control: a paint box that shows a picture drawn into it at (0, 0), stretched to the
// control when asked.
class Image : public PaintBox {
 public:
  using PaintBox::PaintBox;
  void SetStretch(bool on) { stretch_ = on; }
  void SetPicture(const Bitmap& picture);

 private:
  bool stretch_ = false;
};

}  // namespace hv
