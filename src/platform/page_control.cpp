/*
 * Couples a QTabWidget with a list of TabSheet wrappers. AddPage extends both together, so a
 * page's index is the same in each, while the active page is kept by Qt alone.
 */
#include "page_control.h"

#include <QTabBar>
#include <QTabWidget>

#include "qt_bridge.h"

namespace hv {

TabSheet::TabSheet(QWidget* widget) : Control(widget, true) {}

PageControl::PageControl(Control& parent, int left, int top, int width, int height)
    : Control(new QTabWidget(parent.Widget()), true) {
  SetBounds(left, top, width, height);
}

// The sheets go before the base Control part, whose tab widget holds their page widgets.
PageControl::~PageControl() { pages_.clear(); }

TabSheet& PageControl::AddPage(const std::string& caption) {
  auto* tabs = static_cast<QTabWidget*>(Widget());
  auto* page = new QWidget;
  tabs->addTab(page, qt::ToQString(caption));
  // Held by pointer, so references returned earlier survive growth of the vector.
  pages_.push_back(std::make_unique<TabSheet>(page));
  return *pages_.back();
}

void PageControl::SetActivePage(int index) { static_cast<QTabWidget*>(Widget())->setCurrentIndex(index); }
int PageControl::ActivePage() const { return static_cast<QTabWidget*>(Widget())->currentIndex(); }

void PageControl::SetTabWidth(int pixels) {
  static_cast<QTabWidget*>(Widget())->tabBar()->setStyleSheet(QString("QTabBar::tab { width: %1px; }").arg(pixels));
}

void PageControl::SetTabsEnabled(bool enabled) { static_cast<QTabWidget*>(Widget())->tabBar()->setEnabled(enabled); }

}  // namespace hv
