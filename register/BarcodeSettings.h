// Settings string 3, the barcode output settings: the label service (position 1), the
// default-output flag (2), fourteen label fields of two width characters and an export
// flag each (3 to 44) and the label printer name (45 to 94). Positions 95 to 500 belong
// to nobody here and are kept as they are.
#pragma once

#include <QString>
#include <array>

namespace orlex::assets {

struct BarcodeField {
    const char16_t* caption;
    const char* field;  // of the barcode working table
    const char16_t* note;
    const char* defaultWidth;
    bool defaultExport;
};
inline constexpr int kBarcodeFieldCount = 14;
const std::array<BarcodeField, kBarcodeFieldCount>& barcodeFields();
// The service captions, in option order ("0" CSV ... "6" TSC).
const std::array<const char16_t*, 7>& barcodeServices();

struct BarcodeSettings {
    int service = 0;  // the option number less 1
    bool defaultOutput = false;
    std::array<QString, kBarcodeFieldCount> widths;  // the two stored characters
    std::array<bool, kBarcodeFieldCount> exported{};
    QString printer;  // the fifty stored characters
};

BarcodeSettings readBarcodeSettings(const QString& string3);
// The string with positions 1 to 94 from the settings (widths and printer trimmed, then
// cut or padded to their widths) and the rest taken from `present`.
QString writeBarcodeSettings(const BarcodeSettings& settings, const QString& present);
// A width box's text: the stored characters read as a number, two digits with a leading
// zero; the asset-number row shows them as they are.
QString shownWidth(const QString& stored, bool assetNumberRow);
// The label printer name of the string, without blanks around it.
QString barcodePrinterName(const QString& string3);

}  // namespace orlex::assets
