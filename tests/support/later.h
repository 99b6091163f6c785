#pragma once
// Work for a window test to do once the modal loop about to start comes round.
#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <utility>

namespace hv::test {

inline void Later(std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); }

}  // namespace hv::test
