// Item drawing in layout units under a scaled painter.
#include "platform/report/engine/PagePainter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include "platform/report/engine/BarcodePainter.h"
#include "platform/report/engine/PlainTextPainter.h"
#include "platform/report/engine/TextMetrics.h"

namespace orlex::report {

namespace {

// The same flags serve drawText and PlainTextPainter::draw, which refuses text with the wrap flag
// set.
int alignmentFlags(const PageItem& item) {
    int flags = item.align == HorizontalAlign::Center ? Qt::AlignHCenter : item.align == HorizontalAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
    flags |= item.valign == VerticalAlign::Middle ? Qt::AlignVCenter : item.valign == VerticalAlign::Bottom ? Qt::AlignBottom : Qt::AlignTop;
    if (item.wrap) flags |= Qt::TextWordWrap;
    return flags;
}

// `plainText`: set for PDF and print output, where each of a report's many cells is drawn
// once; the screen keeps drawText's rendering.
void paintItem(QPainter& painter, const PageItem& item, PlainTextPainter* plainText) {
    const QRectF rect(item.x, item.y, item.width, item.height);
    switch (item.kind) {
    case ItemKind::Text:
    case ItemKind::Field:
        painter.setPen(QColor::fromRgba(item.color));
        // A refusal comes before anything is painted, so falling through to drawText cannot draw
        // the text twice. The pen is set first because both ways use it.
        if (plainText && plainText->draw(painter, item.font, rect, alignmentFlags(item), item.text)) break;
        painter.setFont(TextMetrics::font(item.font));
        painter.drawText(rect, alignmentFlags(item), item.text);
        break;
    case ItemKind::Line:
        // A Qt pen of width 0 is one device pixel at any scale; the minimum of 1 keeps the line in
        // layout units.
        painter.setPen(QPen(QColor::fromRgba(item.color), std::max(1, item.penWidth)));
        // Width and height are offsets to the end point, so a line with both non-zero slopes.
        painter.drawLine(QPointF(item.x, item.y), QPointF(item.x + item.width, item.y + item.height));
        break;
    case ItemKind::Box:
        painter.setPen(item.penWidth > 0 ? QPen(QColor::fromRgba(item.color), item.penWidth) : QPen(Qt::NoPen));
        // A fill of 0 means no fill; opaque black is 0xff000000 and so stays distinct from it.
        painter.setBrush(item.fill ? QBrush(QColor::fromRgba(item.fill)) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        // Cleared so that the fill does not carry over to items drawn later.
        painter.setBrush(Qt::NoBrush);
        break;
    case ItemKind::Picture: {
        const QImage image = QImage::fromData(item.image, "PNG");
        if (image.isNull()) break;
        // Fitted inside the box and anchored at its top-left corner: a 400 x 200 image in a 1000 x
        // 1000 box is drawn 1000 x 500.
        const QSizeF fitted = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(rect.topLeft(), fitted), image);
        break;
    }
    case ItemKind::Barcode:
        BarcodePainter::paint(painter, rect, item.symbology, item.text, item.showBarcodeText, item.font);
        break;
    }
}

}  // namespace

void PagePainter::paint(QPainter& painter, const ReportPage& page, double scale, int highlightItem) {
    // PdfPageWriter passes the same painter for page after page; without save and restore the
    // scales would multiply.
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Kept for the thread's life and never destroyed: its fonts must not outlive the
    // application's font database, which goes first at exit.
    thread_local PlainTextPainter* const glyphs = new PlainTextPainter;
    // The glyph path is taken for a PDF paint engine alone; any other engine, or none, leaves a
    // null pointer and drawText does the work.
    PlainTextPainter* plainText = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf ? glyphs : nullptr;
    for (size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        // Filled before the item is painted, so the item stays readable on top of the mark.
        if (int(i) == highlightItem) painter.fillRect(QRectF(item.x, item.y, item.width, item.height), QColor(255, 230, 0, 160));
        paintItem(painter, item, plainText);
    }
    painter.restore();
}

}  // namespace orlex::report
