// zint's vector output mapped onto a painter.
#include "platform/report/engine/BarcodePainter.h"

#include <QPainter>

#include <zint.h>

#include <memory>

#include "platform/report/engine/TextMetrics.h"

namespace orlex::report {

namespace {

// Turns text into a barcode with zint and draws it through a QPainter. paint() looks up the
// symbology number, has zint encode the data and build vector shapes, then scales those shapes
// into the target rectangle. Drawing starts only after both zint steps succeed, so a false return
// leaves the painter untouched. The symbol is held by a unique_ptr with this deleter, so the early
// returns free it too.
struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// Decides both the uniform scale and the missing caption. PDF417 is not counted here, so it may
// stretch and carry text.
bool isMatrix(int code) { return code == BARCODE_QRCODE || code == BARCODE_DATAMATRIX; }

}  // namespace

int BarcodePainter::symbologyCode(const QString& name) {
    static const std::pair<const char16_t*, int> codes[] = {
        {u"code128", BARCODE_CODE128}, {u"code39", BARCODE_CODE39},       {u"ean13", BARCODE_EANX},
        {u"interleaved2of5", BARCODE_C25INTER}, {u"qrcode", BARCODE_QRCODE}, {u"datamatrix", BARCODE_DATAMATRIX},
        {u"pdf417", BARCODE_PDF417}};
    for (const auto& [text, code] : codes)
        if (name.compare(QStringView(text), Qt::CaseInsensitive) == 0) return code;
    return -1;
}

bool BarcodePainter::paint(QPainter& painter, const QRectF& target, const QString& symbology, const QString& data,
                           bool showText, const FontSpec& font) {
    const int code = symbologyCode(symbology);
    if (code < 0 || data.isEmpty()) return false;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    symbol->symbology = code;
    // Keeps zint's own caption out of the vector, since the text is drawn below with the caller's
    // font.
    symbol->show_hrt = 0;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = data.toUtf8();
    // Results below ZINT_ERROR are warnings and still give a symbol.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size())) >= ZINT_ERROR)
        return false;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector) return false;

    QRectF bars = target;
    const bool withText = showText && !isMatrix(code);
    // With a target 10 high and a line height of 12, the bars get height 0, not -2.
    if (withText) bars.setHeight(std::max(0.0, target.height() - TextMetrics::lineHeight(font)));
    const zint_vector* vector = symbol->vector;
    double sx = bars.width() / vector->width;
    double sy = bars.height() / vector->height;
    // A 50 by 50 symbol in a 100 by 80 area has scales 2 and 1.6; both become 1.6.
    if (isMatrix(code)) sx = sy = std::min(sx, sy);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* r = vector->rectangles; r; r = r->next)
        painter.drawRect(QRectF(bars.left() + r->x * sx, bars.top() + r->y * sy, r->width * sx, r->height * sy));
    for (const zint_vector_hexagon* h = vector->hexagons; h; h = h->next)
        painter.drawEllipse(QPointF(bars.left() + h->x * sx, bars.top() + h->y * sy), h->diameter * sx / 2, h->diameter * sy / 2);
    painter.restore();
    if (withText) {
        painter.save();
        painter.setFont(TextMetrics::font(font));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(target.left(), bars.bottom(), target.width(), target.bottom() - bars.bottom()),
                         Qt::AlignHCenter | Qt::AlignTop, data);
        painter.restore();
    }
    return true;
}

}  // namespace orlex::report
