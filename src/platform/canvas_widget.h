#pragma once
// Inside the layer: a widget that shows a backing image, kept at the widget's size.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace hv::qt {

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QImage image{1, 1, QImage::Format_RGB32};
  QColor background{Qt::white};
  // Shows nothing of its own: what lies beneath shows through.
  bool see_through = false;

  void SetSeeThrough(bool on) {
    see_through = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
  }

  // Resizes the image at once (not only when shown), keeping what is drawn.
  void Fit() {
    const QSize s(std::max(width(), 1), std::max(height(), 1));
    if (image.size() == s) return;
    QImage fitted(s, QImage::Format_RGB32);
    fitted.fill(background);
    QPainter p(&fitted);
    p.drawImage(0, 0, image);
    p.end();
    image = fitted;
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (see_through) return;
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), image, e->rect());
  }
  void resizeEvent(QResizeEvent*) override { Fit(); }
};

}  // namespace hv::qt
