// The sales-entry tile's pole display texts: type (mark6 380) "0", "1", "2", Chinese or
// English layout (mark6 381), width w of mark6 382-383 (30 when 0 or blank), cut into
// the pieces the type sends after the clear character, as Big5 bytes.
#pragma once

#include <QByteArray>
#include <vector>

#include "pos/core/PoleText.h"

namespace orlex::pos {

// The settings positions of type, layout and width (mark6 380, 381, 382-383 for thobj).
struct TilePoleMarks {
    QString k = QStringLiteral("6");
    int type = 380, layout = 381, width = 382;
    // The points tile: only the layout is read; Chinese is type "1" 30 wide, English
    // type "0" 20 wide.
    bool layoutOnly = false;
};
std::vector<QByteArray> tilePolePieces(const PosEnvironment& env, const PoleInput& input, const TilePoleMarks& marks = {});

}  // namespace orlex::pos
