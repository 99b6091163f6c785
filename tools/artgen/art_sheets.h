#pragma once
// The small sprite sheets: markers, backgrounds, overlays, explosions, flags, icons and the
// uncut helper pictures.
#include "art_common.h"

namespace hv::art {

inline constexpr int kSides = 12;

QImage MarkerSheet();         // MR_SIM.BMP, 1 x 19 of 42 x 42
QImage HullMarkSheet();       // MR_COSAK.BMP, 4 x 4 of 42 x 42
QImage BackgroundSheet();     // qvMR_POZ.BMP, 1 x 7 of 42 x 42
QImage AirCoverSheet();       // MR_SARA.BMP, 1 x 3 of 42 x 42
QImage ExplosionSheet();      // MR_BUM.BMP, 3 x 5 of 42 x 42
QImage FlagSheet();           // ZASTAVE.BMP, 1 x 12 of 50 x 35
QImage SmallFlagSheet();      // MR_MZAS.BMP, 1 x 12 of 17 x 12
QImage MarkIconSheet(int kind);  // 0 qvMR_OZN, 1 qvMR_OZN2 (acted), 2 qvMR_OZNpc; 21 x 3 of 14 x 8
QImage DamageSheet();         // MR_STETA.BMP, 1 x 4 of 17 x 17
QImage TechSheet();           // qvMR_TECH.BMP, 1 x 5 of 13 x 15
QImage RadarBrush();          // qvBRUSH2.BMP, 8 x 8
QImage BlankCell();           // qv0.BMP, 42 x 42
QImage MedalSheet();          // MR_MED.BMP, 220 x 410, medals 70 x 100 at a pitch of 71
QImage MedalWork();           // bmPOM1.BMP, 70 x 100
QImage RankBadgeSheet();      // MR_CIN.BMP, 51 wide, badges 51 x 15 at a pitch of 16

// One faction's flag at any size (used by the flag sheets and the screen pictures).
void PaintFlag(QPainter& p, int side, const QRect& r);

}  // namespace hv::art
