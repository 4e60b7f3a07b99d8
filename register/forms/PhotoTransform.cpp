/*
 * Splits the value into value % 4 quarter turns and a mirror from 4 upwards: 6 gives 6 % 4 = 2, so
 * 180 degrees, then the mirror.
 */
#include "register/forms/PhotoTransform.h"

#include <QTransform>

namespace orlex::assets {

QImage rotateFlip(const QImage& picture, int value) {
    if (value < 0 || value > kLastRotateFlip || picture.isNull()) return picture;
    QImage turned = picture;
    if (const int quarter = value % 4; quarter != 0) turned = picture.transformed(QTransform().rotate(90.0 * quarter));
    if (value >= 4) turned = turned.transformed(QTransform().scale(-1, 1));
    return turned;
}

}  // namespace orlex::assets
