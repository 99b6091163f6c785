/*
 * Runs OnTimer from a Qt timer through RunHandler. The handler is looked up at each timeout, so it
 * may be set or replaced after construction.
 */
#include "timer.h"

#include <QTimer>

#include "error_boundary.h"

namespace hv {

struct Timer::Impl {
  QTimer timer;
  bool enabled = false;
};

Timer::Timer(int intervalMs, bool enabled) : impl_(std::make_unique<Impl>()) {
  impl_->timer.setInterval(intervalMs);
  impl_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
    if (OnTimer) RunHandler(OnTimer);
  });
  SetEnabled(enabled);
}

Timer::~Timer() = default;

void Timer::SetInterval(int ms) { impl_->timer.setInterval(ms); }  // restarts a running timer
int Timer::Interval() const { return impl_->timer.interval(); }

void Timer::SetEnabled(bool enabled) {
  impl_->enabled = enabled;
  // Starting a running QTimer begins its interval anew, so enabling twice must not delay the next
  // tick.
  if (enabled && !impl_->timer.isActive()) impl_->timer.start();
  if (!enabled) impl_->timer.stop();
}

bool Timer::Enabled() const { return impl_->enabled; }

}  // namespace hv
