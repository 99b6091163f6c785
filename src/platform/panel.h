#pragma once
// Panels (a coloured container with the class library's raised one-pixel bevel), rectangle
// shapes and progress bars.
#include "canvas.h"
#include "control.h"

namespace hv {

class Panel : public Control {
 public:
  Panel(Control& parent, int left, int top, int width, int height);
};

// A rectangle outlined in its pen and filled with its brush; with a clear brush only the frame.
class Shape : public Control {
 public:
  Shape(Control& parent, int left, int top, int width, int height);
  void SetPen(Color c);
  void SetBrush(const Brush& b);
};

class ProgressBar : public Control {
 public:
  ProgressBar(Control& parent, int left, int top, int width, int height);
  void SetRange(int min, int max);
  void SetStep(int step) { step_ = step; }
  void StepIt();
  void SetPosition(int position);
  int Position() const;

 private:
  int step_ = 10;
};

}  // namespace hv
