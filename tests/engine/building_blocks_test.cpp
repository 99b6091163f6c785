/*
 * Checks the small pieces the engine rests on: the range-checked table, fixed-length strings, byte
 * records, rounding, the text reader and path lookup, and finally the silent host. Most tests use
 * only local objects. The game folder test also changes the process's current directory and the
 * global GameFolder, and has to put both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "errors.h"
#include "game_folder.h"
#include "record_codec.h"
#include "rounding.h"
#include "scratch_folder.h"
#include "short_string.h"
#include "table.h"
#include "text_reader.h"

namespace hv {
namespace {

TEST(Table, ChecksBothBounds) {
  // The bounds are the ids themselves, so an index is used without subtracting a base, and 0 is
  // refused like any other outsider.
  Table<int, 60001, 60400> t;
  t[60001] = 1;
  t[60400] = 2;
  EXPECT_EQ(t[60001], 1);
  EXPECT_EQ(t[60400], 2);
  EXPECT_THROW(t[60000], RangeError);
  EXPECT_THROW(t[60401], RangeError);
  EXPECT_THROW(t[0], RangeError);
}

TEST(ShortString, CutsOnAssignment) {
  ShortString<20> s = "AntiStealth MotherShip";
  EXPECT_EQ(s, "AntiStealth MotherSh");
  EXPECT_EQ(s.size(), 20u);
  s = "Fox";
  EXPECT_EQ(s.str(), "Fox");
  // The longer text had an 'i' here; reading zero shows that nothing of it remains behind the new
  // end.
  EXPECT_EQ(s[3], '\0');
}

TEST(RecordCodec, LittleEndianRoundTripAtOffsets) {
  // The filler 0xAA makes a byte that was never written differ from one that was set to zero.
  std::vector<std::uint8_t> rec(16, 0xAA);
  PutU16(rec, 1, 0x1234);
  PutU32(rec, 4, 0xDEADBEEF);
  // Takes six bytes from offset 8: the length, then five characters.
  PutStr(rec, 8, ShortString<5>("ab"));
  EXPECT_EQ(rec[1], 0x34);
  EXPECT_EQ(rec[2], 0x12);
  EXPECT_EQ(rec[4], 0xEF);
  EXPECT_EQ(rec[8], 2);
  EXPECT_EQ(rec[9], 'a');
  EXPECT_EQ(rec[11], 0);  // past the text, zero-filled
  EXPECT_EQ(GetU16(rec, 1), 0x1234);
  EXPECT_EQ(GetU32(rec, 4), 0xDEADBEEFu);
  EXPECT_EQ(GetStr<5>(rec, 8), "ab");
  // Four bytes from 13 would end at 17, past the 16 of the record; two from 15 do the same.
  EXPECT_THROW(PutU32(rec, 13, 0), IoError);
  EXPECT_THROW(GetU16(rec, 15), IoError);
}

TEST(RecordCodec, SequentialReaderStopsAtTheEnd) {
  std::vector<std::uint8_t> bytes;
  ByteWriter w(bytes);
  w.U8(7);
  w.I16(-2);
  w.I32(-1200);
  w.F32(1.6f);
  ByteReader r(bytes);
  EXPECT_EQ(r.U8(), 7);
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.I32(), -1200);
  EXPECT_FLOAT_EQ(r.F32(), 1.6f);
  // The fields are packed without gaps, 1 + 2 + 4 + 4 = 11 bytes, and all have been read.
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_THROW(r.U8(), IoError);
}

TEST(Round, HalvesToEven) {
  struct Case { double x; long long want; };
  // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2.
  for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {25.2, 25}}) {
    EXPECT_EQ(Round(c.x), c.want) << c.x;
  }
}

TEST(TextReader, IntegersSkipBlanksAndLineEnds) {
  TextReader r("  12\r\n\t-3 300\n", "T.TXT");
  EXPECT_EQ(r.ReadInt(), 12);
  EXPECT_EQ(r.ReadInt(), -3);
  // A value too large for a byte wraps to 44 instead of being reported.
  EXPECT_EQ(r.ReadByte(), 300 & 0xFF);
  EXPECT_EQ(r.ReadInt(), 0);  // end of file reads as 0
  EXPECT_TRUE(r.Eof());
}

TEST(TextReader, NonNumberNamesFileAndLine) {
  TextReader r("1 2\n3 x4\n", "BAZE/ZEM/A1_OST.TXT");
  // Reads the three good numbers, which brings the reader to "x4" on the second line.
  r.ReadInt();
  r.ReadInt();
  r.ReadInt();
  try {
    r.ReadInt();
    FAIL() << "no error";
  } catch (const IoError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("BAZE/ZEM/A1_OST.TXT"), std::string::npos) << what;
    EXPECT_NE(what.find("line 2"), std::string::npos) << what;
    EXPECT_NE(what.find("x4"), std::string::npos) << what;
  }
}

TEST(TextReader, FieldsStopAtWidthOrLineEnd) {
  TextReader r("1 ALPHA STATION X\nshort\nnext line\n", "T");
  EXPECT_EQ(r.ReadInt(), 1);
  // The field begins right behind the number, so the separating blank counts as one of its ten
  // characters.
  EXPECT_EQ(r.ReadField(10), " ALPHA STA");
  r.SkipLine();
  EXPECT_EQ(r.ReadField(10), "short");
  EXPECT_EQ(r.ReadField(10), "");  // still at the line end
  r.SkipLine();
  EXPECT_EQ(r.ReadLine(), "next line");
  EXPECT_EQ(r.Line(), 4);
  EXPECT_TRUE(r.SeekEof());
}

TEST(GamePath, ResolvesEachComponentIgnoringCase) {
  namespace fs = std::filesystem;
  test::ScratchFolder scratch("game_path");
  const fs::path& root = scratch.path();
  fs::create_directories(root / "BMP" / "Meni");
  std::ofstream(root / "BMP" / "Meni" / "QVmeni.bmp") << "x";
  EXPECT_EQ(ResolvePath(root, "\\bmp\\MENI\\qvMENI.BMP"), root / "BMP" / "Meni" / "QVmeni.bmp");
  // A missing file keeps its written name under the found folders.
  EXPECT_EQ(ResolvePath(root, "/bmp/new.sav"), root / "BMP" / "new.sav");
}

TEST(GamePath, TheGameFolderIsTheWholeCurrentDirectory) {
  namespace fs = std::filesystem;
  test::ScratchFolder scratch("game_folder");
  // The path is made canonical because the current directory comes back with links resolved, and
  // the two are compared as text.
  const fs::path deep = fs::canonical(scratch.path()) / "an install folder with a long name" / "Halvernost";
  fs::create_directories(deep / "BAZE" / "SCEN");
  std::ofstream(deep / "BAZE" / "SCEN" / "scenario.fls") << "x";
  const fs::path before = fs::current_path();
  fs::current_path(deep);
  SetGameFolderToCurrentDirectory();
  // Restored before the checks, since a failed ASSERT leaves the test at once.
  fs::current_path(before);

  ASSERT_GT(deep.string().size(), 40u);
  EXPECT_EQ(GameFolder, deep.string());
  EXPECT_EQ(GamePath("/BAZE/SCEN/SCENARIO.FLS"), deep / "BAZE" / "SCEN" / "scenario.fls");
  // The folder is global and is about to lose its directory, so later tests must not find it set.
  GameFolder.clear();
}

}  // namespace
}  // namespace hv

#include "battle_host.h"

namespace hv {
namespace {

TEST(SilentHost, RefusesToWaitForFireOrdersForEver) {
  BattleHost silent;
  // Nobody can give orders to the plain host, so it throws instead of blocking the caller.
  EXPECT_THROW(silent.WaitForFireOrders(), GameError);
}

}  // namespace
}  // namespace hv
