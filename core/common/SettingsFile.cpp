// Reading and writing the settings file's line format.
#include "core/common/SettingsFile.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace orlex::core {
namespace {

// Turns variables into text lines and back: writing formats all lines in memory and hands them to
// QSaveFile in one go, while reading splits the file and lets a LineReader consume each line from
// left to right. Formatting and parsing mirror each other, type letter by type letter and escape
// by escape, so a change on one side needs its counterpart on the other. Line feeds inside a text
// must be escaped, because reading splits at line feeds before it looks at quotes.
QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20) {
                // The hex escape has two digits, so character 1 becomes \x01; the reader steps
                // over two digits as well.
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString formatValue(const SettingValue& v) {
    switch (v.kind()) {
    case SettingValue::Kind::Text: return QStringLiteral("C ") + quoted(v.asText());
    case SettingValue::Kind::Number:
        return QStringLiteral("N ") + QString::fromStdString(v.asNumber().toString());
    case SettingValue::Kind::Date:
        // An empty date still needs a word on the line, because the reader rejects a type letter
        // with nothing after it; the dash fills that place.
        return QStringLiteral("D ") +
               (v.asDate().isEmpty() ? QStringLiteral("-") : QString::fromStdString(v.asDate().dtos()));
    case SettingValue::Kind::Logical: return v.asLogical() ? QStringLiteral("L T") : QStringLiteral("L F");
    case SettingValue::Kind::Array: {
        QString out = QStringLiteral("A %1 %2").arg(v.rows()).arg(v.columns());
        // Each element carries its own type letter, so a 1 x 2 array of the texts a and b is
        // written as A 1 2 C "a" C "b".
        for (const SettingValue& e : v.elements()) out += QLatin1Char(' ') + formatValue(e);
        return out;
    }
    }
    return {};
}

// The most elements an array variable may declare; the largest the program keeps (the
// rights matrix) has 12000.
constexpr int kMaxArrayCells = 1000000;

// Reads tokens from one line; a quoted token is unescaped.
class LineReader {
public:
    explicit LineReader(const QString& line) : line_(line) {}

    bool atEnd() {
        skipBlanks();
        return pos_ >= line_.size();
    }

    // Only a blank ends a word, so a tab or a quote becomes part of it. At the end of the line
    // there is no word.
    std::optional<QString> word() {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < line_.size() && line_[pos_] != QLatin1Char(' ')) ++pos_;
        if (pos_ == start) return std::nullopt;
        return line_.mid(start, pos_ - start);
    }

    // Blanks are skipped only before the opening quote and kept after it. A text that lacks its
    // closing quote or stops right after a backslash gives nothing.
    std::optional<QString> quotedText() {
        skipBlanks();
        if (pos_ >= line_.size() || line_[pos_] != QLatin1Char('"')) return std::nullopt;
        ++pos_;
        QString out;
        while (pos_ < line_.size()) {
            const QChar c = line_[pos_++];
            if (c == QLatin1Char('"')) return out;
            if (c != QLatin1Char('\\')) {
                out += c;
                continue;
            }
            if (pos_ >= line_.size()) return std::nullopt;
            const QChar e = line_[pos_++];
            switch (e.unicode()) {
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case 't': out += QLatin1Char('\t'); break;
            case 'x': {
                bool ok = false;
                const int code = line_.mid(pos_, 2).toInt(&ok, 16);
                if (!ok) return std::nullopt;
                out += QChar(char16_t(code));
                pos_ += 2;
                break;
            }
            default: out += e;
            }
        }
        return std::nullopt;
    }

    // Reads one type letter with its payload and leaves the position just behind them, so the
    // array case can call it again for each element. A malformed part gives nothing, and the
    // caller then drops the whole line.
    std::optional<SettingValue> value() {
        const auto type = word();
        if (!type || type->size() != 1) return std::nullopt;
        switch (type->at(0).unicode()) {
        case 'C': {
            auto t = quotedText();
            if (!t) return std::nullopt;
            return SettingValue::text(*t);
        }
        case 'N': {
            const auto w = word();
            if (!w) return std::nullopt;
            const auto d = text::Decimal::parse(w->toStdString());
            if (!d) return std::nullopt;
            return SettingValue::number(*d);
        }
        case 'D': {
            const auto w = word();
            if (!w) return std::nullopt;
            if (*w == QStringLiteral("-")) return SettingValue::date(text::Date());
            const auto d = text::Date::fromDtos(w->toStdString());
            if (!d) return std::nullopt;
            return SettingValue::date(*d);
        }
        case 'L': {
            const auto w = word();
            if (!w || (*w != QStringLiteral("T") && *w != QStringLiteral("F"))) return std::nullopt;
            return SettingValue::logical(*w == QStringLiteral("T"));
        }
        case 'A': {
            const auto r = word();
            const auto c = word();
            bool okRows = false;
            bool okColumns = false;
            // A missing or non-numeric count leaves its flag false and is refused by the check
            // below, together with counts out of range.
            const int rows = r ? r->toInt(&okRows) : 0;
            const int columns = c ? c->toInt(&okColumns) : 0;
            // Each bound alone, so that the product cannot overflow.
            if (!okRows || !okColumns || rows < 0 || columns < 0 || rows > kMaxArrayCells || columns > kMaxArrayCells ||
                qint64(rows) * columns > kMaxArrayCells) {
                return std::nullopt;
            }
            std::vector<SettingValue> elements;
            // With zero rows or columns no element is read, so A 0 5 is a valid, empty array.
            for (int i = 0; i < rows * columns; ++i) {
                auto e = value();
                // Arrays do not nest: an element that is itself an array makes the whole line
                // unreadable, as does a missing element.
                if (!e || e->kind() == SettingValue::Kind::Array) return std::nullopt;
                elements.push_back(std::move(*e));
            }
            return SettingValue::array(rows, columns, std::move(elements));
        }
        default: return std::nullopt;
        }
    }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_] == QLatin1Char(' ')) ++pos_;
    }
    // Held by reference, so the line must outlive the reader.
    const QString& line_;
    qsizetype pos_ = 0;
};

}  // namespace

// The name is written without quotes or escapes, so it must contain no blank and must not start
// with "#", or the line would not read back under the same name.
QString SettingsFile::formatLine(const QString& name, const SettingValue& value) {
    return name + QLatin1Char(' ') + formatValue(value);
}

Outcome SettingsFile::read(const QString& path, Contents* contents) {
    QFile file(path);
    if (!file.exists()) {
        return Outcome::failure(Outcome::Code::NotFound, QStringLiteral("找不到設定檔 %1").arg(path));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Outcome::failure(Outcome::Code::Failed,
                                QStringLiteral("設定檔 %1 無法讀取: %2").arg(path, file.errorString()));
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Cleared only once the file is open, so after NotFound or Failed the caller's lists are as
    // they were.
    contents->variables.clear();
    contents->problems.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Accepts lines ended by carriage return and line feed. Left in place, the return would
        // join the last word, and L T would no longer match T.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        LineReader reader(line);
        const auto name = reader.word();
        auto value = reader.value();
        // Surplus text also spoils a line: in "x N 5 6" the 6 remains after the value, so the line
        // is reported instead of being half read.
        if (!name || !value || !reader.atEnd()) {
            contents->problems.append(QStringLiteral("第 %1 行: %2").arg(i + 1).arg(line.left(60)));
            continue;
        }
        // Duplicate names are kept in file order, so when the list is applied in sequence the
        // later line overrides the earlier one.
        contents->variables.append({name->toLower(), std::move(*value)});
    }
    return Outcome::success();
}

Outcome SettingsFile::write(const QString& path, const Variables& variables) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Outcome::failure(Outcome::Code::Failed,
                                QStringLiteral("設定檔 %1 無法寫入: %2").arg(path, file.errorString()));
    }
    QByteArray bytes = "# program variables\n";
    for (const auto& [name, value] : variables) bytes += formatLine(name, value).toUtf8() + '\n';
    // A short write returns before commit is called, and until commit succeeds QSaveFile leaves
    // the existing file as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return Outcome::failure(Outcome::Code::Failed,
                                QStringLiteral("設定檔 %1 無法寫入: %2").arg(path, file.errorString()));
    }
    return Outcome::success();
}

}  // namespace orlex::core
