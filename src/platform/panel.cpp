/*
 * Provides three simple controls: a bevelled panel, a framed shape and a progress bar. Panel and
 * Shape paint themselves pixel by pixel through private widgets, and Shape's setters store the new
 * look there before asking for a repaint. ProgressBar leaves both its state and its painting to
 * QProgressBar.
 */
#include "panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

#include "qt_bridge.h"

namespace hv {

namespace {

class PanelWidget : public QWidget {
 public:
  explicit PanelWidget(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(0, 0, width(), 1, Qt::white);
    p.fillRect(0, 0, 1, height(), Qt::white);
    // The grey edges are painted after the white ones and so own the top-right and bottom-left
    // corners.
    p.fillRect(0, height() - 1, width(), 1, QColor(128, 128, 128));
    p.fillRect(width() - 1, 0, 1, height(), QColor(128, 128, 128));
  }
};

class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent) : QWidget(parent) {}
  Color pen = clBlack;
  Brush brush;

 protected:
  // The same pixels as a canvas rectangle: frame on the outermost pixels, right and bottom excluded.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width(), h = height();
    if (w < 1 || h < 1) return;
    // With any other brush style the inside is left unpainted and only the frame is drawn.
    if (brush.style == BrushStyle::Solid) p.fillRect(0, 0, w, h, qt::ToQColor(brush.color));
    const QColor c = qt::ToQColor(pen);
    p.fillRect(0, 0, w, 1, c);
    p.fillRect(0, h - 1, w, 1, c);
    p.fillRect(0, 0, 1, h, c);
    p.fillRect(w - 1, 0, 1, h, c);
  }
};

}  // namespace

Panel::Panel(Control& parent, int left, int top, int width, int height)
    : Control(new PanelWidget(parent.Widget()), true) {
  SetBounds(left, top, width, height);
  ApplyColor();
}

Shape::Shape(Control& parent, int left, int top, int width, int height)
    : Control(new ShapeWidget(parent.Widget()), true) {
  SetBounds(left, top, width, height);
}

void Shape::SetPen(Color c) {
  static_cast<ShapeWidget*>(Widget())->pen = c;
  // Qt does not notice a change to a plain field, so the repaint must be requested.
  Widget()->update();
}

void Shape::SetBrush(const Brush& b) {
  static_cast<ShapeWidget*>(Widget())->brush = b;
  Widget()->update();
}

ProgressBar::ProgressBar(Control& parent, int left, int top, int width, int height)
    : Control(new QProgressBar(parent.Widget()), true) {
  static_cast<QProgressBar*>(Widget())->setTextVisible(false);
  SetBounds(left, top, width, height);
}

void ProgressBar::SetRange(int min, int max) {
  auto* b = static_cast<QProgressBar*>(Widget());
  b->setRange(min, max);
  // Starts the bar at its low end, giving StepIt a defined value to count from.
  b->setValue(min);
}

void ProgressBar::StepIt() {
  auto* b = static_cast<QProgressBar*>(Widget());
  // QProgressBar ignores a value beyond its maximum, so the last step is cut short: at 95 of 100,
  // a step of 10 gives 100 instead of staying at 95.
  b->setValue(std::min(b->value() + step_, b->maximum()));
}

void ProgressBar::SetPosition(int position) { static_cast<QProgressBar*>(Widget())->setValue(position); }
int ProgressBar::Position() const { return static_cast<QProgressBar*>(Widget())->value(); }

}  // namespace hv
