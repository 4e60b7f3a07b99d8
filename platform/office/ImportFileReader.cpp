// Import files by kind.
#include "platform/office/ImportFileReader.h"

#include <QFile>
#include <QString>

#include "platform/office/CsvReader.h"
#include "platform/office/FixedWidthReader.h"
#include "platform/office/XlsReader.h"
#include "platform/office/XlsxReader.h"
#include "platform/text/TextDecode.h"

namespace orlex::office {

bool readFileBytes(const std::string& path, std::string* bytes, std::string* reason) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        *reason = "the file does not exist";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = "the file cannot be opened (" + file.errorString().toStdString() + ")";
        return false;
    }
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = "the file cannot be read (" + file.errorString().toStdString() + ")";
        return false;
    }
    if (all.isEmpty()) {
        *reason = "the file is empty";
        return false;
    }
    *bytes = all.toStdString();
    return true;
}

SheetRead readImportText(const std::string& bytes, ImportKind kind, const std::vector<int>& widths) {
    SheetRead out;
    const text::DecodedText decoded = text::decodeUtf8OrBig5(bytes);
    out.encoding = decoded.encodingName();
    out.rows = kind == ImportKind::FixedWidth ? FixedWidthReader::parse(decoded.text, widths)
                                              : CsvReader::parse(decoded.text, true);
    return out;
}

SheetRead readImportFile(const std::string& path, ImportKind kind, const std::vector<int>& widths) {
    SheetRead out;
    std::string bytes;
    if (!readFileBytes(path, &bytes, &out.failure)) {
        out.file = path;
        return out;
    }
    if (kind != ImportKind::Workbook) {
        out = readImportText(bytes, kind, widths);
    } else if (bytes.starts_with("PK\x03\x04")) {
        out = XlsxReader::read(path);
    } else if (bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        out = XlsReader::read(path);
    } else {
        out.failure = "the file is no workbook (.xls or .xlsx)";
    }
    out.file = path;
    return out;
}

}  // namespace orlex::office
