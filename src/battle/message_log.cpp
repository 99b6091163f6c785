/*
 * Sets up the log's list box: its place, colours and row height.
 */
#include "message_log.h"

namespace hv {

MessageLog::MessageLog(Control& panel) : LBinfo(panel, 1, 23, 200, 74) {
  LBinfo.SetColor(clGray);
  LBinfo.SetFont({"Small Fonts", 9, true, false, false, clYellow});
  LBinfo.SetItemHeight(11);
}

}  // namespace hv
