#pragma once
// Unit sprites: the 55 picture rows of 8 columns of both sides, the hull pieces of diagonal
// two-cell ships and the class silhouettes of last-seen markers.
#include "art_common.h"

namespace hv::art {

inline constexpr int kUnitRows = 55;
inline constexpr int kUnitCols = 8;

// All 440 pictures of one side, image number = row x 8 + column.
std::vector<QImage> DrawUnitPictures(bool computer);

// Hull piece of hull code 0..3 crossing the corner of direction 1..4 (1 top-left, 2 top-right,
// 3 bottom-right, 4 bottom-left); finished for the masked list.
QImage DrawHullPiece(int hullCode, int direction);

// Half-width of the neutral belt that two-cell ships of a hull code carry at their middle.
double BeltHalfWidth(int hullCode);

// Ghost silhouette of a class family (8..17) for last-seen markers, finished.
QImage DrawFamilySilhouette(int family);

}  // namespace hv::art
