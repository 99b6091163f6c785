/*
 * Joins a canvas to the image inside a CanvasWidget, so drawing goes straight into the control's
 * own backing store. Callers reach it through GetCanvas, which calls Fit on the widget first.
 */
#include "paint_box.h"

#include "canvas_widget.h"
#include "qt_bridge.h"

namespace hv {

struct PaintBox::Impl {
  qt::CanvasWidget* widget;
  // Points into the widget's image, so it is usable only while the widget lives.
  Canvas canvas;
  explicit Impl(qt::CanvasWidget* w) : widget(w), canvas(&w->image, w) {}
};

PaintBox::PaintBox(Control& parent, int left, int top, int width, int height)
    : Control(new qt::CanvasWidget(parent.Widget()), true) {
  auto* w = static_cast<qt::CanvasWidget*>(Widget());
  impl_ = std::make_unique<Impl>(w);
  SetBounds(left, top, width, height);
  w->Fit();
}

PaintBox::~PaintBox() = default;

Canvas& PaintBox::GetCanvas() {
  impl_->widget->Fit();
  return impl_->canvas;
}

void PaintBox::SetSeeThrough(bool on) { impl_->widget->SetSeeThrough(on); }

// The colour of new pixels; what is drawn stays.
void PaintBox::ApplyColor() { impl_->widget->background = qt::ToQColor(GetColor()); }

// Stretching is decided here; a later SetStretch leaves the drawn picture alone.
void Image::SetPicture(const Bitmap& picture) {
  Canvas& c = GetCanvas();
  if (stretch_)
    c.StretchDraw({0, 0, c.Width(), c.Height()}, picture);
  else
    c.Draw(0, 0, picture);
}

}  // namespace hv
