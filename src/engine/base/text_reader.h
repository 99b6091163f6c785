#pragma once
// The run-time text reader that every text data file goes through: integers skip blanks and
// line ends and read as 0 at the end of the file; a token that is not a decimal integer is an
// IoError naming the file and line; fixed-width fields stop at the end of the line.
#include <cstdint>
#include <filesystem>
#include <string>

namespace hv {

class TextReader {
 public:
  // Opens and reads the whole file; IoError when it cannot be read.
  static TextReader FromFile(const std::filesystem::path& path);
  TextReader(std::string text, std::string name);

  std::int32_t ReadInt();
  // An integer stored into a byte keeps its low 8 bits.
  std::uint8_t ReadByte() { return static_cast<std::uint8_t>(ReadInt()); }
  // Up to width characters, or to the end of the line (the line end itself is not taken).
  std::string ReadField(std::size_t width);
  // The rest of the line; the reader moves to the start of the next line.
  std::string ReadLine();
  // Skips the rest of the line.
  void SkipLine();
  bool Eof() const { return pos_ >= text_.size(); }
  // Skips blanks and line ends, then tells whether the file has ended.
  bool SeekEof();

  int Line() const { return line_; }
  const std::string& Name() const { return name_; }
  // "<file>, line <n>: <what>", the form every reading error takes.
  std::string Where(const std::string& what) const { return Where(line_, what); }
  // The same for a line read earlier.
  std::string Where(int line, const std::string& what) const;

 private:
  void SkipBlanks();
  std::string text_;
  std::string name_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace hv
