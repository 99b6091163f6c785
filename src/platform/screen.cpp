/*
 * Keeps one process-wide origin, which Form::Place reads as it places a window, so a later change
 * moves no window already placed.
 */
#include "screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace hv {

namespace {
int originX = 0;
int originY = 0;
}  // namespace

DesktopInfo QueryDesktop() {
  DesktopInfo d;
  // With no primary screen the defaults stand: size 0 x 0, 96 pixels per inch.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    d.width = s->geometry().width();
    d.height = s->geometry().height();
    d.bitsPerPixel = s->depth();
    d.pixelsPerInch = s->logicalDotsPerInch();
  }
  return d;
}

void SetScreenOrigin(int x, int y) {
  originX = x;
  originY = y;
}
int ScreenOriginX() { return originX; }
int ScreenOriginY() { return originY; }

}  // namespace hv
