// The set-up list and the per-workstation layout printer settings.
#include "platform/report/output/PrinterSetup.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include "platform/report/engine/LayoutFinder.h"
#include "platform/report/engine/LayoutReader.h"

namespace orlex::report {

namespace {

QString twoDecimals(double value) { return QString::number(value, 'f', 2); }

}  // namespace

std::vector<PrinterSetupRow> PrinterSetup::rows(const PageSetupChoice& c, bool english) {
    struct Line {
        const char* src;
        const char* chinese;
        const char* englishName;
        QString value;
    };
    auto number = [](int n) { return twoDecimals(n); };
    // Paper width and height of the page set-up and the mode's paper width are listed in
    // tenths, the mode's paper length as it is.
    auto tenth = [](int n) { return twoDecimals(n / 10.0); };
    const Line lines[] = {
        {"PAGESETUPDLG", "紙張寬(Paper width)", "Paper width", tenth(c.paperWidth)},
        {"PAGESETUPDLG", "紙張高(Paper height)", "Paper height", tenth(c.paperHeight)},
        {"PAGESETUPDLG", "最小左邊界(MinMargin left)", "MinMargin left", number(c.minMarginLeft)},
        {"PAGESETUPDLG", "最小上邊界(MinMargin top)", "MinMargin top", number(c.minMarginTop)},
        {"PAGESETUPDLG", "最小右邊界(MinMargin right)", "MinMargin right", number(c.minMarginRight)},
        {"PAGESETUPDLG", "最小下邊界(MinMargin bottom)", "MinMargin bottom", number(c.minMarginBottom)},
        {"PAGESETUPDLG", "左邊界(Margin left)", "Margin left", number(c.marginLeft)},
        {"PAGESETUPDLG", "上編界(Margin top)", "Margin top", number(c.marginTop)},
        {"PAGESETUPDLG", "右編界(Margin right)", "Margin right", number(c.marginRight)},
        {"PAGESETUPDLG", "下編界(Margin bottom)", "Margin bottom", number(c.marginBottom)},
        {"DEVMODE", "印表機名稱(Device name)", "Device name", c.deviceName},
        {"DEVMODE", "紙張名稱(Form name)", "Form name", c.formName},
        {"DEVMODE", "驅動程式版本(Driver version)", "Driver version", number(c.driverVersion)},
        {"DEVMODE", "DEVMODE structure size", "DEVMODE structure size", number(c.structureSize)},
        {"DEVMODE", "方向性(Orientation)", "Orientation", number(c.orientation)},
        {"DEVMODE", "頁號(Paper size)", "Paper size", number(c.paperSize)},
        {"DEVMODE", "紙張長(Paper length)", "Paper length", number(c.paperLength)},
        {"DEVMODE", "紙張寬(Paper width)", "Paper width", tenth(c.paperWidthMode)},
        {"DEVMODE", "度量(Scale)", "Scale", number(c.scale)},
        {"DEVMODE", "列印份數(Copies)", "Copies", number(c.copies)},
        {"DEVMODE", "預設來源(Default source)", "Default source", number(c.defaultSource)},
        {"DEVMODE", "列印品質(Print quality)", "Print quality", number(c.printQuality)},
        {"DEVMODE", "Y解析度(Y resolution)", "Y resolution", number(c.yResolution)},
        {"DEVMODE", "媒體(Media type)", "Media type", number(c.mediaType & 0xffff)},
        {"DEVMODE", "Ditherting type", "Ditherting type", number(c.ditherType & 0xffff)},
        {"DEVNAMES", "驅動程式(Device driver name)", "Device driver name", c.driverName},
        {"DEVNAMES", "印表機名稱(Device name)", "Device name", c.printerName},
        {"DEVNAMES", "輸出埠(Output port)", "Output port", c.outputPort},
        {"DEVNAMES", "預設印表機(The printer is default)", "The printer is default", number(c.isDefault ? 1 : 0)},
    };
    std::vector<PrinterSetupRow> rows;
    for (const Line& line : lines)
        rows.push_back({QString::fromUtf8(line.src), QString::fromUtf8(english ? line.englishName : line.chinese), line.value});
    return rows;
}

QString PrinterSetup::rewriteSettings(const QString& settings, const PrinterSettings& printer) {
    const std::pair<QString, int> replaced[] = {
        {QStringLiteral("PAPERSIZE="), printer.paperSize},         {QStringLiteral("PAPERWIDTH="), printer.paperWidth},
        {QStringLiteral("PAPERLENGTH="), printer.paperLength},     {QStringLiteral("DEFAULTSOURCE="), printer.defaultSource},
        {QStringLiteral("COPIES="), std::max(1, printer.copies)},
    };
    QStringList out;
    const QStringList lines = QString(settings).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString& raw : lines) {
        QString line = raw.trimmed();
        if (line.isEmpty()) break;
        for (const auto& [key, value] : replaced)
            if (line.startsWith(key, Qt::CaseInsensitive)) line = key + QString::number(value);
        out << line;
    }
    return out.isEmpty() ? QString() : out.join(u'\n') + u'\n';
}

ReportResult PrinterSetup::set92pzno(const QString& layoutFile, const QString& mark92, const QString& workstation,
                                     const PrinterSettings& printer) {
    if (mark92 == u"0") return ReportResult::success();
    Layout layout;
    if (ReportResult read = LayoutReader::readFile(layoutFile, layout); !read) return read;
    const QString text = rewriteSettings(layout.printerSettings, printer);
    if (text.trimmed().isEmpty()) return ReportResult::success();
    const QString path = LayoutFinder::workstationSettingsPath(layoutFile, workstation);
    if (path.isEmpty()) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無工作站名稱"));
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace orlex::report
