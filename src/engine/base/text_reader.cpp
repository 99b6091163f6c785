/*
 * Walks a text held wholly in memory, with pos_ as the place and line_ as the line number for
 * errors. ReadInt skips blanks and line ends first, so its number may come from a later line;
 * ReadField and ReadLine start exactly where the reader stands.
 */
#include "text_reader.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "errors.h"

namespace hv {

namespace {
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
// Blanks and control characters end a token.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

TextReader TextReader::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IoError("cannot open file " + path.string());
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw IoError("cannot read file " + path.string());
  return TextReader(content.str(), path.string());
}

TextReader::TextReader(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}

std::string TextReader::Where(int line, const std::string& what) const {
  return name_ + ", line " + std::to_string(line) + ": " + what;
}

void TextReader::SkipBlanks() {
  while (pos_ < text_.size() && IsSeparator(text_[pos_])) {
    // Counting only '\n' makes a "\r\n" pair one line.
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

bool TextReader::SeekEof() {
  SkipBlanks();
  return Eof();
}

std::int32_t TextReader::ReadInt() {
  SkipBlanks();
  if (Eof()) return 0;
  std::size_t start = pos_;
  while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
  std::string token = text_.substr(start, pos_ - start);

  std::size_t i = 0;
  bool negative = false;
  // The token has at least one character, because SkipBlanks stopped at a non-separator. A lone
  // sign leaves no digits and is refused.
  if (token[i] == '+' || token[i] == '-') negative = token[i++] == '-';
  bool ok = i < token.size();
  long long value = 0;
  for (; ok && i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') {
      ok = false;
      break;
    }
    value = value * 10 + (token[i] - '0');
    // One past the maximum is let through so that -2147483648 can be read; the check after the
    // loop refuses +2147483648. Stopping here also keeps value from overflowing on a long run of
    // digits.
    if (value > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1) ok = false;
  }
  if (negative) value = -value;
  if (!ok || value > std::numeric_limits<std::int32_t>::max()) {
    throw IoError(Where("expected a number, found \"" + token + "\""));
  }
  return static_cast<std::int32_t>(value);
}

std::string TextReader::ReadField(std::size_t width) {
  std::size_t start = pos_;
  while (pos_ < text_.size() && pos_ - start < width && !IsLineEnd(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

std::string TextReader::ReadLine() {
  std::size_t start = pos_;
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  SkipLine();
  return line;
}

void TextReader::SkipLine() {
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) return;
  // Takes "\r\n", or either character alone, as a single line end.
  if (text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  ++line_;
}

}  // namespace hv
