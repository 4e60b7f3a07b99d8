// The photo viewer's rotation and mirroring: the eight values of the rotate-and-flip
// numbering (0 none; 1, 2, 3 turn 90, 180, 270 degrees clockwise; 4 mirror left to right;
// 5, 6, 7 turn 90, 180, 270 degrees and then mirror).
#pragma once

#include <QImage>

namespace orlex::assets {

constexpr int kLastRotateFlip = 7;

// Values outside 0..7 leave the picture as it is.
QImage rotateFlip(const QImage& picture, int value);

}  // namespace orlex::assets
