// The BIFF8 workbook reader.
#include "platform/office/XlsReader.h"

#include <QString>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/office/ImportFileReader.h"
#include "platform/office/XlsCompoundFile.h"
#include "platform/office/XlsRecordStream.h"
#include "platform/office/XlsxReader.h"

namespace orlex::office {

namespace {

enum : std::uint16_t {
    kBof = 0x0809,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFormat = 0x041E,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kBoundSheet = 0x0085,
    kNumber = 0x0203,
    kRk = 0x027E,
    kMulRk = 0x00BD,
    kLabel = 0x0204,
    kRString = 0x00D6,
    kLabelSst = 0x00FD,
    kBoolErr = 0x0205,
    kFormula = 0x0006,
    kString = 0x0207,
    kSharedFormula = 0x04BC,
    kArray = 0x0221,
    kTable = 0x0236,
};
constexpr std::uint16_t kBiff8 = 0x0600, kGlobals = 0x0005, kWorksheet = 0x0010;
constexpr int kColumns = 256, kRows = 65536;

// What the workbook globals say about cells.
struct Globals {
    std::vector<std::string> strings;
    std::vector<bool> dateStyles;  // per XF index
    bool system1904 = false;
    std::optional<std::uint32_t> firstSheet;  // stream offset of the first worksheet's BOF
};

bool isBiff8Bof(const XlsRecord& r, std::uint16_t substream) {
    XlsBodyReader in(r);
    std::uint16_t version = 0, kind = 0;
    return r.type == kBof && in.u16(&version) && in.u16(&kind) && version == kBiff8 && kind == substream;
}

double rkValue(std::uint32_t rk) {
    double v;
    if (rk & 0x02) {
        v = double(std::int32_t(rk) >> 2);
    } else {
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

bool readSst(const XlsRecord& r, std::vector<std::string>* strings) {
    XlsBodyReader in(r);
    std::uint32_t total = 0, unique = 0;
    if (!in.u32(&total) || !in.u32(&unique)) return false;
    // The count is not trusted for memory: strings are read while the bytes last.
    for (std::uint32_t i = 0; i < unique && !in.atEnd(); ++i) {
        std::string s;
        if (!in.string(2, &s)) return false;
        strings->push_back(std::move(s));
    }
    return true;
}

bool readGlobals(std::string_view stream, Globals* g, std::string* reason) {
    XlsRecordStream records(stream);
    XlsRecord r;
    if (!records.next(&r) || !isBiff8Bof(r, kGlobals)) {
        *reason = "not a BIFF8 (Excel 97 to 2003) .xls workbook";
        return false;
    }
    std::map<int, std::string> formats;
    std::vector<int> styleFormats;
    bool ended = false;
    while (!ended && records.next(&r)) {
        XlsBodyReader in(r);
        switch (r.type) {
        case kEof: ended = true; break;
        case kDateMode: {
            std::uint16_t mode = 0;
            if (in.u16(&mode)) g->system1904 = mode == 1;
            break;
        }
        case kFormat: {
            std::uint16_t id = 0;
            std::string code;
            if (in.u16(&id) && in.string(2, &code)) formats[id] = std::move(code);
            break;
        }
        case kXf: {
            std::uint16_t font = 0, format = 0;
            if (in.u16(&font) && in.u16(&format)) styleFormats.push_back(format);
            break;
        }
        case kSst:
            if (!readSst(r, &g->strings)) {
                *reason = "the shared strings are damaged";
                return false;
            }
            break;
        case kBoundSheet: {
            std::uint32_t offset = 0;
            std::uint8_t visibility = 0, kind = 0;
            if (!g->firstSheet && in.u32(&offset) && in.u8(&visibility) && in.u8(&kind) && kind == 0) g->firstSheet = offset;
            break;
        }
        default: break;
        }
    }
    if (!ended) {
        *reason = "the workbook globals are cut short";
        return false;
    }
    for (const int id : styleFormats) {
        const auto custom = formats.find(id);
        g->dateStyles.push_back(isDateFormat(id, custom == formats.end() ? std::string() : custom->second));
    }
    return true;
}

class SheetCells {
public:
    explicit SheetCells(const Globals& g) : g_(g) {}

    bool number(std::uint16_t row, std::uint16_t column, std::uint16_t style, double value) {
        if (!std::isfinite(value)) return true;  // no number a cell can show: left missing
        const bool date = style < g_.dateStyles.size() && g_.dateStyles[style];
        return put(row, column, date ? Cell{CellKind::Date, serialDate(value, g_.system1904)}
                                     : Cell{CellKind::Number, plainNumber(value)});
    }
    bool put(std::uint16_t row, std::uint16_t column, Cell cell) {
        if (column >= kColumns || row >= kRows) return false;
        SheetRow& r = rows_[row];
        r.line = int(row) + 1;
        if (r.cells.size() <= column) r.cells.resize(std::size_t(column) + 1);
        r.cells[column] = std::move(cell);
        return true;
    }
    std::vector<SheetRow> rows() && {
        std::vector<SheetRow> out;
        out.reserve(rows_.size());
        for (auto& [row, cells] : rows_) out.push_back(std::move(cells));
        return out;
    }

private:
    const Globals& g_;
    std::map<std::uint16_t, SheetRow> rows_;
};

// The cells of the worksheet whose BOF stands at `offset`; false when it is damaged.
bool readSheet(std::string_view stream, std::uint32_t offset, const Globals& g, std::vector<SheetRow>* rows) {
    if (offset >= stream.size()) return false;
    XlsRecordStream records(stream, offset);
    XlsRecord r;
    if (!records.next(&r) || !isBiff8Bof(r, kWorksheet)) return false;
    SheetCells cells(g);
    // A string formula's text follows in a STRING record.
    bool pending = false;
    std::uint16_t pendingRow = 0, pendingColumn = 0;
    int embedded = 0;  // charts and other substreams inside the sheet, each to its own EOF
    while (records.next(&r)) {
        XlsBodyReader in(r);
        std::uint16_t row = 0, column = 0, style = 0;
        const auto cellHead = [&] { return in.u16(&row) && in.u16(&column) && in.u16(&style); };
        if (r.type == kBof) {
            ++embedded;
            continue;
        }
        if (embedded > 0) {
            if (r.type == kEof) --embedded;
            continue;
        }
        // A STRING belongs to the formula just before it, its shared or array part between.
        if (r.type != kString && r.type != kSharedFormula && r.type != kArray && r.type != kTable) pending = false;
        switch (r.type) {
        case kEof: *rows = std::move(cells).rows(); return true;
        case kNumber: {
            double v = 0;
            if (!cellHead() || !in.f64(&v) || !cells.number(row, column, style, v)) return false;
            break;
        }
        case kRk: {
            std::uint32_t rk = 0;
            if (!cellHead() || !in.u32(&rk) || !cells.number(row, column, style, rkValue(rk))) return false;
            break;
        }
        case kMulRk: {
            // row, first column, (style, RK) per column, last column
            if (r.body.size() < 6 || (r.body.size() - 6) % 6) return false;
            if (!in.u16(&row) || !in.u16(&column)) return false;
            const std::size_t count = (r.body.size() - 6) / 6;
            for (std::size_t i = 0; i < count; ++i) {
                std::uint32_t rk = 0;
                if (!in.u16(&style) || !in.u32(&rk) || column + i > 0xFFFF) return false;
                if (!cells.number(row, std::uint16_t(column + i), style, rkValue(rk))) return false;
            }
            break;
        }
        case kLabel:
        case kRString: {
            std::string text;
            if (!cellHead() || !in.string(2, &text) || !cells.put(row, column, Cell{CellKind::Text, std::move(text)})) return false;
            break;
        }
        case kLabelSst: {
            std::uint32_t index = 0;
            if (!cellHead() || !in.u32(&index) || index >= g.strings.size()) return false;
            if (!cells.put(row, column, Cell{CellKind::Text, g.strings[index]})) return false;
            break;
        }
        case kBoolErr: {
            std::uint8_t value = 0, isError = 0;
            if (!cellHead() || !in.u8(&value) || !in.u8(&isError)) return false;
            if (!isError && !cells.put(row, column, Cell{CellKind::Boolean, value ? "1" : "0"})) return false;
            break;
        }
        case kFormula: {
            if (!cellHead() || r.body.size() < 14) return false;
            const auto byte = [&](std::size_t i) { return std::uint8_t(r.body[6 + i]); };
            if (byte(6) != 0xFF || byte(7) != 0xFF) {
                double v = 0;
                if (!in.f64(&v) || !cells.number(row, column, style, v)) return false;
            } else if (byte(0) == 0) {
                pending = true;
                pendingRow = row;
                pendingColumn = column;
            } else if (byte(0) == 1) {
                if (!cells.put(row, column, Cell{CellKind::Boolean, byte(2) ? "1" : "0"})) return false;
            } else if (byte(0) == 3) {
                if (!cells.put(row, column, Cell{CellKind::Text, {}})) return false;
            }  // 2: an error value stays missing
            break;
        }
        case kString: {
            std::string text;
            if (!pending) break;
            if (!in.string(2, &text)) return false;
            if (!cells.put(pendingRow, pendingColumn, Cell{CellKind::Text, std::move(text)})) return false;
            pending = false;
            break;
        }
        default: break;
        }
    }
    return false;  // no EOF: cut short
}

}  // namespace

SheetRead XlsReader::read(const std::string& path) {
    SheetRead out;
    std::string bytes;
    if (!readFileBytes(path, &bytes, &out.failure)) {
        out.file = path;
        return out;
    }
    return parse(bytes, path);
}

SheetRead XlsReader::parse(std::string_view bytes, const std::string& file) {
    SheetRead out;
    out.file = file;
    std::string stream, reason;
    if (!XlsCompoundFile::readStream(bytes, "Workbook", &stream, &reason)) {
        out.failure = "not a readable .xls workbook (" + reason + ")";
        return out;
    }
    Globals globals;
    if (!readGlobals(stream, &globals, &out.failure)) return out;
    if (!globals.firstSheet) {
        out.failure = "the workbook holds no readable worksheet";
        return out;
    }
    if (!readSheet(stream, *globals.firstSheet, globals, &out.rows)) {
        out.rows.clear();
        out.failure = "the worksheet is damaged";
    }
    return out;
}

}  // namespace orlex::office
