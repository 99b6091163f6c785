#pragma once
// A data file read at its first use and kept. A file that cannot be read is reported (its error
// thrown) at that first use only and counts as empty afterwards, so a window that draws from it at
// every paint shows one error box, not one a paint. Another path (another game folder) is read anew.
#include <filesystem>
#include <utility>

namespace hv {

template <typename T>
class ReadOnce {
 public:
  template <typename Reader>
  const T& Get(const std::filesystem::path& path, Reader&& read) {
    if (!read_ || path != path_) {
      path_ = path;
      read_ = true;
      value_ = T{};
      value_ = std::forward<Reader>(read)(path);
    }
    return value_;
  }

 private:
  std::filesystem::path path_;
  bool read_ = false;
  T value_{};
};

}  // namespace hv
