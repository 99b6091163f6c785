#pragma once
// Every screen of a walk, kept as a picture of its own and put together on one contact sheet
// for a person to look at.
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace hv::e2e {

class ContactSheet {
 public:
  explicit ContactSheet(std::filesystem::path folder);

  // Writes the screen as NN-name.png at once (a walk that fails later keeps it).
  void Add(const std::string& name, const QImage& screen);
  // Writes contact-sheet.png: the screens at half size, four a row, each with its name; returns its path.
  std::filesystem::path Write() const;

 private:
  std::filesystem::path folder_;
  std::vector<std::pair<std::string, QImage>> screens_;
};

}  // namespace hv::e2e
