/*
 * Moves whole binary files between disk and memory. A write fills a neighbouring ".part" file
 * first and then renames it over the target, and failures are raised as IoError with the caller's
 * wording for the file.
 */
#include "file_io.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "errors.h"

namespace hv {

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path, const std::string& what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IoError("cannot open " + what + " " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw IoError("cannot read " + what + " " + path.string());
  return bytes;
}

void WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                        const std::string& what) {
  std::filesystem::path temp = path;
  temp += ".part";
  // Takes cleanup errors, so a failed removal cannot throw in place of the IoError that follows.
  std::error_code ignored;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw IoError("cannot write " + what + " " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that appears only then is seen by the next check,
    // before the target is touched.
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ignored);
      throw IoError("cannot write " + what + " " + path.string());
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ignored);
    throw IoError("cannot replace " + what + " " + path.string() + ": " + ec.message());
  }
}

}  // namespace hv
