#pragma once
// The message log LBinfo: every writer puts its line on top.
#include <string>

#include "list_box.h"

namespace hv {

class MessageLog {
 public:
  explicit MessageLog(Control& panel);
  void AddLogLine(const std::string& text) { LBinfo.Insert(0, text); }
  // Shows the lines at once: during a shot no message is handled.
  void RepaintMessageLog() { LBinfo.Repaint(); }
  void Clear() { LBinfo.Clear(); }

  ListBox LBinfo;
};

}  // namespace hv
