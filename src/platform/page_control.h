#pragma once
// A page control: tabbed pages, each a container for controls, one of them showing.
#include <memory>
#include <string>
#include <vector>

#include "control.h"

namespace hv {

class TabSheet : public Control {
 public:
  explicit TabSheet(QWidget* widget);
};

class PageControl : public Control {
 public:
  PageControl(Control& parent, int left, int top, int width, int height);
  ~PageControl() override;
  TabSheet& AddPage(const std::string& caption);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet& Page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }
  void SetActivePage(int index);
  int ActivePage() const;
  void SetTabWidth(int pixels);
  // Tabs that show but take no click; the pages and their controls stay as they are.
  void SetTabsEnabled(bool enabled);

 private:
  std::vector<std::unique_ptr<TabSheet>> pages_;
};

}  // namespace hv
