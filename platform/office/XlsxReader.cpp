// The .xlsx reader.
#include "platform/office/XlsxReader.h"

#include <zip.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <map>
#include <set>

namespace orlex::office {

namespace {

// Opens a workbook as a zip archive and turns its first worksheet into rows of typed cells.
// XlsxReader::read drives the work: firstSheetPath finds the worksheet part and the date system,
// sharedStrings and dateStyles build the lookup tables, and SheetScanner then walks the sheet's
// bytes with them. Cells refer to strings and styles by position, so both tables must count
// entries in file order. An absent strings or styles part leaves its table empty, while an absent
// worksheet is a failure.
struct Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
    // The entry's bytes; false when it is missing or unreadable.
    bool entry(const std::string& name, QByteArray* out) const {
        zip_stat_t st;
        zip_stat_init(&st);
        // The buffer is sized from the entry's stated size, so an entry without one cannot be
        // read.
        if (zip_stat(zip, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
        zip_file_t* f = zip_fopen(zip, name.c_str(), 0);
        if (!f) return false;
        out->resize(qsizetype(st.size));
        const zip_int64_t n = zip_fread(f, out->data(), st.size);
        zip_fclose(f);
        // An error (-1) and a short read both fail here, though the buffer has already been
        // resized by then.
        return n == zip_int64_t(st.size);
    }
};

bool isDateFormat(int id, const QString& code) {
    // Built-in formats are known by id alone, so they are settled before the code is looked at.
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
    if (code.isEmpty()) return false;
    // Quoted and backslash-escaped characters are literal text, not format letters: in 0" days"
    // the d and y do not count, while yyyy/mm/dd is a date at its first y.
    bool inQuote = false, escaped = false;
    for (QChar ch : code) {
        if (escaped) {
            escaped = false;
            continue;
        }
        if (ch == QLatin1Char('\\')) escaped = true;
        else if (ch == QLatin1Char('"')) inQuote = !inQuote;
        else if (!inQuote && ch == QLatin1Char('[')) return false;  // a colour or condition: rare, not a date
        else if (!inQuote && QStringLiteral("ymdYMD").contains(ch)) return true;
    }
    return false;
}

// The style indexes (cellXfs positions) whose number format is a date.
std::set<int> dateStyles(const QByteArray& styles) {
    // One pass is enough because the styles part lists its custom formats ahead of cellXfs, so
    // each code is known when an xf refers to it.
    std::map<int, QString> custom;
    std::set<int> dates;
    QXmlStreamReader xml(styles);
    bool inXfs = false;
    int xf = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("numFmt")) {
                custom[xml.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    xml.attributes().value(QLatin1String("formatCode")).toString();
            } else if (name == QLatin1String("cellXfs")) {
                // Elements named xf also occur in cellStyleXfs. Counting those would shift the
                // indexes that cells use.
                inXfs = true;
            } else if (inXfs && name == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                const auto it = custom.find(id);
                if (isDateFormat(id, it == custom.end() ? QString() : it->second)) dates.insert(xf);
                // Counts every xf, date or not: if the third one has numFmtId 14, index 2 goes
                // into the set.
                ++xf;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inXfs = false;
        }
    }
    return dates;
}

// An item's place in the result is the index cells refer to, so an empty item still gets an entry.
std::vector<std::string> sharedStrings(const QByteArray& bytes) {
    std::vector<std::string> strings;
    QXmlStreamReader xml(bytes);
    QString current;
    bool inItem = false, inPhonetic = false;
    // A parse error also ends this loop, and the strings gathered before it are kept.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.name() == QLatin1String("rPh")) {
                // Phonetic readings have t elements of their own, which would otherwise be mixed
                // into the visible text.
                inPhonetic = true;
            } else if (inItem && !inPhonetic && xml.name() == QLatin1String("t")) {
                // Rich text has one t per run, so the pieces are joined: runs "ab" and "cd" give
                // "abcd".
                current += xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("si")) {
                strings.push_back(current.toStdString());
                inItem = false;
            } else if (xml.name() == QLatin1String("rPh")) {
                inPhonetic = false;
            }
        }
    }
    return strings;
}

// 0-based column of a cell reference such as "AB12"; -1 when it holds no letters.
int columnOf(std::string_view ref) {
    // Letters act as base-26 digits from 1 to 26: for AB12, A gives 1, B gives 1 * 26 + 2 = 28,
    // the digit stops the loop, and the result is 27.
    int column = 0, letters = 0;
    for (char ch : ref) {
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z') break;
        column = column * 26 + (ch - 'A' + 1);
        ++letters;
    }
    return letters ? column - 1 : -1;
}

// The path of the workbook's first sheet, from the workbook and its relations.
QString firstSheetPath(const Archive& archive, bool* system1904) {
    QByteArray workbook, rels;
    // Without a workbook part the path is empty, which read reports as a failure. A missing
    // relation instead falls back to the usual sheet name.
    if (!archive.entry("xl/workbook.xml", &workbook)) return {};
    QString rid;
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("workbookPr")) {
            const auto v = xml.attributes().value(QLatin1String("date1904"));
            *system1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet") && rid.isEmpty()) {
            // The relation id carries a namespace prefix, and name() leaves the prefix out, so
            // r:id matches while sheetId does not.
            for (const QXmlStreamAttribute& a : xml.attributes())
                if (a.name() == QLatin1String("id")) rid = a.value().toString();
        }
    }
    if (rid.isEmpty() || !archive.entry("xl/_rels/workbook.xml.rels", &rels)) return QStringLiteral("xl/worksheets/sheet1.xml");
    QXmlStreamReader r(rels);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship") &&
            r.attributes().value(QLatin1String("Id")) == rid) {
            QString target = r.attributes().value(QLatin1String("Target")).toString();
            // A target with a leading slash counts from the archive root, where entry names have
            // no such slash. Others are relative to xl/, so worksheets/sheet1.xml becomes
            // xl/worksheets/sheet1.xml.
            if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}


// A worksheet part read by a plain scan of its bytes: the sheet data is a flat list of
// rows and cells, and a general XML reader spends most of its time on what the cells
// never use. Handles self-closing cells, inline and rich-text strings and the five
// entities and character references.
class SheetScanner {
public:
    // Only a view is kept, so the byte array must outlive the scanner and stay unchanged.
    explicit SheetScanner(const QByteArray& bytes) : s_(bytes.constData(), std::size_t(bytes.size())) {}

    bool read(const std::vector<std::string>& shared, const std::set<int>& dates, bool system1904,
              std::vector<SheetRow>* rows) {
        const std::size_t data = s_.find("<sheetData");
        // A worksheet without sheet data is a valid empty sheet; bytes with no worksheet element
        // at all are damaged.
        if (data == std::string_view::npos) return s_.find("<worksheet") != std::string_view::npos;
        at_ = data;
        SheetRow row;
        int rowNumber = 0;
        bool inRow = false;
        while (true) {
            const std::size_t lt = s_.find('<', at_);
            if (lt == std::string_view::npos) return false;  // no end of the sheet data
            at_ = lt + 1;
            if (starts("/sheetData")) break;
            if (starts("row") && boundary(3)) {
                const std::string_view tag = tagBody();
                // An empty tag with the position at the end is how tagBody reports a missing ">".
                if (tag.empty() && at_ >= s_.size()) return false;
                const int r = std::atoi(std::string(attribute(tag, "r")).c_str());
                // A row without a number follows the one before it: after row 5 comes 6.
                rowNumber = r > 0 ? r : rowNumber + 1;
                row = SheetRow{};
                row.line = rowNumber;
                inRow = !tag.ends_with('/');
                // A self-closing row has no end tag and adds nothing, but its number still counts
                // for the next row.
                if (!inRow) continue;
            } else if (starts("/row")) {
                // Rows with no kept cells are left out, so callers must use row.line and not the
                // position in rows.
                if (inRow && !row.cells.empty()) rows->push_back(std::move(row));
                row = SheetRow{};
                inRow = false;
            } else if (starts("c") && boundary(1)) {
                const std::string_view tag = tagBody();
                if (at_ >= s_.size()) return false;
                const std::string_view type = attribute(tag, "t");
                const std::string_view ref = attribute(tag, "r");
                // Without an "s" attribute atoi gets an empty text and gives 0, the first cell
                // style.
                const int style = std::atoi(std::string(attribute(tag, "s")).c_str());
                int column = ref.empty() ? int(row.cells.size()) : columnOf(ref);
                std::string value, inlineText;
                bool gotValue = false;
                if (!tag.ends_with('/')) {
                    const std::size_t end = s_.find("</c>", at_);
                    if (end == std::string_view::npos) return false;
                    const std::string_view body = s_.substr(at_, end - at_);
                    // Moves past the whole cell, so the outer loop does not meet the tags inside
                    // it.
                    at_ = end + 4;
                    gotValue = element(body, "v", &value);
                    texts(body, &inlineText);
                }
                std::optional<Cell> cell;
                if (type == "s") {
                    const int i = std::atoi(value.c_str());
                    // An index outside the table leaves the cell missing.
                    if (gotValue && i >= 0 && std::size_t(i) < shared.size()) cell = Cell{CellKind::Text, shared[std::size_t(i)]};
                } else if (type == "inlineStr") {
                    cell = Cell{CellKind::Text, inlineText};
                } else if (type == "str") {
                    if (gotValue) cell = Cell{CellKind::Text, value};
                } else if (type == "b") {
                    if (gotValue) cell = Cell{CellKind::Boolean, value == "1" ? "1" : "0"};
                } else if ((type.empty() || type == "n") && gotValue && !value.empty()) {
                    char* end = nullptr;
                    const double number = std::strtod(value.c_str(), &end);
                    // The whole value must be a number; "12abc" stops strtod early and the cell
                    // stays missing.
                    if (end && *end == '\0')
                        cell = dates.count(style) ? Cell{CellKind::Date, serialDate(number, system1904)}
                                                  : Cell{CellKind::Number, plainNumber(number)};
                }  // "e" (an error) and empty cells stay missing
                // A sheet has 16384 columns, A to XFD. The limit also keeps an absurd reference
                // from growing the row without bound.
                if (cell && column >= 0 && column < 16384) {
                    // Grows only when needed, leaving gaps as missing cells: a row that starts at
                    // C5 gets three entries, the first two empty. A repeated reference overwrites
                    // the earlier cell.
                    if (row.cells.size() <= std::size_t(column)) row.cells.resize(std::size_t(column) + 1);
                    row.cells[std::size_t(column)] = std::move(cell);
                }
            }
        }
        return true;
    }

private:
    // The position is at most the size here, so substr does not throw; near the end it gives a
    // shorter piece that fails to match.
    bool starts(std::string_view word) const { return s_.substr(at_, word.size()) == word; }
    // The character after the name ends it (a blank, ">" or "/").
    bool boundary(std::size_t length) const {
        const std::size_t i = at_ + length;
        return i < s_.size() && (s_[i] == ' ' || s_[i] == '>' || s_[i] == '/' || s_[i] == '\t' || s_[i] == '\n' || s_[i] == '\r');
    }
    // The start tag from the name to before ">", the pointer after it.
    std::string_view tagBody() {
        const std::size_t gt = s_.find('>', at_);
        if (gt == std::string_view::npos) {
            at_ = s_.size();
            return {};
        }
        const std::string_view tag = s_.substr(at_, gt - at_);
        at_ = gt + 1;
        return tag;
    }
    static std::string_view attribute(std::string_view tag, std::string_view name) {
        // The name must follow a blank and precede an equals sign and a quote. Looking for "r" in
        // row r="3", the r of "row" is refused because nothing stands before it.
        for (std::size_t i = tag.find(name); i != std::string_view::npos; i = tag.find(name, i + 1)) {
            const bool start = i > 0 && (tag[i - 1] == ' ' || tag[i - 1] == '\t' || tag[i - 1] == '\n' || tag[i - 1] == '\r');
            const std::size_t eq = i + name.size();
            if (!start || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\'')) continue;
            // The value ends at the same kind of quote that opened it. The result is a view into
            // the tag, with entities left as they are.
            const std::size_t close = tag.find(tag[eq + 1], eq + 2);
            if (close == std::string_view::npos) return {};
            return tag.substr(eq + 2, close - eq - 2);
        }
        return {};
    }
    static void unescape(std::string_view text, std::string* out) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '&') {
                *out += text[i];
                continue;
            }
            const std::size_t semi = text.find(';', i);
            // A lone "&" with no semicolon after it is copied unchanged, as are unknown entities
            // further down.
            if (semi == std::string_view::npos) {
                *out += text[i];
                continue;
            }
            const std::string_view e = text.substr(i + 1, semi - i - 1);
            if (e == "amp") *out += '&';
            else if (e == "lt") *out += '<';
            else if (e == "gt") *out += '>';
            else if (e == "quot") *out += '"';
            else if (e == "apos") *out += '\'';
            else if (e.starts_with('#')) {
                // Both forms of a character reference end up here: #x41 drops two characters and
                // is read in base 16, #65 drops one and is read in base 10, and both give "A".
                const bool hex = e.size() > 1 && (e[1] == 'x' || e[1] == 'X');
                const unsigned long cp = std::strtoul(std::string(e.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10);
                const char32_t one = char32_t(cp);
                *out += QString::fromUcs4(&one, 1).toStdString();
            } else {
                *out += std::string(text.substr(i, semi - i + 1));
            }
            // The loop then steps past the semicolon, so output is not unescaped a second time:
            // &amp;lt; becomes &lt; and stays so.
            i = semi;
        }
    }
    // The text of the first <name>...</name> in the body.
    static bool element(std::string_view body, std::string_view name, std::string* out) {
        const std::string open = "<" + std::string(name) + ">";
        const std::size_t start = body.find(open);
        if (start == std::string_view::npos) return false;
        const std::size_t end = body.find("</" + std::string(name) + ">", start);
        if (end == std::string_view::npos) return false;
        unescape(body.substr(start + open.size(), end - start - open.size()), out);
        return true;
    }
    // Every <t> or <t ...> text of the body (inline and rich-text strings), phonetic runs aside.
    static void texts(std::string_view body, std::string* out) {
        for (std::size_t i = body.find("<t"); i != std::string_view::npos; i = body.find("<t", i + 2)) {
            const char next = i + 2 < body.size() ? body[i + 2] : '\0';
            // Keeps out longer element names that merely begin with t.
            if (next != '>' && next != ' ') continue;
            const std::size_t gt = body.find('>', i);
            // A self-closing t has no end tag, and searching for one would swallow the next
            // element's text.
            if (gt == std::string_view::npos || body[gt - 1] == '/') continue;
            const std::size_t end = body.find("</t>", gt);
            if (end == std::string_view::npos) return;
            const std::size_t phonetic = body.rfind("<rPh", i);
            const std::size_t phoneticEnd = phonetic == std::string_view::npos ? 0 : body.find("</rPh>", phonetic);
            // The nearest rPh before this t must already be closed. If its end tag comes later, or
            // is absent (npos is larger than any position), the text is phonetic and is skipped.
            if (phonetic == std::string_view::npos || phoneticEnd < i) unescape(body.substr(gt + 1, end - gt - 1), out);
            i = end;
        }
    }

    std::string_view s_;
    // The scan position: read and tagBody advance it, while starts and boundary only look ahead
    // from it.
    std::size_t at_ = 0;
};

}  // namespace

// The QString argument selects the file-local overload, so this does not call itself.
bool isDateFormat(int id, const std::string& code) { return isDateFormat(id, QString::fromStdString(code)); }

std::string plainNumber(double value) {
    if (!std::isfinite(value)) return {};
    char buffer[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. This format drops
    // trailing zeros itself, so 3.0 prints as 3.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    // An exponent appears from 1e15 up and below 0.0001. For 0.00001 the first text is 1e-05, the
    // second 0.0000100000, and trimming leaves 0.00001.
    if (text.find_first_of("eE") != std::string::npos) {
        // large or tiny: fixed notation, then the trailing zeros go
        std::snprintf(buffer, sizeof buffer, "%.10f", value);
        text = buffer;
        // Trimming stops at the point, so the zeros of a whole number such as 1000000000000000
        // survive.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    return text;
}

std::string serialDate(double serial, bool system1904) {
    // 2958465 is 31 December 9999 in the 1900 system. Checking first also keeps NaN and huge
    // values away from the conversion to long.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465) return {};
    // The fraction is the time of day and is dropped: 45292.75 becomes 45292, which is 1 January
    // 2024 in the 1900 system.
    long days = long(std::floor(serial));
    QDate date;
    if (system1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // Day 0 is no date in the 1900 system, whereas in the 1904 system it is 1 January 1904.
        if (days < 1) return {};
        if (days == 60) return "19000229";  // the 1900 system's phantom leap day
        // The base moves back one day after serial 60, which no real date uses: 59 gives 28
        // February 1900 and 61 gives 1 March.
        date = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
    }
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

SheetRead XlsxReader::read(const std::string& path) {
    SheetRead out;
    out.file = path;
    Archive archive;
    int error = 0;
    // ZIP_CHECKCONS asks libzip for extra consistency checks, so an inconsistent archive is
    // refused at opening.
    archive.zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive.zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        // The message text belongs to the error object, so it is copied before zip_error_fini.
        out.failure = std::string("not a readable workbook (") + zip_error_strerror(&e) + ")";
        zip_error_fini(&e);
        return out;
    }
    bool system1904 = false;
    const QString sheetPath = firstSheetPath(archive, &system1904);
    QByteArray sheet, strings, styles;
    if (sheetPath.isEmpty() || !archive.entry(sheetPath.toStdString(), &sheet)) {
        out.failure = "the workbook holds no readable worksheet";
        return out;
    }
    std::vector<std::string> shared;
    // A workbook without shared text may have no such part, so its absence is not a failure.
    if (archive.entry("xl/sharedStrings.xml", &strings)) shared = sharedStrings(strings);
    std::set<int> dates;
    if (archive.entry("xl/styles.xml", &styles)) dates = dateStyles(styles);

    SheetScanner scan(sheet);
    if (!scan.read(shared, dates, system1904, &out.rows)) {
        // Rows read before the damage was met are dropped, so a failure comes without partial
        // data.
        out.rows.clear();
        out.failure = "the worksheet is damaged";
    }
    return out;
}

}  // namespace orlex::office
