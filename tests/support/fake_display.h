#pragma once
// A display for tests, with a scripted list of modes.
#include <string>
#include <utility>
#include <vector>

#include "display_backend.h"

namespace hv::test {

// A display with a scripted list of modes. It keeps what it showed before its first change, as
// a real one must, and logs every call that changes something.
class FakeDisplay : public DisplayBackend {
 public:
  FakeDisplay(std::vector<DisplayMode> modes, std::size_t current, double ppi = 96)
      : modes_(std::move(modes)), current_(modes_[current]), ppi_(ppi) {}

  DisplayMode CurrentMode() override { return current_; }
  double PixelsPerInch() override { return ppi_; }
  std::vector<DisplayMode> Modes() override { return modes_; }
  bool ChangeMode(std::size_t i) override {
    log.push_back("ChangeMode " + std::to_string(i));
    if (refuse || i >= modes_.size()) return false;
    if (!changed_) earlier_ = current_;
    changed_ = true;
    current_ = modes_[i];
    return true;
  }
  void RestoreEarlierMode() override {
    log.push_back("RestoreEarlierMode");
    if (changed_) current_ = earlier_;
    changed_ = false;
  }

  std::vector<std::string> log;
  bool refuse = false;

 private:
  std::vector<DisplayMode> modes_;
  DisplayMode current_;
  DisplayMode earlier_;
  bool changed_ = false;
  double ppi_;
};

}  // namespace hv::test
