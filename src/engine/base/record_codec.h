/*
 * Converts numbers and short strings to and from little-endian bytes, independent of the host's
 * own byte order for integers. The Put and Get functions work at a given offset and check the
 * field's full width before touching the bytes; signed and float values travel as unsigned ones of
 * the same width. ByteWriter and ByteReader build on them to handle fields in sequence, so a
 * reader must ask for the fields in the order and widths in which they were written.
 */
#pragma once
// Little-endian fields of typed record files, written and read one by one at their offsets
// (never a dump of an in-memory struct).
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "errors.h"
#include "short_string.h"

namespace hv {

namespace codec_detail {
inline void Check(std::size_t size, std::size_t offset, std::size_t width) {
  // A field may end exactly at the record's end: with 4 bytes, a 32-bit field at offset 0 passes
  // and one at offset 1 throws.
  if (offset + width > size) {
    throw IoError("record field at offset " + std::to_string(offset) + " lies beyond the record's " +
                  std::to_string(size) + " bytes");
  }
}
}  // namespace codec_detail

// Positional access inside one record image.
inline void PutU8(std::span<std::uint8_t> rec, std::size_t off, std::uint8_t v) {
  codec_detail::Check(rec.size(), off, 1);
  rec[off] = v;
}
inline void PutU16(std::span<std::uint8_t> rec, std::size_t off, std::uint16_t v) {
  codec_detail::Check(rec.size(), off, 2);
  rec[off] = static_cast<std::uint8_t>(v);
  rec[off + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::span<std::uint8_t> rec, std::size_t off, std::uint32_t v) {
  codec_detail::Check(rec.size(), off, 4);
  // The lowest byte goes first: 0x12345678 is stored as 78 56 34 12.
  for (int i = 0; i < 4; ++i) rec[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutF32(std::span<std::uint8_t> rec, std::size_t off, float v) {
  std::uint32_t bits;
  // Copies the bit pattern unchanged; a cast to an integer would convert the value instead.
  std::memcpy(&bits, &v, 4);
  PutU32(rec, off, bits);
}
// A short string of capacity N: length byte, then N characters (zero-filled past the text).
template <std::size_t N>
void PutStr(std::span<std::uint8_t> rec, std::size_t off, const ShortString<N>& s) {
  // The field takes N + 1 bytes however short the text is, which keeps the offsets of later fields
  // fixed.
  codec_detail::Check(rec.size(), off, N + 1);
  rec[off] = static_cast<std::uint8_t>(s.size());
  for (std::size_t i = 0; i < N; ++i) rec[off + 1 + i] = static_cast<std::uint8_t>(s[i]);
}

inline std::uint8_t GetU8(std::span<const std::uint8_t> rec, std::size_t off) {
  codec_detail::Check(rec.size(), off, 1);
  return rec[off];
}
inline std::uint16_t GetU16(std::span<const std::uint8_t> rec, std::size_t off) {
  codec_detail::Check(rec.size(), off, 2);
  return static_cast<std::uint16_t>(rec[off] | (rec[off + 1] << 8));
}
inline std::uint32_t GetU32(std::span<const std::uint8_t> rec, std::size_t off) {
  codec_detail::Check(rec.size(), off, 4);
  std::uint32_t v = 0;
  // Each byte is widened to unsigned before the shift, since a byte of 0x80 or more moved up by 24
  // would not fit a signed int.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(rec[off + i]) << (8 * i);
  return v;
}
inline float GetF32(std::span<const std::uint8_t> rec, std::size_t off) {
  std::uint32_t bits = GetU32(rec, off);
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}
// Reads a short string of capacity N; a stored length above N is cut to N.
template <std::size_t N>
ShortString<N> GetStr(std::span<const std::uint8_t> rec, std::size_t off) {
  codec_detail::Check(rec.size(), off, N + 1);
  // With N = 8, a length byte of 200 is cut to 8, so the text stays inside the N + 1 bytes checked
  // above.
  std::size_t len = rec[off] < N ? rec[off] : N;
  std::string text(reinterpret_cast<const char*>(rec.data() + off + 1), len);
  return ShortString<N>(text);
}

// Sequential writer appending fields to a byte vector.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // Growing comes first: the span and the offset are then taken from the enlarged vector, so the
  // value lands in the bytes just added.
  void U8(std::uint8_t v) { Grow(1); PutU8(out_, out_.size() - 1, v); }
  void U16(std::uint16_t v) { Grow(2); PutU16(out_, out_.size() - 2, v); }
  void U32(std::uint32_t v) { Grow(4); PutU32(out_, out_.size() - 4, v); }
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v) { Grow(4); PutF32(out_, out_.size() - 4, v); }
  template <std::size_t N>
  void Str(const ShortString<N>& s) { Grow(N + 1); PutStr(out_, out_.size() - (N + 1), s); }
  void Zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
  std::size_t Size() const { return out_.size(); }

 private:
  void Grow(std::size_t n) { out_.resize(out_.size() + n); }
  // The caller's vector, which must outlive the writer; new fields go after whatever it already
  // holds.
  std::vector<std::uint8_t>& out_;
};

// Sequential reader; reading past the end is an IoError.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}
  // The value is read before Take runs, so it comes from the old position, and a read that throws
  // leaves the position unmoved.
  std::uint8_t U8() { return Take(1, GetU8(data_, pos_)); }
  std::uint16_t U16() { return Take(2, GetU16(data_, pos_)); }
  std::uint32_t U32() { return Take(4, GetU32(data_, pos_)); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  float F32() { return Take(4, GetF32(data_, pos_)); }
  template <std::size_t N>
  ShortString<N> Str() { return Take(N + 1, GetStr<N>(data_, pos_)); }
  void Skip(std::size_t n) {
    codec_detail::Check(data_.size(), pos_, n);
    pos_ += n;
  }
  std::size_t Position() const { return pos_; }
  // Cannot wrap below zero, because the position moves only after a check that the bytes exist.
  std::size_t Remaining() const { return data_.size() - pos_; }

 private:
  template <typename V>
  V Take(std::size_t n, V v) {
    pos_ += n;
    return v;
  }
  // A view only: the bytes must stay in place while the reader is used.
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

}  // namespace hv
