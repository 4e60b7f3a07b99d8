/*
 * Draws single-line text as ready-made glyph runs, skipping the shaping that drawText does on each
 * call. This matches drawText only where every character has its own glyph and a fixed advance, so
 * a font is first probed against QTextLayout and the verdict kept with its face. Text that fails a
 * test makes draw return false with nothing painted, and the caller must then use drawText. Faces,
 * glyphs and the run buffers are kept between calls, so one painter object is not for concurrent
 * use.
 */
#include "platform/report/engine/PlainTextPainter.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QPainter>

#include <cmath>

#include "platform/report/engine/TextMetrics.h"

namespace orlex::report {

namespace {

// Characters that shape to their own glyph, left to right, in the fonts of the layouts.
bool plain(QChar ch) {
    // Controls, halves of surrogate pairs and combining marks do not stand for one glyph by
    // themselves.
    if (ch.unicode() < 0x20 || ch.isSurrogate() || ch.isMark()) return false;
    switch (ch.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Han:
    case QChar::Script_Bopomofo: break;
    default: return false;
    }
    // Common-script characters include direction controls and separators, which the script test
    // lets through.
    const QChar::Direction d = ch.direction();
    return d != QChar::DirR && d != QChar::DirAL && d != QChar::DirRLE && d != QChar::DirRLO && d != QChar::DirRLI &&
           d != QChar::DirPDF && d != QChar::DirLRE && d != QChar::DirLRO && d != QChar::DirLRI && d != QChar::DirFSI &&
           d != QChar::DirPDI && d != QChar::DirB && d != QChar::DirS;
}

}  // namespace

PlainTextPainter::Face& PlainTextPainter::faceOf(const FontSpec& spec) {
    for (const auto& face : faces_)
        if (face->spec == spec) return *face;
    auto face = std::make_unique<Face>();
    face->spec = spec;
    face->raw = QRawFont::fromFont(TextMetrics::font(spec));
    // The verdict is stored even when negative, so an unsuitable font is probed once.
    face->usable = face->raw.isValid() && shapesPlainly(*face);
    faces_.push_back(std::move(face));
    return *faces_.back();
}

// Lays the probe out with Qt and requires the same glyphs at the same places as adding up single
// advances would give.
bool PlainTextPainter::shapesPlainly(Face& face) {
    // pairs that fonts commonly kern, letters they join, and the digits and marks of amounts
    const QString probe = QStringLiteral("AVAWAYAvAwLTLVLYPATaTeToTyVAVaWAWaYAYaffiflr.y,F.1,234.56 資產編號（１）");
    QTextLayout layout(probe, TextMetrics::font(face.spec));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return false;
    // Wide enough that the probe never wraps.
    line.setLineWidth(1e9);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // More than one run means that the font does not draw the whole probe by itself, as when
    // another font fills in missing characters.
    if (runs.size() != 1) return false;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    // Fewer glyphs than characters reveals a ligature.
    if (indexes.size() != probe.size()) return false;
    qreal x = positions.isEmpty() ? 0 : positions.front().x();
    for (qsizetype i = 0; i < probe.size(); ++i) {
        const Glyph& glyph = glyphOf(face, probe.at(i).unicode());
        // Kerning shows as a shifted position: after an advance of 6.0, a next glyph at 5.6 fails.
        if (glyph.index != indexes.at(i) || std::abs(positions.at(i).x() - x) > 0.01) return false;
        x += glyph.advance;
    }
    return true;
}

const PlainTextPainter::Glyph& PlainTextPainter::glyphOf(Face& face, char16_t ch) {
    auto found = face.glyphs.find(ch);
    if (found != face.glyphs.end()) return *found;
    Glyph glyph;
    const QList<quint32> indexes = face.raw.glyphIndexesForString(QString(QChar(ch)));
    // Index 0 is the font's missing glyph. It is cached as well, and draw gives up on it.
    if (indexes.size() == 1 && indexes.front() != 0) {
        glyph.index = indexes.front();
        const QList<QPointF> advances = face.raw.advancesForGlyphIndexes(indexes);
        glyph.advance = advances.isEmpty() ? 0 : advances.front().x();
    }
    return *face.glyphs.insert(ch, glyph);
}

bool PlainTextPainter::draw(QPainter& painter, const FontSpec& spec, const QRectF& rect, int flags, const QString& text) {
    if (text.isEmpty() || spec.italic || spec.underline || (flags & Qt::TextWordWrap)) return false;
    if (text.back().isSpace()) return false;  // drawText leaves trailing blanks out of the width it aligns
    Face& face = faceOf(spec);
    // a bold the font lacks is drawn emboldened by drawText alone
    if (!face.usable || (spec.bold && face.raw.weight() < QFont::DemiBold)) return false;
    indexes_.clear();
    positions_.clear();
    qreal x = 0;
    for (const QChar ch : text) {
        if (!plain(ch)) return false;
        const Glyph& glyph = glyphOf(face, ch.unicode());
        if (glyph.index == 0) return false;
        indexes_.push_back(glyph.index);
        positions_.emplace_back(x, 0);
        x += glyph.advance;
    }
    const qreal height = face.raw.ascent() + face.raw.descent();

    // For text 200 wide in a box from 100 to 600, left alignment starts at 100, right at 400 and
    // centre at 250.
    qreal left = rect.left();
    if (flags & Qt::AlignRight) left = rect.right() - x;
    else if (flags & Qt::AlignHCenter) left = rect.left() + (rect.width() - x) / 2;
    qreal top = rect.top();
    if (flags & Qt::AlignBottom) top = rect.bottom() - height;
    else if (flags & Qt::AlignVCenter) top = rect.top() + (rect.height() - height) / 2;

    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(QList<quint32>(indexes_.begin(), indexes_.end()));
    run.setPositions(QList<QPointF>(positions_.begin(), positions_.end()));
    // as drawText, text that does not fit its box is clipped to it
    const bool clipped = !rect.contains(QRectF(left, top, x, height));
    // Saving the painter is needed just when a clip is set; intersecting keeps a clip the caller
    // already has.
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    // A glyph run is placed by its baseline, which lies one ascent below the top.
    painter.drawGlyphRun(QPointF(left, top + face.raw.ascent()), run);
    if (clipped) painter.restore();
    return true;
}

}  // namespace orlex::report
