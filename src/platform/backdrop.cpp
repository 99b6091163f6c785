#include "backdrop.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

#include "screen.h"
#include "window.h"

namespace hv {

namespace {

class BackdropWidget : public QWidget {
 public:
  BackdropWidget()
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setWindowTitle("Halvernost");
  }

 protected:
  // A click beside the game's screen leaves the game's window in front.
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (Form* f = ActiveForm()) f->Widget()->raise();
  }
};

// Made once and kept for the whole run: freed at exit it would outlive the window system.
BackdropWidget* backdrop = nullptr;

}  // namespace

void PlaceLogicalScreen(int desktopWidth, int desktopHeight) {
  const int x = std::max(0, (desktopWidth - LogicalScreenWidth) / 2);
  const int y = std::max(0, (desktopHeight - LogicalScreenHeight) / 2);
  SetScreenOrigin(x, y);
  if (desktopWidth <= LogicalScreenWidth && desktopHeight <= LogicalScreenHeight) {
    if (backdrop) backdrop->hide();
    return;
  }
  if (!backdrop) backdrop = new BackdropWidget;
  backdrop->setGeometry(0, 0, desktopWidth, desktopHeight);
  backdrop->show();
  backdrop->lower();
}

bool BackdropVisible() { return backdrop && backdrop->isVisible(); }

}  // namespace hv
