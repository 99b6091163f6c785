/*
 * Numbers and saves each screen as it arrives and keeps it in memory, so that the sheet can later
 * be painted in order of arrival.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QPainter>

#include <cstdio>

namespace hv::e2e {

ContactSheet::ContactSheet(std::filesystem::path folder) : folder_(std::move(folder)) {
  // Everything already in the folder is deleted, so it must hold nothing but this walk's output.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

void ContactSheet::Add(const std::string& name, const QImage& screen) {
  char number[8];
  // Counted before the screen is appended, so the first is 01; from 100 on the number grows to
  // three digits.
  std::snprintf(number, sizeof number, "%02zu", screens_.size() + 1);
  screen.save(QString::fromStdString((folder_ / (std::string(number) + "-" + name + ".png")).string()));
  screens_.emplace_back(std::string(number) + " " + name, screen);
}

std::filesystem::path ContactSheet::Write() const {
  constexpr int columns = 4, cellWidth = 400, cellHeight = 300, caption = 20;
  // Rounds up: 5 screens give (5 + 3) / 4 = 2 rows. With no screens, the max below still leaves
  // one blank row.
  const int rows = (static_cast<int>(screens_.size()) + columns - 1) / columns;
  QImage sheet(columns * cellWidth, std::max(1, rows) * (cellHeight + caption), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setFont(QFont("Liberation Sans", 11));
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    const int x = static_cast<int>(i % columns) * cellWidth;
    const int y = static_cast<int>(i / columns) * (cellHeight + caption);
    // Stretched to the cell whatever its proportions; the 4 pixels held back leave a white gap
    // between neighbours.
    painter.drawImage(QRect(x, y + caption, cellWidth - 4, cellHeight - 4), screens_[i].second);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x, y, cellWidth, caption), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(screens_[i].first));
  }
  painter.end();
  const std::filesystem::path path = folder_ / "contact-sheet.png";
  sheet.save(QString::fromStdString(path.string()));
  return path;
}

}  // namespace hv::e2e
