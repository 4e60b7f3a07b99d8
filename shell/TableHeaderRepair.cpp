// Raw header reads and writes on files that no one has open.
#include "shell/TableHeaderRepair.h"

#include <QFile>
#include <QFileInfo>

#include "shell/HeaderBytes.h"

namespace orlex::shell {
namespace {

constexpr int kMinimumLength = 64;

int openForUpdate(QFile& file) {
    if (!QFileInfo::exists(file.fileName())) return TableHeaderRepair::kNotFound;
    return file.open(QIODevice::ReadWrite) ? 0 : TableHeaderRepair::kAccessDenied;
}

// Whole records between the header and the end of the file.
std::uint32_t countFromLength(qint64 fileLength, std::uint32_t headerLength, std::uint32_t recordLength) {
    if (recordLength == 0 || fileLength <= qint64(headerLength)) return 0;
    return std::uint32_t((fileLength - qint64(headerLength)) / qint64(recordLength));
}

bool writeAt(QFile& file, qint64 offset, const QByteArray& bytes) {
    return file.seek(offset) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

bool TableHeaderRepair::isValidType(unsigned char type) {
    static const unsigned char valid[] = {0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
    for (const unsigned char v : valid) {
        if (v == type) return true;
    }
    return false;
}

int TableHeaderRepair::UFIXDBF(const QString& path) {
    QFile file(path);
    if (const int failed = openForUpdate(file)) return failed;
    const qint64 length = file.size();
    if (length <= kMinimumLength) return kTooShort;
    const QByteArray header = file.read(32);
    const auto type = static_cast<unsigned char>(header.at(0));
    if (!isValidType(type)) return kInvalidType;
    const std::uint32_t headerLength = HeaderBytes::Word2Dec(header.mid(8, 2));
    if (headerLength > length || headerLength <= kMinimumLength) return kBadHeaderLength;
    const std::uint32_t recordLength = HeaderBytes::Word2Dec(header.mid(10, 2));
    const std::uint32_t computed = countFromLength(length, headerLength, recordLength);
    if (HeaderBytes::readLittleEndian32(header, 4) == computed) return 0;
    if (!writeAt(file, 4, HeaderBytes::littleEndian32(computed))) return kAccessDenied;
    return type;
}

std::function<QString()> TableHeaderRepair::fileChooser(ui::FileDialogService& files, bool english) {
    const ui::FileRequest request =
        english ? ui::FileRequest{QStringLiteral("Select need to fix table"), QStringLiteral("All files (*)"),
                                  QStringLiteral("Table name"), QStringLiteral("Select")}
                : ui::FileRequest{QStringLiteral("選擇需要修復的表格"), QStringLiteral("所有檔案 (*)"), QStringLiteral("表格名稱"),
                                  QStringLiteral("選定")};
    return [&files, request] { return files.openFile(request); };
}

int TableHeaderRepair::FixTable(const QString& path, bool backup, bool display, core::Messages* messages,
                                const std::function<QString()>& chooseFile, bool english) {
    const auto show = [&](const QString& text) {
        if (display && messages) messages->msgbox(text);
    };
    QString chosen = path.trimmed();
    if (chosen.isEmpty() && chooseFile) chosen = chooseFile().trimmed();
    if (chosen.isEmpty()) return -1;

    if (backup) {
        const QString copy = chosen.left(chosen.size() - 4) + QStringLiteral(".FIX");
        QFile::remove(copy);
        QFile::copy(chosen, copy);
    }
    QFile file(chosen);
    if (openForUpdate(file) != 0) {
        show(english ? QStringLiteral("WTable open error!") : QStringLiteral("W表格開啟確誤!"));
        return -2;
    }
    show(english ? QStringLiteral("D------Start check the file error\r1、check file type")
                 : QStringLiteral("D------開始檢查文件錯誤\r1、檢查文件類型字節"));

    int repairs = 0;
    QByteArray header = file.read(32).leftJustified(32, '\0');
    if (!isValidType(static_cast<unsigned char>(header.at(0)))) {
        if (writeAt(file, 0, QByteArray(1, char(0x30)))) ++repairs;
    }
    const std::uint32_t computed = countFromLength(file.size(), HeaderBytes::Word2Dec(header.mid(8, 2)),
                                                   HeaderBytes::Word2Dec(header.mid(10, 2)));
    if (HeaderBytes::readLittleEndian32(header, 4) != computed) {
        show(english ? QStringLiteral("D 2、Check the number of table records     error！！fiexed！")
                     : QStringLiteral("D 2、檢查表記錄數目     錯誤！！已修復！"));
        if (writeAt(file, 4, HeaderBytes::littleEndian32(computed))) ++repairs;
    } else {
        show(english ? QStringLiteral("D 2、Check the number of table records     normal")
                     : QStringLiteral("D 2、檢查表記錄數目     正常"));
    }
    file.close();
    if (repairs == 0) {
        show(english ? QStringLiteral("SCheck, or repair can not be covered") : QStringLiteral("S檢查無誤,或無法修覆"));
    } else {
        const QString count = QString::number(repairs).rightJustified(5, QLatin1Char(' '));
        show(english ? QStringLiteral("STotal fiexed") + count + QStringLiteral("errors,revised cover is complete")
                     : QStringLiteral("S共修覆") + count + QStringLiteral("個錯誤,修覆完成"));
    }
    return repairs;
}

int TableHeaderRepair::UFIXFPT(const QString& path) {
    QFile file(path);
    if (const int failed = openForUpdate(file)) return failed;
    const QByteArray header = file.read(8);
    if (header.size() < 8) return kTooShort;
    const QByteArray blockSizeBytes = header.mid(6, 2);
    std::uint64_t blockSize = HeaderBytes::UnMSBLSB(blockSizeBytes);
    if (blockSize == 0) blockSize = 1;
    const QByteArray rewritten = HeaderBytes::ToMSBLSB(std::uint64_t(file.size()) / blockSize, 4) +
                                 QByteArray(2, '\0') + blockSizeBytes;
    return writeAt(file, 0, rewritten) ? 0 : kAccessDenied;
}

}  // namespace orlex::shell
