/*
 * Expands a short list of coloured bands into the purchase screen's row table, once during static
 * initialisation, and then searches that constant table in either direction, from row to class or
 * from class to row.
 */
#include "purchase_list.h"

namespace hv {

namespace {
Table<TPurchaseRow, 1, PurchaseRowCount> BuildPurchaseList() {
  struct Band {
    std::uint8_t colour;
    std::initializer_list<std::uint8_t> classes;
  };
  const Band bands[] = {
      {1, {20, 22, 23}},
      {2, {25, 27, 28}},
      {1, {30, 32, 33}},
      {2, {10, 13, 14, 16}},
      {1, {40, 42, 43, 44, 46}},
      {2, {50, 52, 53, 54, 56, 58}},
      {1, {90, 93, 96}},
      {2, {63, 64, 66, 68}},
      {1, {80, 81, 82, 83, 84, 86, 87, 88}},
      {2, {70, 72, 73, 74, 76, 78}},
      {1, {35, 36, 37, 38}},
      {2, {107, 108, 109}},
      {1, {100, 103, 104, 105, 106}},
  };
  Table<TPurchaseRow, 1, PurchaseRowCount> list;
  int row = 1;
  // Numbering runs on from band to band: classes 20, 22 and 23 take rows 1..3, and class 25 starts
  // the next band at row 4. The band sizes have to add up to PurchaseRowCount (57), or rows stay
  // empty or the index runs past the table.
  for (const Band& band : bands)
    for (std::uint8_t cls : band.classes) list[row++] = TPurchaseRow{cls, band.colour};
  return list;
}
}  // namespace

const Table<TPurchaseRow, 1, PurchaseRowCount> PurchaseList = BuildPurchaseList();

std::pair<std::uint8_t, std::uint8_t> LookupPurchaseList(int row, std::uint8_t cls) {
  if (row != 0) return {PurchaseList[row].Class, PurchaseList[row].RowColour};
  // Class 0 also marks an unfilled row, so it is answered before the search.
  if (cls == 0) return {0, 0};
  for (int r = 1; r <= PurchaseRowCount; ++r)
    if (PurchaseList[r].Class == cls) return {static_cast<std::uint8_t>(r), 0};
  return {0, 0};
}

}  // namespace hv
