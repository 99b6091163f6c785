// Picture files and image lists: BMP loading, JPEG decoding, masked and opaque lists.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "bitmap.h"
#include "errors.h"
#include "image_list.h"
#include "jpeg.h"
#include "scratch_folder.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Builds picture files in a scratch folder, some whole and some damaged byte by byte, and loads
// them into a Bitmap to check pixels or the refusal. JPEGs are written with libjpeg and BMPs with
// QImage, so the loaders are tested against independent writers. The refusal tests start from a 3
// x 3 bitmap, whose size shows afterwards whether a failed load touched it. The image list tests
// need no files: they fill small bitmaps, add them to a list, draw onto another bitmap and read
// single pixels.
class PictureFiles : public testing::Test {
 protected:
  // A JPEG of w x h from rgb (or grey when components is 1), written with libjpeg at quality 100.
  fs::path WriteJpeg(const char* name, int w, int h, int components, const std::vector<unsigned char>& pixels) {
    const fs::path p = dir_ / name;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 libjpeg allocates the memory itself and enlarges it as needed,
    // so the caller frees it at the end.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so it is set before this call, and the quality after
    // it, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
      // In a 16-pixel RGB picture row 2 starts at byte 2 * 16 * 3 = 96.
      JSAMPROW row = const_cast<unsigned char*>(pixels.data()) + info.next_scanline * w * components;
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The pointer and size are final only after jpeg_finish_compress, so the file is written here
    // and not earlier.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(out), static_cast<std::streamsize>(size));
    std::free(out);
    return p;
  }

  test::ScratchFolder scratch_{"pictures"};
  // Members are initialised in the order of declaration, so scratch_ has to stay above this line.
  const fs::path dir_ = scratch_.path();
};

void ExpectNear(Color got, Color want, int tolerance, const char* where) {
  // Compares red, green and blue separately, since a difference of the packed values would mix the
  // channels.
  for (int shift : {16, 8, 0}) {
    const int g = (got >> shift) & 255, w = (want >> shift) & 255;
    EXPECT_LE(std::abs(g - w), tolerance) << where << " channel " << shift << ": " << g << " vs " << w;
  }
}

TEST_F(PictureFiles, JpegDecodesToTheExpectedPixels) {
  // Four flat 8 x 8 blocks survive the compression almost exactly.
  const Color blocks[4] = {Rgb(200, 30, 40), Rgb(20, 180, 60), Rgb(10, 40, 220), Rgb(250, 250, 250)};
  std::vector<unsigned char> rgb(16 * 16 * 3);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Numbers the blocks row by row: (12, 4) gives 0 * 2 + 1 = 1, the top right one.
      const Color c = blocks[(y / 8) * 2 + x / 8];
      unsigned char* p = &rgb[(y * 16 + x) * 3];
      p[0] = (c >> 16) & 255;
      p[1] = (c >> 8) & 255;
      p[2] = c & 255;
    }
  Bitmap b;
  LoadJpegFile(WriteJpeg("blocks.JPG", 16, 16, 3, rgb), b);
  ASSERT_EQ(b.Width(), 16);
  ASSERT_EQ(b.Height(), 16);
  // libjpeg's defaults store colour at half resolution, so the samples are taken inside the
  // blocks, away from their edges, and may be off by 6 per channel.
  ExpectNear(b.GetCanvas().Pixel(3, 3), blocks[0], 6, "top left");
  ExpectNear(b.GetCanvas().Pixel(12, 4), blocks[1], 6, "top right");
  ExpectNear(b.GetCanvas().Pixel(4, 12), blocks[2], 6, "bottom left");
  ExpectNear(b.GetCanvas().Pixel(12, 12), blocks[3], 6, "bottom right");
}

TEST_F(PictureFiles, GreyJpegBecomesGreyPixels) {
  std::vector<unsigned char> grey(8 * 8, 100);
  Bitmap b;
  LoadJpegFile(WriteJpeg("grey.jpg", 8, 8, 1, grey), b);
  ExpectNear(b.GetCanvas().Pixel(4, 4), Rgb(100, 100, 100), 2, "grey");
}

TEST_F(PictureFiles, BrokenOrMissingJpegIsAnIoErrorAndKeepsThePicture) {
  std::ofstream(dir_ / "bad.jpg") << "this is no picture";
  // The size serves as the mark: a load that replaced the picture before failing would change the
  // width from 3.
  Bitmap b(3, 3);
  EXPECT_THROW(LoadJpegFile(dir_ / "bad.jpg", b), IoError);
  EXPECT_THROW(LoadJpegFile(dir_ / "missing.jpg", b), IoError);
  std::ofstream(dir_ / "empty.jpg");
  EXPECT_THROW(LoadJpegFile(dir_ / "empty.jpg", b), IoError);
  EXPECT_EQ(b.Width(), 3);
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteBytes(const fs::path& p, const std::vector<char>& bytes) {
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The load fails with an IoError naming the file, and the picture loaded before stays.
template <typename Load>
void ExpectRefusedNamingTheFile(const fs::path& p, Load load) {
  Bitmap b(3, 3);
  try {
    load(p, b);
    // Reached only when the load did not throw. An exception other than IoError is not caught here
    // and fails the test as well.
    ADD_FAILURE() << p << " was accepted";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find(p.filename().string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 3);
}

// These two give a free function and a member function the same shape, so that the template above
// can call either.
void LoadJpeg(const fs::path& p, Bitmap& b) { LoadJpegFile(p, b); }
void LoadBmp(const fs::path& p, Bitmap& b) { b.LoadFromFile(p); }

TEST_F(PictureFiles, AJpegClaimingAHugeFrameIsRefusedBeforeAnythingIsAllocated) {
  std::vector<char> bytes = FileBytes(WriteJpeg("small.jpg", 8, 8, 1, std::vector<unsigned char>(64, 90)));
  // Looks for FF C0, the marker that opens a baseline frame header. Zero can stand for "not found"
  // because a JPEG starts with FF D8. The bound i + 8 keeps the last byte patched below, sof + 8,
  // inside the file.
  std::size_t sof = 0;
  for (std::size_t i = 0; i + 8 < bytes.size() && sof == 0; ++i)
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && static_cast<unsigned char>(bytes[i + 1]) == 0xC0) sof = i;
  ASSERT_NE(sof, 0u);
  for (std::size_t at : {sof + 5, sof + 7}) {  // height, then width, big-endian: 65000
    bytes[at] = static_cast<char>(0xFD);
    bytes[at + 1] = static_cast<char>(0xE8);
  }
  WriteBytes(dir_ / "huge.jpg", bytes);
  ExpectRefusedNamingTheFile(dir_ / "huge.jpg", LoadJpeg);
}

TEST_F(PictureFiles, ATruncatedJpegIsRefused) {
  std::vector<unsigned char> noise(64 * 64 * 3);
  unsigned v = 7;
  // A fixed seed gives the same noise on every run. Noise compresses badly, so half of the file
  // ends within the pixel data, well after the headers. The shift takes higher bits, as the low
  // ones of such a generator repeat quickly.
  for (unsigned char& c : noise) c = static_cast<unsigned char>((v = v * 1103515245u + 12345u) >> 16);
  std::vector<char> bytes = FileBytes(WriteJpeg("whole.jpg", 64, 64, 3, noise));
  bytes.resize(bytes.size() / 2);
  WriteBytes(dir_ / "cut.jpg", bytes);
  ExpectRefusedNamingTheFile(dir_ / "cut.jpg", LoadJpeg);
}

TEST_F(PictureFiles, ABitmapLargerOrShorterThanItsHeaderIsRefused) {
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(qRgb(0, 90, 0));
  ASSERT_TRUE(img.save(QString::fromStdString((dir_ / "good.bmp").string()), "BMP"));
  const std::vector<char> good = FileBytes(dir_ / "good.bmp");

  std::vector<char> huge = good;
  // BMP fields are little-endian, the reverse of the JPEG above: E8 FD 00 00 reads as 0xFDE8 =
  // 65000. The file itself keeps its small size.
  for (std::size_t at : {18u, 22u}) {  // width and height: 65000 each
    huge[at] = static_cast<char>(0xE8);
    huge[at + 1] = static_cast<char>(0xFD);
    huge[at + 2] = huge[at + 3] = 0;
  }
  WriteBytes(dir_ / "huge.bmp", huge);
  ExpectRefusedNamingTheFile(dir_ / "huge.bmp", LoadBmp);

  // Cuts 1600 bytes off the end while the header still promises 40 x 30, so the pixel data run out
  // early.
  WriteBytes(dir_ / "short.bmp", std::vector<char>(good.begin(), good.end() - 40 * 4 * 10));
  ExpectRefusedNamingTheFile(dir_ / "short.bmp", LoadBmp);
}

TEST_F(PictureFiles, BitmapFilesLoadAndBadOnesRaiseIoError) {
  QImage img(5, 4, QImage::Format_RGB32);
  img.fill(qRgb(0, 0, 255));
  // BMP rows are normally stored bottom up. One odd pixel in the last corner shows that rows and
  // columns arrive the right way round.
  img.setPixel(4, 3, qRgb(255, 0, 0));
  ASSERT_TRUE(img.save(QString::fromStdString((dir_ / "pic.BMP").string()), "BMP"));
  Bitmap b;
  b.LoadFromFile(dir_ / "pic.BMP");
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Height(), 4);
  EXPECT_EQ(b.GetCanvas().Pixel(0, 0), clBlue);
  EXPECT_EQ(b.GetCanvas().Pixel(4, 3), clRed);

  // The signature is right but no header follows, so checking the first two bytes alone would not
  // catch it.
  std::ofstream(dir_ / "junk.bmp") << "BMjunk";
  EXPECT_THROW(b.LoadFromFile(dir_ / "junk.bmp"), IoError);
  EXPECT_THROW(b.LoadFromFile(dir_ / "none.bmp"), IoError);
  EXPECT_EQ(b.Width(), 5);  // a failed load keeps the picture
}

// The left part is w / 2 columns, rounded down: of 4 columns, 0 and 1 are left, 2 and 3 right.
Bitmap TwoColour(int w, int h, Color left, Color right) {
  Bitmap b(w, h);
  b.GetCanvas().brush.color = left;
  b.GetCanvas().FillRect({0, 0, w / 2, h});
  b.GetCanvas().brush.color = right;
  b.GetCanvas().FillRect({w / 2, 0, w, h});
  return b;
}

TEST(ImageListDraw, MaskedListLetsPureWhiteThrough) {
  ImageList list(4, 2, true);
  list.Add(TwoColour(4, 2, clWhite, clRed));
  Bitmap dest(6, 4);
  dest.GetCanvas().brush.color = clNavy;
  dest.GetCanvas().FillRect({0, 0, 6, 4});
  // List column 0 lands on x = 1, so the white columns cover x = 1 and 2 and the red ones x = 3
  // and 4.
  list.Draw(dest.GetCanvas(), 1, 1, 0);
  EXPECT_EQ(dest.GetCanvas().Pixel(1, 1), clNavy);
  EXPECT_EQ(dest.GetCanvas().Pixel(2, 2), clNavy);
  EXPECT_EQ(dest.GetCanvas().Pixel(3, 1), clRed);
  EXPECT_EQ(dest.GetCanvas().Pixel(5, 1), clNavy);  // only the list's width is drawn
}

TEST(ImageListDraw, NearWhiteIsNotTransparentAndOpaqueListsDrawWhite) {
  ImageList masked(2, 1, true);
  // One step off in blue alone is enough to be drawn: the comparison with white is exact.
  masked.Add(TwoColour(2, 1, Rgb(255, 255, 254), clWhite));
  ImageList opaque(2, 1, false);
  opaque.Add(TwoColour(2, 1, clWhite, clWhite));
  Bitmap dest(2, 2);
  dest.GetCanvas().brush.color = clBlack;
  dest.GetCanvas().FillRect({0, 0, 2, 2});
  masked.Draw(dest.GetCanvas(), 0, 0, 0);
  // Drawn on row 1, below the masked image, so that neither result covers the other.
  opaque.Draw(dest.GetCanvas(), 0, 1, 0);
  EXPECT_EQ(dest.GetCanvas().Pixel(0, 0), Rgb(255, 255, 254));
  EXPECT_EQ(dest.GetCanvas().Pixel(1, 0), clBlack);
  EXPECT_EQ(dest.GetCanvas().Pixel(0, 1), clWhite);
  EXPECT_EQ(dest.GetCanvas().Pixel(1, 1), clWhite);
}

TEST(ImageListDraw, IndexOutsideTheListDrawsNothing) {
  ImageList list(2, 2, false);
  list.Add(TwoColour(2, 2, clRed, clRed));
  list.Add(TwoColour(2, 2, clBlue, clBlue));
  ASSERT_EQ(list.Count(), 2);
  Bitmap dest(2, 2);
  // Index 2 equals the count, the first one past the end. The untouched bitmap is white from its
  // creation, which the next check relies on.
  for (int index : {-1, 2, 250, 100000}) list.Draw(dest.GetCanvas(), 0, 0, index);
  EXPECT_EQ(dest.GetCanvas().Pixel(0, 0), clWhite);
  list.Draw(dest.GetCanvas(), 0, 0, 1);
  EXPECT_EQ(dest.GetCanvas().Pixel(1, 1), clBlue);
}

TEST(ImageListContents, AddTakesTheTopLeftAndSetSizeEmpties) {
  ImageList list(3, 3, false);
  Bitmap small(2, 2);
  small.GetCanvas().SetPixel(1, 1, clRed);
  list.Add(small);  // smaller than the list: black beyond it
  const Bitmap got = list.GetImage(0);
  EXPECT_EQ(got.Width(), 3);
  EXPECT_EQ(got.GetCanvas().Pixel(1, 1), clRed);
  EXPECT_EQ(got.GetCanvas().Pixel(2, 2), clBlack);
  // An index past the end gives a white picture instead of an error.
  EXPECT_EQ(list.GetImage(5).GetCanvas().Pixel(0, 0), clWhite);
  list.SetSize(42, 42);
  EXPECT_EQ(list.Count(), 0);
  // Gives Clear something to remove, as SetSize has just emptied the list.
  list.Add(Bitmap(50, 50));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ImageListContents, AddFromASheetTakesTheRectangleAtThePoint) {
  Bitmap sheet(7, 5);  // two 3 x 2 images a row at a pitch of 4, the second row cut short
  // Each pixel's colour holds its own position: (4, 3) is (120, 150, 7). The largest values, 180
  // and 200, fit a byte, and the 7 keeps even (0, 0) apart from black.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) sheet.GetCanvas().SetPixel(x, y, Rgb(x * 30, y * 50, 7));
  ImageList list(3, 2, false);
  for (const Point at : {Point{0, 0}, Point{4, 0}, Point{0, 3}, Point{4, 3}}) list.Add(sheet, at);
  ASSERT_EQ(list.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    // Works the point out again from the index, in the order of adding: i = 3 gives (4, 3).
    const Point at{(i % 2) * 4, (i / 2) * 3};
    const Bitmap got = list.GetImage(i);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        const bool onSheet = at.x + x < 7 && at.y + y < 5;
        EXPECT_EQ(got.GetCanvas().Pixel(x, y), onSheet ? Rgb((at.x + x) * 30, (at.y + y) * 50, 7) : clBlack)
            << "image " << i << " at " << x << "," << y;
      }
  }
}

TEST(ImageListContents, CopiedImagesOfAMaskedListDrawOpaque) {
  // The coverage backgrounds are copied out of a masked list into an opaque one.
  ImageList source(2, 1, true);
  source.Add(TwoColour(2, 1, clWhite, clGreen));
  ImageList copy(2, 1, false);
  // GetImage hands out the white pixels as plain white, so the transparency is not carried into
  // the copy.
  copy.Add(source.GetImage(0));
  Bitmap dest(2, 1);
  dest.GetCanvas().brush.color = clBlack;
  dest.GetCanvas().FillRect({0, 0, 2, 1});
  copy.Draw(dest.GetCanvas(), 0, 0, 0);
  EXPECT_EQ(dest.GetCanvas().Pixel(0, 0), clWhite);
  EXPECT_EQ(dest.GetCanvas().Pixel(1, 0), clGreen);
}

}  // namespace
}  // namespace hv
