// The .xlsx reader.
#include "platform/office/XlsxReader.h"

#include <zip.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace orlex::office {

namespace {

struct Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
    // The entry's bytes; false when it is missing or unreadable.
    bool entry(const std::string& name, QByteArray* out) const {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
        zip_file_t* f = zip_fopen(zip, name.c_str(), 0);
        if (!f) return false;
        out->resize(qsizetype(st.size));
        const zip_int64_t n = zip_fread(f, out->data(), st.size);
        zip_fclose(f);
        return n == zip_int64_t(st.size);
    }
};

bool isDateFormat(int id, const QString& code) {
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
    if (code.isEmpty()) return false;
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
                inXfs = true;
            } else if (inXfs && name == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                const auto it = custom.find(id);
                if (isDateFormat(id, it == custom.end() ? QString() : it->second)) dates.insert(xf);
                ++xf;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inXfs = false;
        }
    }
    return dates;
}

std::vector<std::string> sharedStrings(const QByteArray& bytes) {
    std::vector<std::string> strings;
    QXmlStreamReader xml(bytes);
    QString current;
    bool inItem = false, inPhonetic = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.name() == QLatin1String("rPh")) {
                inPhonetic = true;
            } else if (inItem && !inPhonetic && xml.name() == QLatin1String("t")) {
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
int columnOf(QStringView ref) {
    int column = 0, letters = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter()) break;
        column = column * 26 + (ch.toUpper().unicode() - 'A' + 1);
        ++letters;
    }
    return letters ? column - 1 : -1;
}

// The path of the workbook's first sheet, from the workbook and its relations.
QString firstSheetPath(const Archive& archive, bool* system1904) {
    QByteArray workbook, rels;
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
            if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

}  // namespace

std::string plainNumber(double value) {
    if (!std::isfinite(value)) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (text.find_first_of("eE") != std::string::npos) {
        // large or tiny: fixed notation, then the trailing zeros go
        std::snprintf(buffer, sizeof buffer, "%.10f", value);
        text = buffer;
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    return text;
}

std::string serialDate(double serial, bool system1904) {
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465) return {};
    long days = long(std::floor(serial));
    QDate date;
    if (system1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        if (days < 1) return {};
        if (days == 60) return "19000229";  // the 1900 system's phantom leap day
        date = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
    }
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

SheetRead XlsxReader::read(const std::string& path) {
    SheetRead out;
    out.file = path;
    Archive archive;
    int error = 0;
    archive.zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive.zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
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
    if (archive.entry("xl/sharedStrings.xml", &strings)) shared = sharedStrings(strings);
    std::set<int> dates;
    if (archive.entry("xl/styles.xml", &styles)) dates = dateStyles(styles);

    QXmlStreamReader xml(sheet);
    SheetRow row;
    int rowNumber = 0;
    QString type, ref, value, inline_;
    int style = 0, column = -1;
    bool inCell = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("row")) {
                const int r = xml.attributes().value(QLatin1String("r")).toInt();
                rowNumber = r > 0 ? r : rowNumber + 1;
                row = SheetRow{};
                row.line = rowNumber;
            } else if (name == QLatin1String("c")) {
                inCell = true;
                type = xml.attributes().value(QLatin1String("t")).toString();
                ref = xml.attributes().value(QLatin1String("r")).toString();
                style = xml.attributes().value(QLatin1String("s")).toInt();
                column = ref.isEmpty() ? int(row.cells.size()) : columnOf(ref);
                value.clear();
                inline_.clear();
            } else if (inCell && name == QLatin1String("v")) {
                value = xml.readElementText();
            } else if (inCell && name == QLatin1String("t")) {
                inline_ += xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("c") && inCell) {
                inCell = false;
                std::optional<Cell> cell;
                if (type == QLatin1String("s")) {
                    const int i = value.toInt();
                    if (i >= 0 && std::size_t(i) < shared.size()) cell = Cell{CellKind::Text, shared[std::size_t(i)]};
                } else if (type == QLatin1String("inlineStr")) {
                    cell = Cell{CellKind::Text, inline_.toStdString()};
                } else if (type == QLatin1String("str")) {
                    cell = Cell{CellKind::Text, value.toStdString()};
                } else if (type == QLatin1String("b")) {
                    cell = Cell{CellKind::Boolean, value.trimmed() == QLatin1String("1") ? "1" : "0"};
                } else if (type.isEmpty() || type == QLatin1String("n")) {
                    bool ok = false;
                    const double number = value.toDouble(&ok);
                    if (ok && dates.count(style)) cell = Cell{CellKind::Date, serialDate(number, system1904)};
                    else if (ok) cell = Cell{CellKind::Number, plainNumber(number)};
                }  // "e" (an error) and empty cells stay missing
                if (cell && column >= 0 && column < 16384) {
                    if (row.cells.size() <= std::size_t(column)) row.cells.resize(std::size_t(column) + 1);
                    row.cells[std::size_t(column)] = std::move(cell);
                }
            } else if (name == QLatin1String("row")) {
                if (!row.cells.empty()) out.rows.push_back(std::move(row));
                row = SheetRow{};
            }
        }
    }
    if (xml.hasError()) {
        out.rows.clear();
        out.failure = "the worksheet is damaged (" + xml.errorString().toStdString() + ")";
    }
    return out;
}

}  // namespace orlex::office
