// The .xls reader.
#include "platform/office/XlsReader.h"

#include <freexl.h>

#include "platform/office/XlsxReader.h"

namespace orlex::office {

namespace {

// "YYYY-MM-DD..." as "YYYYMMDD"; empty when it is no date.
std::string compactDate(const char* text) {
    std::string t = text ? text : "";
    if (t.size() < 10 || t[4] != '-' || t[7] != '-') return {};
    return t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2);
}

}  // namespace

SheetRead XlsReader::read(const std::string& path) {
    SheetRead out;
    out.file = path;
    const void* handle = nullptr;
    if (freexl_open(path.c_str(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        out.failure = "not a readable .xls workbook";
        return out;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(handle);
        out.failure = "the workbook holds no readable worksheet";
        return out;
    }
    for (unsigned int r = 0; r < rows; ++r) {
        SheetRow row;
        row.line = int(r) + 1;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) {
                freexl_close(handle);
                out.rows.clear();
                out.failure = "the worksheet is damaged";
                return out;
            }
            std::optional<Cell> cell;
            switch (v.type) {
            case FREEXL_CELL_INT: cell = Cell{CellKind::Number, std::to_string(v.value.int_value)}; break;
            case FREEXL_CELL_DOUBLE: cell = Cell{CellKind::Number, plainNumber(v.value.double_value)}; break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: cell = Cell{CellKind::Text, v.value.text_value ? v.value.text_value : ""}; break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: cell = Cell{CellKind::Date, compactDate(v.value.text_value)}; break;
            default: break;  // empty cells and times stay missing
            }
            if (cell) {
                row.cells.resize(std::size_t(c) + 1);
                row.cells[c] = std::move(cell);
            }
        }
        if (!row.cells.empty()) out.rows.push_back(std::move(row));
    }
    freexl_close(handle);
    return out;
}

}  // namespace orlex::office
