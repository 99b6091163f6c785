#pragma once
// The picture loaders' check: a picture is refused with an IoError and the bitmap kept, or it
// loads at a size within the bound.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "bitmap.h"
#include "errors.h"
#include "fuzz_world.h"

namespace hv::fuzz {

template <typename Load>
void LoadPicture(const char* name, const std::uint8_t* data, std::size_t size, Load load) {
  const std::filesystem::path path = WriteInput(name, data, size);
  Bitmap b(3, 2);
  try {
    load(path, b);
  } catch (const IoError&) {
    if (b.Width() != 3 || b.Height() != 2) Finding("a refused picture changed the bitmap");
    return;
  }
  if (b.Width() > LargestPictureSide || b.Height() > LargestPictureSide) Finding("a picture beyond the bound");
}

}  // namespace hv::fuzz
