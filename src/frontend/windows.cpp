/*
 * Keeps the one live TWindows reachable through Windows() and sets the engine's host for exactly
 * as long as that object lives.
 */
#include "windows.h"

#include <stdexcept>

#include "battle_host.h"

namespace hv {

namespace {
TWindows* current = nullptr;
}

TWindows::TWindows() {
  if (current) throw std::logic_error("the windows exist already");
  current = this;
  SetHost(&host);
}

TWindows::~TWindows() {
  SetHost(nullptr);
  current = nullptr;
}

TWindows& Windows() {
  if (!current) throw std::logic_error("no windows exist");
  return *current;
}

}  // namespace hv
