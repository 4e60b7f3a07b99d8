/*
 * Reads and writes the barcode settings packed by position into one string: the service at 0, the
 * default output at 1, three characters for each field from 2, and the printer name from 44 to 93.
 * Reader and writer must agree on these positions, and whatever follows the printer is carried
 * over unchanged.
 */
#include "register/BarcodeSettings.h"

namespace orlex::assets {

const std::array<BarcodeField, kBarcodeFieldCount>& barcodeFields() {
    static const std::array<BarcodeField, kBarcodeFieldCount> fields = {{
        {u"資產編號", "astno", u"最長可設20個字元", "20", true},
        {u"資產名稱", "astname", u"最長可設30個字元", "30", true},
        {u"規        格", "astspec", u"最長可設20個字元", "20", true},
        {u"資產類別", "kindno", u"最長可設10個字元", "10", false},
        {u"廠        牌", "mstyle", u"最長可設60個字元", "60", false},
        {u"機        號", "macno", u"最長可設50個字元", "50", false},
        {u"機        型", "mactype", u"最長可設50個字元", "50", false},
        {u"保管人代號", "keeperno", u"最長可設10個字元", "10", false},
        {u"保管人名稱", "keepname", u"最長可設10個字元", "10", false},
        {u"部門代號", "deptno", u"最長可設10個字元", "10", false},
        {u"部門名稱", "deptname", u"最長可設20個字元", "20", false},
        {u"公司代號", "titleno", u"最長可設10個字元", "10", false},
        {u"公司名稱", "titlename", u"最長可設30個字元", "30", false},
        {u"取得日期", "getdate", u"最長可設10個字元", "10", false},
    }};
    return fields;
}

const std::array<const char16_t*, 7>& barcodeServices() {
    static const std::array<const char16_t*, 7> services = {u"CSV",          u"TXT",           u"SATO-CX400",  u"LABEL VIEW",
                                                            u"ARGOX(OS214)", u"Godex(EZ1100)", u"TSC(TTP-245)"};
    return services;
}

namespace {

// Cuts or pads to the exact width, so "5" becomes "5 " and later positions do not shift.
QString fitted(const QString& text, int width) { return text.trimmed().left(width).leftJustified(width, QLatin1Char(' ')); }

// Lets a short or empty string be read as blanks at every position.
QString padded(const QString& string3) { return string3.leftJustified(500, QLatin1Char(' ')); }

}  // namespace

BarcodeSettings readBarcodeSettings(const QString& string3) {
    const QString s = padded(string3);
    BarcodeSettings b;
    // Text that is not a digit gives 0, and the bounds keep the value a valid index into the seven
    // services.
    b.service = qBound(0, s.mid(0, 1).trimmed().toInt(), 6);
    b.defaultOutput = s.mid(1, 1) == QStringLiteral("1");
    for (int n = 0; n < kBarcodeFieldCount; ++n) {
        // For n = 3 the width is at 11 and 12 and the flag at 13.
        b.widths[std::size_t(n)] = s.mid(2 + 3 * n, 2);
        b.exported[std::size_t(n)] = s.mid(4 + 3 * n, 1) == QStringLiteral("1");
    }
    b.printer = s.mid(44, 50);
    return b;
}

QString writeBarcodeSettings(const BarcodeSettings& b, const QString& present) {
    QString out = QString::number(qBound(0, b.service, 6)) + (b.defaultOutput ? QStringLiteral("1") : QStringLiteral("0"));
    for (int n = 0; n < kBarcodeFieldCount; ++n)
        out += fitted(b.widths[std::size_t(n)], 2) + (b.exported[std::size_t(n)] ? QStringLiteral("1") : QStringLiteral("0"));
    out += fitted(b.printer, 50);
    // Keeps the part of the present string that these settings do not own.
    return out + padded(present).mid(94);
}

// Shows "5" as "05" and a blank as "00", except in the asset number row.
QString shownWidth(const QString& stored, bool assetNumberRow) {
    if (assetNumberRow) return stored;
    return QStringLiteral("%1").arg(stored.trimmed().toInt(), 2, 10, QLatin1Char('0'));
}

QString barcodePrinterName(const QString& string3) { return padded(string3).mid(44, 50).trimmed(); }

}  // namespace orlex::assets
