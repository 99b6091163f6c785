// Contact sheets of the generated pictures, for looking at them: reads the sheets back from a
// game folder and lays every list out over the map's background, two-cell ships and terrain
// bodies assembled as the map shows them.
// Usage: hv_contactsheet <game folder> <output folder>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Root of the relative paths given to Load; main sets it once, before the first picture is read.
std::filesystem::path gGame;

// Ends the whole program when a picture can't be read, so callers use the result without a null
// check. The RGB32 result is fully opaque, which the comparison with white in DrawMasked depends
// on.
QImage Load(const std::string& rel) {
  QImage img(QString::fromStdString((gGame / rel).string()));
  if (img.isNull()) {
    std::fprintf(stderr, "hv_contactsheet: cannot read %s\n", rel.c_str());
    std::exit(1);
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

// Cells are separated by one pixel, hence the step of w + 1. Index 9 in a sheet of 8 columns of 42
// x 42 is column 1, row 1, and starts at (43, 43).
QImage Cell(const QImage& sheet, int w, int h, int index, int cols) {
  return sheet.copy((index % cols) * (w + 1), (index / cols) * (h + 1), w, h);
}

// Draws img with pure white left out.
void DrawMasked(QPainter& p, int x, int y, const QImage& img) {
  // The copy needs an alpha channel: in RGB32 a pixel set to 0 would be painted black instead of
  // being left out. Just the exact value 0xffffffff is dropped, so a nearly white pixel stays
  // visible.
  QImage a = img.convertToFormat(QImage::Format_ARGB32);
  for (int j = 0; j < a.height(); ++j)
    for (int i = 0; i < a.width(); ++i)
      if (a.pixel(i, j) == 0xffffffffu) a.setPixel(i, j, 0);
  p.drawImage(x, y, a);
}

// Tiles from the top left corner and lets the painter clip the last column and row, so w and h
// need not be multiples of 42. A width of 356 takes nine columns, the ninth showing 20 pixels. The
// tiling also matters because a new QImage holds undefined pixels.
QImage Background(int w, int h, const QImage& cell) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  for (int y = 0; y < h; y += 42)
    for (int x = 0; x < w; x += 42) p.drawImage(x, y, cell);
  return img;
}

// Qt picks the file format from the extension in name. Scaling uses Qt's default fast mode, which
// repeats pixels instead of smoothing them.
void Save(const QImage& img, const std::filesystem::path& out, const char* name, int scale = 1) {
  const QImage s = scale == 1 ? img : img.scaled(img.width() * scale, img.height() * scale);
  s.save(QString::fromStdString((out / name).string()));
}

QImage UnitRows(const std::string& suffix, const QImage& back) {
  const QImage s1 = Load("BMP/qvMR_OBJ" + suffix + ".BMP"), s2 = Load("BMP/qvMR_OBJ2" + suffix + ".BMP"),
               s3 = Load("BMP/qvMR_OBJ3" + suffix + ".BMP");
  // A step of 44 leaves two pixels of background between the 42 pixel pictures.
  QImage img = Background(8 * 44 + 4, 55 * 44 + 4, back);
  QPainter p(&img);
  for (int row = 0; row < 55; ++row) {
    // Row 20, for example, lies in the second sheet as local row 4, and row 33 is the first row of
    // the third.
    const QImage& s = row < 16 ? s1 : row < 33 ? s2 : s3;
    const int local = row < 16 ? row : row < 33 ? row - 16 : row - 33;
    for (int c = 0; c < 8; ++c) DrawMasked(p, 2 + c * 44, 2 + row * 44, Cell(s, 42, 42, local * 8 + c, 8));
  }
  return img;
}

// Takes an index over all 55 rows and finds both the sheet and the cell in it: 163 is row 20,
// column 3, so cell 4 x 8 + 3 = 35 of the second sheet. The sheet is read from disk on each call.
QImage Picture(int index, const std::string& suffix) {
  const int row = index / 8;
  const QImage s = Load(std::string("BMP/qvMR_OBJ") + (row < 16 ? "" : row < 33 ? "2" : "3") + suffix + ".BMP");
  const int local = row < 16 ? row : row < 33 ? row - 16 : row - 33;
  return Cell(s, 42, 42, local * 8 + index % 8, 8);
}

// Every two-cell ship at its eight headings as the map draws it: main cell, rear cell one step
// behind, and the hull pieces in the two cells beside a diagonal ship.
QImage TwoCellShips(const QImage& back) {
  // row is the picture row of the main cell, and the rear cell has to be in the row right after
  // it. hull selects the row of four pieces in the hull sheet.
  struct Ship { int row, hull; };
  const Ship ships[] = {{2, 2}, {5, 2}, {50, 2}, {52, 2}, {20, 3}, {8, 3}, {16, 3},
                        {48, 0}, {26, 0}, {22, 0}, {28, 0}};
  // Heading 0 points right and the numbers go clockwise on the screen, where y grows downwards.
  // Odd headings are therefore the diagonals.
  const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  // Crossed cells relative to the main cell and their direction, by diagonal heading.
  struct Cross { int x1, y1, d1, x2, y2, d2; };
  // A diagonal ship passes through the corner where four cells meet, and each piece names that
  // corner as seen from its own cell. At heading 1 the rear cell is at (-1, -1); the cell at (-1,
  // 0) has the shared corner at its top right, 2, and the cell at (0, -1) at its bottom left, 4.
  const Cross cross[8] = {{}, {-1, 0, 2, 0, -1, 4}, {}, {0, -1, 3, 1, 0, 1},
                          {}, {0, 1, 2, 1, 0, 4},  {}, {-1, 0, 3, 0, 1, 1}};
  const QImage hull = Load("BMP/MR_COSAK.BMP");
  // Three cells and a 6 pixel margin, 132 in all. The main cell sits in the middle, so the rear
  // cell and the hull pieces stay inside the block at every heading.
  const int block = 3 * 42 + 6;
  QImage img = Background(8 * block, 2 * 11 * block, back);
  QPainter p(&img);
  p.setPen(QColor(80, 80, 80));
  for (int side = 0; side < 2; ++side) {
    const std::string suffix = side ? "pc" : "";
    for (int s = 0; s < 11; ++s) {
      for (int h = 0; h < 8; ++h) {
        const int ox = h * block + 42, oy = (side * 11 + s) * block + 42;
        p.drawRect(h * block, (side * 11 + s) * block, block - 1, block - 1);
        DrawMasked(p, ox, oy, Picture(ships[s].row * 8 + h, suffix));
        DrawMasked(p, ox - dx[h] * 42, oy - dy[h] * 42, Picture((ships[s].row + 1) * 8 + h, suffix));
        // On straight headings the two cells share a whole edge, so the hull needs no pieces
        // beside it.
        if (h % 2 == 1) {
          const Cross& c = cross[h];
          // Directions count from 1 and columns from 0, hence the - 1: hull 2 with direction 3 is
          // cell 10, the third piece of the third row.
          DrawMasked(p, ox + c.x1 * 42, oy + c.y1 * 42, Cell(hull, 42, 42, ships[s].hull * 4 + c.d1 - 1, 4));
          DrawMasked(p, ox + c.x2 * 42, oy + c.y2 * 42, Cell(hull, 42, 42, ships[s].hull * 4 + c.d2 - 1, 4));
        }
      }
    }
  }
  return img;
}

QImage SmallLists(const QImage& back) {
  QImage img = Background(900, 760, back);
  QPainter p(&img);
  int y = 4;
  // Lays a list out 19 cells to a line whatever its own column count, then moves the shared y
  // below it, so the order of the calls sets the places on the page. Nineteen cells of 42 with
  // gaps of 4 end within the 900 pixel width.
  auto strip = [&](const char* file, int w, int h, int rows, int cols, bool masked) {
    const QImage s = Load(std::string("BMP/") + file);
    for (int i = 0; i < rows * cols; ++i) {
      const int x = 4 + (i % 19) * (w + 4), yy = y + (i / 19) * (h + 4);
      if (masked) DrawMasked(p, x, yy, Cell(s, w, h, i, cols));
      else p.drawImage(x, yy, Cell(s, w, h, i, cols));
    }
    // Rounds the number of lines up: 63 icons give (63 + 18) / 19 = 4 lines, so y grows by 4 x 12
    // + 8 = 56.
    y += ((rows * cols + 18) / 19) * (h + 4) + 8;
  };
  strip("MR_SIM.BMP", 42, 42, 1, 19, true);
  strip("MR_COSAK.BMP", 42, 42, 4, 4, true);
  strip("qvMR_POZ.BMP", 42, 42, 1, 7, false);
  strip("MR_SARA.BMP", 42, 42, 1, 3, true);
  strip("MR_BUM.BMP", 42, 42, 3, 5, true);
  strip("ZASTAVE.BMP", 50, 35, 1, 12, false);
  strip("MR_MZAS.BMP", 17, 12, 1, 12, false);
  strip("qvMR_OZN.BMP", 14, 8, 21, 3, false);
  strip("qvMR_OZN2.BMP", 14, 8, 21, 3, false);
  strip("qvMR_OZNpc.BMP", 14, 8, 21, 3, false);
  strip("MR_STETA.BMP", 17, 17, 1, 4, false);
  strip("qvMR_TECH.BMP", 13, 15, 1, 5, false);
  // These three are drawn whole, side by side at the y left by the last strip, which is 569 with
  // the lists above.
  p.drawImage(4, y, Load("BMP/qvBRUSH2.BMP"));
  DrawMasked(p, 20, y, Load("BMP/MR_MED.BMP"));
  p.drawImage(250, y, Load("BMP/MR_CIN.BMP"));
  return img;
}

// Draws the 250 tiles with gaps between them, so that each can be judged alone; TileSetJoined
// shows the same cells without gaps.
QImage TileSet(int n, const QImage& back) {
  const QImage s = Load("BMP/qvMR_ZEM" + std::to_string(n) + ".BMP");
  QImage img = Background(10 * 44 + 4, 25 * 44 + 4, back);
  QPainter p(&img);
  for (int t = 0; t < 250; ++t) DrawMasked(p, 2 + (t % 10) * 44, 2 + (t / 10) * 44, Cell(s, 42, 42, t, 10));
  return img;
}

// The tile set laid edge to edge as the map shows it, so the bodies can be checked for seams.
QImage TileSetJoined(int n, const QImage& back) {
  const QImage s = Load("BMP/qvMR_ZEM" + std::to_string(n) + ".BMP");
  // Exactly 10 x 42 by 25 x 42, since the step equals the tile size here.
  QImage img = Background(420, 1050, back);
  QPainter p(&img);
  for (int t = 0; t < 250; ++t) DrawMasked(p, (t % 10) * 42, (t / 10) * 42, Cell(s, 42, 42, t, 10));
  return img;
}


// Units as the map composes them: background, marking icon, sprite, shield pips and the small
// flag of a WarStar, at their offsets by class band and heading; then the same at half size.
struct Band { int row, icon; bool twoCell; int kind; };  // kind: 0 other, 1 stealth, 2 cruiser/battleship, 3 mothership, 4 WarStar, 5 artillery
// Gives pixel offsets from the top left corner of the main cell, for the marking icon in ix, iy
// and the first pip in px, py. Both arguments index the tables directly, so kind must be 0..5 and
// h 0..7. Kind 2 at heading 1 gives the icon (0, 21) and the pips (0, 29).
void IconAndPips(int kind, int h, int& ix, int& iy, int& px, int& py) {
  static const int icon[6][8][2] = {
      {{0, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}},
      {{28, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}},
      {{20, 3}, {0, 21}, {0, 29}, {0, 21}, {0, 4}, {1, 19}, {0, 4}, {26, 18}},
      {{28, 3}, {0, 31}, {0, 31}, {0, 31}, {0, 4}, {1, 8}, {0, 2}, {26, 8}},
      {{30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}, {30, 1}},
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
  static const int pips[6][8][2] = {
      {{16, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}},
      {{16, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}},
      {{0, 0}, {0, 29}, {0, 39}, {0, 31}, {0, 0}, {0, 15}, {0, 0}, {0, 14}},
      {{0, 0}, {0, 39}, {0, 39}, {0, 41}, {0, 0}, {0, 4}, {0, 0}, {0, 4}},
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {{16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 0}}};
  ix = icon[kind][h][0]; iy = icon[kind][h][1]; px = pips[kind][h][0]; py = pips[kind][h][1];
}

QImage MapMock(const QImage& backs) {
  // The order here is the order of the block rows in the picture. icon is a cell index in a sheet
  // of three columns, so 19 is row 6, column 1. The list length is repeated as 8 in the row count
  // and the loops below.
  const Band bands[] = {{4, 19, false, 0}, {11, 6, false, 1}, {7, 38, false, 0}, {44, 46, false, 5},
                        {13, 54, false, 4}, {5, 23, true, 2}, {20, 28, true, 2}, {22, 33, true, 3}};
  const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  struct Cross { int x1, y1, d1, x2, y2, d2; };
  // Same cells and corners as the table in TwoCellShips; the two have to change together.
  const Cross cross[8] = {{}, {-1, 0, 2, 0, -1, 4}, {}, {0, -1, 3, 1, 0, 1},
                          {}, {0, 1, 2, 1, 0, 4},  {}, {-1, 0, 3, 0, 1, 1}};
  const QImage hull = Load("BMP/MR_COSAK.BMP"), flags = Load("BMP/MR_MZAS.BMP");
  const QImage icons[2] = {Load("BMP/qvMR_OZN.BMP"), Load("BMP/qvMR_OZNpc.BMP")};
  // Each unit gets a block of 3 x 3 cells with its main cell in the middle: eight headings across,
  // and eight bands for each of two sides down, 24 x 48 cells in all.
  const int cols = 8 * 3, rows = 2 * 8 * 3;
  QImage img(cols * 42, rows * 42, QImage::Format_RGB32);
  QPainter p(&img);
  // Whole blocks share one background. Blocks whose column and row add up to 2, 5, 8 and so on
  // take the second picture, so the units are seen on both.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) p.drawImage(x * 42, y * 42, Cell(backs, 42, 42, (x / 3 + y / 3) % 3 == 2 ? 1 : 0, 7));
  for (int side = 0; side < 2; ++side) {
    const std::string suffix = side ? "pc" : "";
    for (int b = 0; b < 8; ++b) {
      const Band& band = bands[b];
      for (int h = 0; h < 8; ++h) {
        // The + 1 selects the middle cell of the block. For side 1, band 2, heading 3 this is cell
        // (10, 31), at pixel (420, 1302).
        const int cx = (h * 3 + 1) * 42, cy = ((side * 8 + b) * 3 + 1) * 42;
        int ix, iy, px, py;
        IconAndPips(band.kind, h, ix, iy, px, py);
        // A WarStar is shown with its first picture in all eight blocks; the other kinds use the
        // column of their heading.
        const int column = band.kind == 4 ? 0 : h;
        if (band.twoCell) {
          // The rear cell and the hull pieces go down first, so the icon and the main sprite come
          // to lie over them.
          DrawMasked(p, cx - dx[h] * 42, cy - dy[h] * 42, Picture((band.row + 1) * 8 + h, suffix));
          if (h % 2 == 1) {
            // Has to agree with the hull codes in TwoCellShips, where row 22 has 0, row 20 has 3
            // and row 5 has 2.
            const int code = band.kind == 3 ? 0 : (band.row == 20 ? 3 : 2);
            const Cross& c = cross[h];
            DrawMasked(p, cx + c.x1 * 42, cy + c.y1 * 42, Cell(hull, 42, 42, code * 4 + c.d1 - 1, 4));
            DrawMasked(p, cx + c.x2 * 42, cy + c.y2 * 42, Cell(hull, 42, 42, code * 4 + c.d2 - 1, 4));
          }
        }
        // The icon is painted opaque and before the sprite, so hull pixels cover it and it shows
        // through where the sprite is pure white.
        p.drawImage(cx + ix, cy + iy, Cell(icons[side], 14, 8, band.icon, 3));
        DrawMasked(p, cx, cy, Picture(band.row * 8 + column, suffix));
        if (band.kind == 4) {
          // Drawn after the sprite, since it belongs on top of it; the computer shows flag cell 4
          // and the player flag cell 0.
          p.drawImage(cx + 12, cy + 16, Cell(flags, 17, 12, side ? 4 : 0, 12));
          p.setPen(QColor(255, 255, 0));
          p.setBrush(Qt::NoBrush);
          p.drawRect(cx + 11, cy + 15, 17, 13);
        }
        for (int i = 0; i < 5; ++i) {
          // Each black box starts one pixel left of its pip and is 4 wide, at a step of 3.
          // Neighbouring boxes overlap by one pixel without touching the colour already drawn:
          // with px = 16 the first pip fills 16..17 and the second box starts at 18.
          p.fillRect(cx + px + 3 * i - 1, cy + py, 4, 3, Qt::black);
          p.fillRect(cx + px + 3 * i, cy + py, 2, 2, side ? QColor(255, 0, 0) : QColor(192, 192, 192));
        }
      }
    }
  }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hv_contactsheet <game folder> <output folder>\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Must outlive app, which holds a reference to it; the value 1 keeps both folder arguments away
  // from Qt.
  int qargc = 1;
  QGuiApplication app(qargc, argv);
  gGame = argv[1];
  const std::filesystem::path out = argv[2];
  // Needed before the first Save, because QImage does not create folders. A folder that already
  // exists is no error.
  std::filesystem::create_directories(out);
  const QImage backs = Load("BMP/qvMR_POZ.BMP");
  // The other sheets use this first background alone, while MapMock takes the whole strip because
  // it also needs the second.
  const QImage back = Cell(backs, 42, 42, 0, 7);
  Save(UnitRows("", back), out, "units_player.png");
  Save(UnitRows("pc", back), out, "units_computer.png");
  Save(TwoCellShips(back), out, "two_cell_ships.png");
  Save(SmallLists(back), out, "small_lists.png");
  const QImage mock = MapMock(backs);
  Save(mock, out, "map_mock.png");
  // Half size in fast mode drops pixels instead of blending them, so thin lines may vanish here.
  Save(mock.scaled(mock.width() / 2, mock.height() / 2), out, "map_mock_strategic.png");
  // Stops at the first number without a file, so no set count is needed, but sets after a gap
  // would not be shown.
  for (int n = 1; std::filesystem::exists(gGame / ("BMP/qvMR_ZEM" + std::to_string(n) + ".BMP")); ++n) {
    // The temporary string lives until the call has ended, so the pointer from c_str stays valid
    // inside Save.
    Save(TileSet(n, back), out, ("tiles_" + std::to_string(n) + ".png").c_str());
    Save(TileSetJoined(n, back), out, ("tiles_joined_" + std::to_string(n) + ".png").c_str());
  }
  std::printf("hv_contactsheet: written to %s\n", out.c_str());
  return 0;
}
