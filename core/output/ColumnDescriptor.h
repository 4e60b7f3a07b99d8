// One column of the spreadsheet list as its caller describes it in a text:
// "S,2,12.5,22,11,00,金額,totcost" - type, decimals, width, font and style digits,
// size, spacing, caption, and after the seventh comma the value expression.
#pragma once

#include <QString>
#include <optional>

namespace orlex::core {

struct ColumnDescriptor {
    QString type;        // "S"/"T" summed, "X" hidden, anything else plain
    int decimals = 0;    // rounding of the sums
    QString widthText;   // as written; see width()
    QString styleDigits; // font digit and style digit
    QString sizeText;    // two characters
    QString spacing;
    QString caption;
    QString expression;

    // Nullopt when the text has no seventh comma.
    static std::optional<ColumnDescriptor> parse(const QString& descriptor);

    bool summed() const { return type == QStringLiteral("S") || type == QStringLiteral("T"); }
    bool hidden() const { return type == QStringLiteral("X"); }
    // The sheet column width: the width text as a number, 8.38 when 0 or blank, 0.01
    // for a hidden column.
    double width() const;
};

}  // namespace orlex::core
