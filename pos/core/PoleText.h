// The pole display's texts for the current line of a goods click, as the Big5 bytes
// sent: widths count bytes, texts are cut at character boundaries, a character Big5
// lacks goes as "?". The width comes from the host's settings (30 when unset).
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/text/Decimal.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

struct PoleInput {
    QString name;             // goodname2 of the current line
    text::Decimal quantity;   // its tradeqty
    text::Decimal amount;     // quantity x saleprice, rounded to the amount decimals
    text::Decimal total;      // tax + order amount
};

// W of mark8 397-398: 30 when 0, blank or not two digits.
int poleWidth(const PosEnvironment& env);
// The texts of the layout of mark7 367 and the language of mark8 396; none for an
// unknown Chinese layout.
std::vector<QByteArray> poleTexts(const PosEnvironment& env, const PoleInput& input);

}  // namespace orlex::pos
