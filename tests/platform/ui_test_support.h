#pragma once
// Input for the window tests: clicks and keys through the window (QWindow) path, so that a
// disabled window really refuses them, as the player's input would be refused.
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "control.h"

namespace hv::test {

inline QWindow* WindowOf(const Control& c) { return c.Widget()->window()->windowHandle(); }

inline QPoint InWindow(const Control& c, int x, int y) { return c.Widget()->mapTo(c.Widget()->window(), QPoint(x, y)); }

inline void Click(const Control& c, int x = 2, int y = 2, Qt::MouseButton b = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = {}) {
  QTest::mouseClick(WindowOf(c), b, mods, InWindow(c, x, y));
}

}  // namespace hv::test
