// Reads the first sheet of an .xlsx file back for tests: cell values with their font,
// borders, alignment and number format, column widths, page breaks and grid lines.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace orlex::core::testing {

struct XlsxCell {
    QString text;                   // shared or inline string
    std::optional<double> number;   // numeric cell (dates too)
    QString font;
    bool bold = false, italic = false;
    double size = 0;
    QString left, right, top, bottom;  // border styles: "thin", "medium", "" none
    bool wrap = false, alignTop = false, centred = false;
    QString numberFormat;           // "@", "yyyy/mm/dd", "" general
    bool exists = false;
};

class XlsxSheet {
public:
    // False when the file cannot be read as a workbook.
    bool load(const QString& path);

    // "B7" style reference.
    XlsxCell cell(const QString& reference) const { return cells_.value(reference); }
    QString text(const QString& reference) const { return cells_.value(reference).text; }
    double number(const QString& reference) const { return cells_.value(reference).number.value_or(-999999); }
    // The used cells of a row, in column order, as "A:text" or "B=number".
    QStringList row(int row) const;
    double columnWidth(int column) const { return widths_.value(column, 0); }
    const QList<int>& rowBreaks() const { return breaks_; }
    bool gridLinesHidden() const { return gridHidden_; }
    int lastRow() const { return lastRow_; }

private:
    QMap<QString, XlsxCell> cells_;
    QMap<int, double> widths_;
    QList<int> breaks_;
    bool gridHidden_ = false;
    int lastRow_ = 0;
};

}  // namespace orlex::core::testing
