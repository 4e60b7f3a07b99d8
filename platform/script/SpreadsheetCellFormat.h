// How one spreadsheet cell looks: font, style, size, alignment, wrapping and borders.
// Unset parts leave the cell as the workbook has it.
#pragma once

#include <QString>

#include <optional>

namespace orlex::script {

struct SpreadsheetCellFormat {
    enum class Align { Default, Left, Centre, Right };
    enum Border { None = 0, Left = 1, Top = 2, Bottom = 4, Right = 8, All = 15 };

    QString fontName;                 // empty: unchanged
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    Align align = Align::Default;
    bool wrap = false;
    bool alignTop = false;
    int borders = None;               // thin continuous lines on these edges
    bool mediumTopBottom = false;     // caption rows: medium lines at top and bottom
    bool textFormat = false;          // number format "@"

    friend bool operator==(const SpreadsheetCellFormat&, const SpreadsheetCellFormat&) = default;
};

}  // namespace orlex::script
